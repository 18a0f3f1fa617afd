/*
 * Power spells announce themselves, then move the caster's queued spells along the successor table
 * as many steps as their row gives. Each step renames the side's queue once, so two steps lift a
 * spell two tiers. The branch list is built at compile time from the table.
 */
#include "spells/power_spells.h"

#include <span>
#include <string>
#include <string_view>

#include "spells/branch_list.h"
#include "spells/rename_maps.h"
#include "spells/resolve_spell.h"
#include "spells/spell_effect.h"
#include "spells/spell_queue_rewrite.h"

namespace qm {

void EmpowerSpells(Game& game, int side) {
  if (side != 1 && side != 2) return;
  RenameQueue(game.s, side, kSpellSuccessors);
}

namespace {

struct PowerSpell {
  const char* Name;
  int Steps;  // how often the caster's side is empowered
};

constexpr PowerSpell kPowerSpells[] = {
    {"Spell Power", 1}, {"Energize Spell", 2}, {"Spell Increase", 2},
    {"Equinox", 2},     {"Solstice", 2},       {"Spell Enhance", 3},
};

void CastPowerSpell(Game& game, const std::string& name, int casterCode) {
  for (const PowerSpell& spell : kPowerSpells) {
    if (name != spell.Name) continue;
    SpellEffect announcement;
    announcement.Name = spell.Name;
    announcement.Description = "Spells Increase in Power";
    // The announcement shows over the other kingdom, while the renaming below works on the
    // caster's own side.
    announcement.Target = SpellTarget(casterCode, kOther);
    announcement.Caster = CasterNumber(casterCode);
    ShowSpellEffect(game, announcement);
    const int own = SpellTarget(casterCode, kSelf);
    // Example: "Spell Enhance" has 3 steps, so a queued "Weeds" becomes "Quicken Growth", then
    // "Wooden Arrows", then "Tangle Vine".
    for (int step = 0; step < spell.Steps; ++step) EmpowerSpells(game, own);
    return;
  }
}

}  // namespace

std::span<const SpellBranch> PowerSpells() {
  static constexpr auto kBranches = BranchesOf(kPowerSpells, &CastPowerSpell);
  return kBranches.All();
}

}  // namespace qm
