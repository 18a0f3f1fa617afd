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

// Adds `slot` at `position` of the chain headed by `head`, then everything
// that overlaps it and is not yet in that chain.
void FollowChain(Game& game, int player, int16_t slot, int16_t head, int16_t position);
inline void FollowChain1(Game& game, int16_t slot, int16_t head, int16_t position) {
  FollowChain(game, 1, slot, head, position);
}
inline void FollowChain2(Game& game, int16_t slot, int16_t head, int16_t position) {
  FollowChain(game, 2, slot, head, position);
}

}  // namespace qm
