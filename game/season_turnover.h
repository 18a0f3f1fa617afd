#pragma once
#include "core/game.h"

namespace qm {

// One kingdom's economy for the season: player 1's when Player2Turn is 0, else
// player 2's. Writes the season report, tests both kingdoms for the end of the
// game and shows the season panel or the game-over panel.
void SeasonTurnover(Game& game);

}  // namespace qm
