#pragma once
#include <span>

#include "cards/chain_score.h"
#include "core/game.h"

namespace qm {

// Player 1's preview of the layout: the names of the spells each chain
// qualifies for, chain by chain, element then time of day then season.
// `chains` are the chains' scores in head order, where the rebuild keeps
// them; it may leave out those that make no spell.
void RefillSpellBook1(Game& game, std::span<const ChainScore* const> chains);

}  // namespace qm
