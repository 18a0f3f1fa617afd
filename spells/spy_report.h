#pragma once
// The spy report: what one player's spies learned of the other's chains or
// spells before the kingdom phase.
#include "core/game.h"

namespace qm {

// Player 1's report on player 2: the panel with "Continue" and "Return To
// Spells", listing what player 1's spy level learns.
void ShowSpyPanel1(Game& game);

// Player 2's report on player 1, in a two-player game: the panel with its
// own "Done" only.
void ShowSpyReport2(Game& game);

// Fills SpyList with what a spy of `level` learns of `spied`'s turn: at level
// 1 the chains' first cards counted by element, at 2 their points added up by
// element (both replace the list), at 3 the spells cast, added below what the
// list already holds.
void FillSpyList(Game& game, int spied, int level);

}  // namespace qm
