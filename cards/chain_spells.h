#pragma once
// The spells a scored chain qualifies for, and whether it makes none. The spell
// book, casting and the computer all decide by these.
#include <string_view>

#include "cards/chain_score.h"

namespace qm {

// Each SpellId is "" when its test does not pass (or the catalogue has no
// entry for it). Casting lets a later one replace an earlier one.
struct ChainSpells {
  std::string_view Element;    // Points of 4 or more
  std::string_view TimeOfDay;  // a time-of-day run of 2 or more
  std::string_view Season;     // a run of 2 or more in the current season
};
ChainSpells SpellsOfChain(const ChainScore& score, int currentSeason);

// Too few points and no run: the chain makes no spell.
// Without a branch a test: which chains fail cannot be foretold.
inline bool ChainFails(const ChainScore& score) {
  return (score.Points < 4) & (score.TimeOfDayRun < 2) & (score.SeasonRun < 2);
}

}  // namespace qm
