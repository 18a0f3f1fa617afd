#pragma once
#include "game/game.h"

namespace qm {

// Player 1's preview of the layout: the names of the spells each chain
// qualifies for, chain by chain, element then time of day then season.
void RefillSpellBook1(Game& game);

}  // namespace qm
