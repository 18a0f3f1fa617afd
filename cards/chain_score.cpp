#include "cards/chain_score.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "cards/card_table.h"

namespace qm {

namespace {

// What scoring reads of a card, looked up once: card 0 and numbers outside
// the table add nothing and have no season or time of day.
struct CardFacts {
  int8_t Element = 0;
  int8_t Points = 0;
  int8_t Season = 0;
  int8_t TimeOfDay = 0;
};

// The card table is constant data, ready before this table is built.
const std::array<CardFacts, kCardCount + 1> kFacts = [] {
  std::array<CardFacts, kCardCount + 1> t{};
  for (int n = 1; n <= kCardCount; ++n) {
    const CardRow* row = CardRowOf(n);
    t[static_cast<size_t>(n)] = {static_cast<int8_t>(ElementOfLetter(row->Code[0])),
                                 static_cast<int8_t>(PointsOfChar(row->Code[1])),
                                 static_cast<int8_t>(row->Season), static_cast<int8_t>(row->TimeOfDay)};
  }
  return t;
}();

const CardFacts& FactsOf(int card) {
  return kFacts[card >= 1 && card <= kCardCount ? static_cast<size_t>(card) : 0];
}

}  // namespace

ChainScore ScoreChain(std::span<const int16_t> cards, int currentSeason) {
  ChainScore score;
  if (cards.empty()) return score;

  const int t0 = FactsOf(cards.front()).TimeOfDay;
  std::array<int, 7> sums{};  // by element 1..6; [0] takes a letter of no element
  unsigned touched = 0;       // the elements of the chain's cards
  // A run counts every card while each matches, and ends at -1 for good at
  // the first that does not: so it is the chain's length, or -1 if any card
  // breaks it. Noting only whether one did keeps the cards independent.
  bool timeBroken = false;
  bool seasonBroken = false;

  for (int16_t card : cards) {
    const CardFacts& f = FactsOf(card);
    sums[static_cast<size_t>(f.Element)] += f.Points;
    touched |= 1u << f.Element;
    timeBroken |= f.TimeOfDay != t0;
    seasonBroken |= f.Season != currentSeason;
  }
  const auto length = static_cast<int16_t>(cards.size());  // a hand's chain: at most twelve
  const int16_t timeRun = timeBroken ? int16_t{-1} : length;
  const int16_t seasonRun = seasonBroken ? int16_t{-1} : length;

  // The elements with a sum other than 0; the first of them is the chain's
  // element unless there is a second. Most chains are a card or two, so only
  // the elements they hold are read.
  unsigned nonZero = 0;
  int total = 0;
  for (unsigned e = touched & ~1u; e != 0; e &= e - 1) {
    const int element = std::countr_zero(e);
    const int sum = sums[static_cast<size_t>(element)];
    nonZero |= static_cast<unsigned>(sum != 0) << element;
    total += std::abs(sum);
  }
  const int chosen = nonZero == 0 ? 0 : std::countr_zero(nonZero);
  if ((nonZero & (nonZero - 1)) == 0) {  // at most one element
    score.Points = sums[static_cast<size_t>(chosen)];  // 0 when nothing was chosen
    score.ChainElement = chosen;
  } else {
    score.Points = -total;
    score.ChainElement = kChainElementMixed;
  }
  score.TimeOfDayRun = timeRun;
  score.FirstTimeOfDay = t0;
  score.SeasonRun = seasonRun;
  return score;
}

// A column's five fields lie side by side from field 1.
ScoreCells ChainScoreCells(const ChainScore& score) {
  return {score.ChainElement == 0 ? ShortCell() : ShortCell(score.Points), score.ChainElement,
          score.TimeOfDayRun,
          score.FirstTimeOfDay == 0 ? ShortCell() : ShortCell(score.FirstTimeOfDay),
          score.SeasonRun};
}

void WriteChainScore(ScoreTable& scores, int c, const ChainScore& score) {
  WriteScoreCells(scores, c, ChainScoreCells(score));
}

ChainScore ReadChainScore(const ScoreTable& scores, int c) {
  const ShortCell* f = &scores(1, c);
  return {f[0].Num(), f[1].Num(), f[2].Num(), f[3].Num(), f[4].Num()};
}

void ZeroChainScores(ScoreTable& scores) {
  for (int c = 1; c <= ScoreTable::kOuter; ++c)
    for (int f = 1; f <= ScoreTable::kInner; ++f) scores(f, c) = 0;
}

}  // namespace qm
