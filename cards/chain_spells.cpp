#include "cards/chain_spells.h"

#include "cards/spell_catalogue.h"

namespace qm {

ChainSpells SpellsOfChain(const ChainScore& score, int currentSeason) {
  ChainSpells spells;
  if (score.Points > 3) spells.Element = SpellCatalogue(score.Points, score.ChainElement);
  if (score.TimeOfDayRun > 1) spells.TimeOfDay = SpellCatalogue(score.TimeOfDayRun, score.FirstTimeOfDay + 6);
  if (score.SeasonRun > 1) spells.Season = SpellCatalogue(score.SeasonRun, currentSeason + 10);
  return spells;
}

bool ChainFails(const ChainScore& score) {
  return score.Points < 4 && score.TimeOfDayRun < 2 && score.SeasonRun < 2;
}

}  // namespace qm
