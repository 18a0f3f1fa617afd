/*
 * Binds the spell screen's controls to their handlers. Each entry pairs a control name and event
 * kind with a lambda that ignores the control and event arguments and calls the handler with the
 * game alone. Each combo box is bound for both Change and Click.
 */
#include "game/events.h"
#include "spells/kingdom_phase.h"
#include "spells/spell_test.h"

namespace qm {

namespace {

const HandlerEntry kHandlers[] = {
    {"SpellContinue", EventKind::Click, [](Game& g, Control&, EventArgs&) { SpellContinueClick(g); }},
    {"Spelltest", EventKind::Click, [](Game& g, Control&, EventArgs&) { SpelltestClick(g); }},
    {"Combo1", EventKind::Change, [](Game& g, Control&, EventArgs&) { Combo1Change(g); }},
    {"Combo1", EventKind::Click, [](Game& g, Control&, EventArgs&) { Combo1Click(g); }},
    {"Combo2", EventKind::Change, [](Game& g, Control&, EventArgs&) { Combo2Change(g); }},
    {"Combo2", EventKind::Click, [](Game& g, Control&, EventArgs&) { Combo2Click(g); }},
    {"Combo3", EventKind::Change, [](Game& g, Control&, EventArgs&) { Combo3Change(g); }},
    {"Combo3", EventKind::Click, [](Game& g, Control&, EventArgs&) { Combo3Click(g); }},
    {"Command4", EventKind::Click, [](Game& g, Control&, EventArgs&) { Command4Click(g); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const HandlerEntry> SpellHandlers() { return kHandlers; }

}  // namespace qm
