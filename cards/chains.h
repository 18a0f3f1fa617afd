#pragma once
// Chains of overlapping cards on a player's deal panel: the hand list, the
// overlap lists, and the chains collected by a depth-first walk.
#include <cstdint>

#include "core/player_side.h"

namespace qm {

// Rebuilds the player's hand list, overlap lists and chains from where the
// cards lie, scores the chains, and for player 1 refills the spell book.
void FindChains(Game& game, int player);
inline void FindChains1(Game& game) { FindChains(game, 1); }
inline void FindChains2(Game& game) { FindChains(game, 2); }

}  // namespace qm
