#pragma once
// One season's road from player 1's "Cast" through player 2's part to the
// kingdom phase, and the emptying of the cast lists at the end of the turn.
#include "game/game.h"

namespace qm {

void CastSpellClick(Game& game);
void CastSpell2Click(Game& game);
// Player 2's part of the season: its turnover, then in a one-player game the
// computer's turn and what follows both players' casting.
void HandOverToPlayer2(Game& game);
void ClearCastLists(Game& game);

}  // namespace qm
