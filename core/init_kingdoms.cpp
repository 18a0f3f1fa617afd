/*
 * Resets the season counter and gives both kingdoms the same opening figures for a new game.
 */
#include "core/game_state.h"

namespace qm {

void InitKingdoms(GameState& s) {
  s.CurrentSeason = 0;
  for (KingdomState* k : {&s.KingdomState1, &s.KingdomState2}) {
    k->Army = 0;
    k->People = 10;
    k->Weapons = 1;
    k->Grain = 20;
    k->Newcomers = 0;
    k->Wealth = 10;
    k->MarchStrength = 0;
  }
}

}  // namespace qm
