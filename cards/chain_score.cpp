#include "cards/chain_score.h"

#include <array>
#include <cstdlib>

#include "cards/card_table.h"
#include "cards/chains.h"

namespace qm {

ChainScore ScoreChain(std::span<const int16_t> cards, int currentSeason) {
  ChainScore score;
  if (cards.empty()) return score;

  const CardRow* first = CardRowOf(cards.front());
  const int t0 = first ? first->TimeOfDay : 0;
  std::array<int, 7> sums{};  // by element 1..6
  int16_t timeRun = 0;
  int16_t seasonRun = 0;

  for (int16_t card : cards) {
    const CardRow* row = CardRowOf(card);
    if (row != nullptr) sums[static_cast<size_t>(ElementOfLetter(row->Code[0]))] += PointsOfChar(row->Code[1]);
    const int timeOfDay = row ? row->TimeOfDay : 0;
    const int season = row ? row->Season : 0;
    timeRun = (timeRun == -1 || timeOfDay != t0) ? int16_t{-1} : static_cast<int16_t>(timeRun + 1);
    seasonRun = (seasonRun == -1 || season != currentSeason) ? int16_t{-1} : static_cast<int16_t>(seasonRun + 1);
  }

  bool single = true;
  int chosen = 0;
  int total = 0;
  for (int e = 1; e <= 6; ++e) {
    const int sum = sums[static_cast<size_t>(e)];
    if (chosen == 0 && sum != 0) chosen = e;
    if (e != chosen && sum != 0) single = false;
    total += std::abs(sum);
  }
  if (single) {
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

void WriteChainScore(ScoreTable& scores, int c, const ChainScore& score) {
  scores(1, c) = score.ChainElement == 0 ? Cell() : Cell(score.Points);
  scores(2, c) = score.ChainElement;
  scores(3, c) = score.TimeOfDayRun;
  scores(4, c) = score.FirstTimeOfDay == 0 ? Cell() : Cell(score.FirstTimeOfDay);
  scores(5, c) = score.SeasonRun;
}

ChainScore ReadChainScore(const ScoreTable& scores, int c) {
  return {scores(1, c).Num(), scores(2, c).Num(), scores(3, c).Num(), scores(4, c).Num(),
          scores(5, c).Num()};
}

void ZeroChainScores(ScoreTable& scores) {
  for (int c = 1; c <= ScoreTable::kOuter; ++c)
    for (int f = 1; f <= ScoreTable::kInner; ++f) scores(f, c) = 0;
}

void ScoreChains(Game& game, int player) {
  PlayerSide pc = SideOf(game, player);
  ZeroChainScores(pc.ChainScores);
  for (int h = 1; h <= 12; ++h) {
    const Cell& head = pc.Chains(1, h);
    if (head.IsBlank() || head == "*") {
      if (head == "*") pc.ChainScores(2, h) = kChainElementTaken;
      continue;
    }
    std::array<int16_t, 12> cards{};
    size_t n = 0;
    for (int p = 1; p <= 12; ++p) {
      const Cell& slot = pc.Chains(p, h);
      if (slot.IsBlank() || slot == "*") continue;
      cards[n++] = static_cast<int16_t>(pc.Hand(slot.Num()).Num());
    }
    WriteChainScore(pc.ChainScores, h, ScoreChain(std::span(cards.data(), n), game.s.CurrentSeason));
  }
}

}  // namespace qm
