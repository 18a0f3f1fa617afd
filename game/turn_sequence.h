#pragma once
// One season's road from player 1's "Cast" through player 2's part to the
// kingdom phase, and the emptying of the cast lists at the end of the turn.
#include "core/game.h"

namespace qm {

void CastSpellClick(Game& game);
void CastSpell2Click(Game& game);
// Player 2's part of the season: its turnover, then in a one-player game the
// computer's turn and what follows both players' casting.
void HandOverToPlayer2(Game& game);

// The road into the kingdom phase: the kingdom screen shown and given the
// focus (fresh figures), then the spells.
void EnterKingdomPhase(Game& game);

// After both players have cast: player 1's spy report, or straight on to the
// kingdom phase when player 1 has no spy level.
void ShowSpyReport1(Game& game);

// Player 1's spy report's buttons: "Continue" goes on to the kingdom phase,
// "Return To Spells" shows the cards again with "ReCast", which goes on.
void Spy1ContinueClick(Game& game);
void Spy1DoneClick(Game& game);
void Recast1Click(Game& game);
// Between player 1's spy report and the kingdom phase: player 2's report in a
// two-player game where player 2 has a spy level.
void AfterSpyReport1(Game& game);
// "Done" on player 2's spy report.
void Spy2DoneClick(Game& game);

// "End Turn": the cast lists are emptied and the trading post opens.
void EndTurnClick(Game& game);
void ClearCastLists(Game& game);

}  // namespace qm
