#pragma once
#include "game/game.h"

namespace qm {

// After both players have cast: player 1's spy report, or straight on to the
// kingdom phase.
void ShowSpyReport1(Game& game);

}  // namespace qm
