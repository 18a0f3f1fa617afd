#pragma once
// The spy report: what one player's spies learned of the other's chains or
// spells before the kingdom phase.
#include "game/game.h"

namespace qm {

// After both players have cast: player 1's spy report, or straight on to the
// kingdom phase when player 1 has no spy level.
void ShowSpyReport1(Game& game);

// Player 2's report on player 1, in a two-player game: the panel with its
// own "Done" only.
void ShowSpyReport2(Game& game);

// Fills SpyList with what a spy of `level` learns of `spied`'s turn: at level
// 1 the chains' first cards counted by element, at 2 their points added up by
// element (both replace the list), at 3 the spells cast, added below what the
// list already holds.
void FillSpyList(Game& game, int spied, int level);

}  // namespace qm
