#include "game/turn_sequence.h"

#include "cards/cast_list.h"
#include "cards/casting.h"
#include "cards/computer.h"
#include "game/events.h"
#include "game/season_turnover.h"
#include "game/trading_post.h"
#include "spells/kingdom_phase.h"
#include "spells/spy_report.h"

namespace qm {

void EnterKingdomPhase(Game& game) {
  game.w.Kingdom.Visible = true;
  SetFocus(game, game.w.Kingdom);
  PlayOutSpells(game);
}

void ShowSpyReport1(Game& game) {
  if (game.s.SpyLevel1 < 1) {
    EnterKingdomPhase(game);
    return;
  }
  ShowSpyPanel1(game);
}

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

void Spy1ContinueClick(Game& game) {
  game.w.SpyReport.Visible = false;
  game.w.CastSpell.Visible = false;
  AfterSpyReport1(game);
}

void Spy1DoneClick(Game& game) {
  Form& w = game.w;
  w.SpyReport.Visible = false;
  w.CastSpell.Visible = false;
  w.Recast1.Visible = true;
  w.Deal1.Visible = true;
}

// The rearranged layout is what plays: its spells replace those collected at
// "Cast". The people its failed chains cost were paid at "Cast".
void Recast1Click(Game& game) {
  game.w.Recast1.Visible = false;
  game.w.Deal1.Visible = false;
  CollectSpells(game, 1, PeopleCharge::AlreadyPaid);
  AfterSpyReport1(game);
}

// The computer casts no spy spell, so a level left from a two-player game
// earlier in the run shows nothing in a one-player game.
void AfterSpyReport1(Game& game) {
  if (game.s.SpyLevel2 <= 0 || game.s.GameMode == 1) {
    EnterKingdomPhase(game);
    return;
  }
  ShowSpyReport2(game);
}

void Spy2DoneClick(Game& game) {
  game.w.SpyReport.Visible = false;
  EnterKingdomPhase(game);
}

void EndTurnClick(Game& game) {
  game.w.Kingdom.Visible = false;
  ClearCastLists(game);
  OpenTradingPost(game, 1);
}

void ClearCastLists(Game& game) {
  EmptyCastList(game.s.CastList1);
  EmptyCastList(game.s.CastList2);
}

}  // namespace qm
