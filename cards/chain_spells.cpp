/*
 * Looks up the catalogue row of each test a chain passes: elements 1..6, times of day from 7,
 * seasons from 11.
 */
#include "cards/chain_spells.h"

#include "cards/spell_catalogue.h"

namespace qm {

ChainSpells SpellsOfChain(const ChainScore& score, int currentSeason) {
  ChainSpells spells;
  // A mixed chain has negative Points, so it never reaches this lookup.
  if (score.Points > 3) spells.Element = SpellCatalogue(score.Points, score.ChainElement);
  if (score.TimeOfDayRun > 1) spells.TimeOfDay = SpellCatalogue(score.TimeOfDayRun, score.FirstTimeOfDay + 6);
  if (score.SeasonRun > 1) spells.Season = SpellCatalogue(score.SeasonRun, currentSeason + 10);
  return spells;
}

}  // namespace qm
