#pragma once
#include "cards/chain_score.h"
#include "core/game.h"

namespace qm {

// Player 1's preview of the layout: the names of the spells each chain
// qualifies for, chain by chain, element then time of day then season.
void RefillSpellBook1(Game& game, const HandChainScores& scores);

}  // namespace qm
