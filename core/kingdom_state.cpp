/*
 * Army strength is army times factor plus bonus, multiplied in long long.
 */
#include "core/game_state.h"

#include "ui/int16.h"

namespace qm {

int16_t ArmyStrength(const KingdomState& k) {
  return Sat16(static_cast<long long>(k.Army) * k.ArmyFactor + k.ArmyBonus);
}

}  // namespace qm
