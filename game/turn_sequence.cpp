#include "game/turn_sequence.h"

#include "cards/cast_list.h"
#include "cards/casting.h"
#include "cards/computer.h"
#include "game/events.h"
#include "game/season_turnover.h"
#include "spells/spy_report.h"

namespace qm {

void CastSpellClick(Game& game) {
  CollectSpells1(game);
  game.w.Deal1.Visible = false;
  HandOverToPlayer2(game);
}

void HandOverToPlayer2(Game& game) {
  game.s.Player2Turn = -1;
  SeasonTurnover(game);
  // A turnover that ended the game leaves only "Main Menu" to go on with.
  if (game.w.GameOver.Visible) return;
  if (game.s.GameMode != 1) return;  // player 2's season panel is up
  ComputerBuildChains(game);
  ShowSpyReport1(game);
}

void CastSpell2Click(Game& game) {
  CollectSpells2(game);
  game.w.Deal2.Visible = false;
  ShowSpyReport1(game);
}

void ClearCastLists(Game& game) {
  EmptyCastList(game.s.CastList1);
  EmptyCastList(game.s.CastList2);
}

namespace {

const HandlerEntry kHandlers[] = {
    {"CastSpell", EventKind::Click, [](Game& g, Control&, EventArgs&) { CastSpellClick(g); }},
    {"CastSpell2", EventKind::Click, [](Game& g, Control&, EventArgs&) { CastSpell2Click(g); }},
};

}  // namespace

std::span<const HandlerEntry> TurnHandlers() { return kHandlers; }

}  // namespace qm
