#pragma once
// Chains of overlapping cards on a player's deal panel: the hand list, the
// overlap lists, and the chains collected by a depth-first walk.
#include <cstdint>

#include "game/game.h"

namespace qm {

// One player's hand and chain tables, and the cards they are read from.
struct PlayerChains {
  Table<ShortCell, 12>& Hand;
  Grid<ShortCell, 12, 12>& Overlaps;
  Table<ShortCell, 12>& InChain;
  Grid<ShortCell, 12, 12>& Chains;
  Grid<ShortCell, 5, 12>& ChainScores;
  Table<int16_t, 48>& CardState;
  ControlArray& Cards;
};
PlayerChains ChainsOf(Game& game, int player);

// Rebuilds the player's hand list, overlap lists and chains from where the
// cards lie, scores the chains, and for player 1 refills the spell book.
void FindChains(Game& game, int player);
inline void FindChains1(Game& game) { FindChains(game, 1); }
inline void FindChains2(Game& game) { FindChains(game, 2); }

}  // namespace qm
