/*
 * Tests ScoreChain against fixed chains, and against PlainScore, a card-by-card restatement of the
 * rule, over seeded chains. Then, through the CardLayout fixture, it checks the ChainScores
 * columns that FindChains writes per slot and that ReadChainScore reads back. Card 0 has no table
 * row: it adds no points, has time of day 0 and matches no season.
 */
#include "cards/chain_score.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_table.h"
#include "support/card_layout.h"

namespace qm {
namespace {

struct ScoreCase {
  const char* what;
  std::vector<int16_t> cards;
  int season;
  ChainScore expected;
};

// Compares field by field, so a failure names both the field and the case.
void ExpectScore(const ChainScore& got, const ChainScore& want, const char* what) {
  EXPECT_EQ(got.Points, want.Points) << what;
  EXPECT_EQ(got.ChainElement, want.ChainElement) << what;
  EXPECT_EQ(got.TimeOfDayRun, want.TimeOfDayRun) << what;
  EXPECT_EQ(got.FirstTimeOfDay, want.FirstTimeOfDay) << what;
  EXPECT_EQ(got.SeasonRun, want.SeasonRun) << what;
}

// Worked case "a3 e1": Air sums 3 and Earth 1, two non-zero sums, so the chain is mixed and scores
// -(3 + 1) = -4. e1 breaks the time run at -1 while both cards are of season 1, so the season run
// is 2. A broken run stays -1 even if later cards match again.
TEST(ScoreChainTest, PointsElementAndRuns) {
  const ScoreCase cases[] = {
      {"a3 a5, one time of day", {2, 8}, 1, {8, 1, 2, 4, -1}},
      {"three suits of Spring and time 1, in Spring", {9, 17, 41}, 1, {-9, -1, 3, 1, 3}},
      {"the same in Summer", {9, 17, 41}, 2, {-9, -1, 3, 1, -1}},
      {"a- a3 a1: every sum 0", {1, 2, 3}, 1, {0, 0, -1, 3, -1}},
      {"a3 e1", {2, 10}, 1, {-4, -1, -1, 4, 2}},
      {"a- e3", {1, 9}, 1, {-7, -1, -1, 3, 2}},
      {"a- a3 a1 e5: Air cancels out", {1, 2, 3, 11}, 1, {5, 2, -1, 3, -1}},
      {"a lone -", {16}, 3, {-4, 2, 1, 2, 1}},
      {"a lone 5", {8}, 1, {5, 1, 1, 4, -1}},
      {"a whole suit", {1, 2, 3, 4, 5, 6, 7, 8}, 4, {13, 1, -1, 3, -1}},
      {"time run broken, then matching again", {2, 9, 4}, 3, {-9, -1, -1, 4, -1}},
      {"season run broken, then matching again", {17, 19, 18}, 1, {7, 3, -1, 1, -1}},
      {"a card counted twice", {8, 8}, 4, {10, 1, 2, 4, 2}},
      {"card 0 alone", {0}, 1, {0, 0, 1, 0, -1}},
      {"card 0 breaks both runs", {41, 0}, 1, {5, 6, -1, 1, -1}},
  };
  for (const ScoreCase& c : cases) ExpectScore(ScoreChain(c.cards, c.season), c.expected, c.what);
}

// The rule as it reads, card by card: a sum per element; one element with
// a sum other than 0 is the chain's, two or more make it mixed and cost the
// sum of their sizes; each run counts its cards until one breaks it.
ChainScore PlainScore(const std::vector<int16_t>& cards, int season) {
  std::map<int, int> sums;
  int timeRun = 0, seasonRun = 0;
  const CardRow* first = CardRowOf(cards.front());
  const int t0 = first != nullptr ? first->TimeOfDay : 0;
  for (int16_t card : cards) {
    const CardRow* row = CardRowOf(card);
    if (row != nullptr) sums[ElementOfLetter(row->Code[0])] += PointsOfChar(row->Code[1]);
    // A card with no row counts as time of day 0. So card 0 alone keeps a time run of 1, but after
    // card 41 it breaks the run.
    const bool sameTime = (row != nullptr ? row->TimeOfDay : 0) == t0;
    const bool ofSeason = row != nullptr && row->Season == season;
    // The timeRun >= 0 test keeps a broken run at -1 for the rest of the chain.
    timeRun = timeRun >= 0 && sameTime ? timeRun + 1 : -1;
    seasonRun = seasonRun >= 0 && ofSeason ? seasonRun + 1 : -1;
  }
  std::vector<std::pair<int, int>> nonZero;
  int total = 0;
  for (const auto& [element, sum] : sums)
    if (sum != 0) {
      nonZero.emplace_back(element, sum);
      total += std::abs(sum);
    }
  ChainScore score;
  // With no non-zero sum the score stays default-constructed, which the fixed cases expect as 0
  // points and element 0.
  if (nonZero.size() == 1) score = {nonZero[0].second, nonZero[0].first};
  if (nonZero.size() > 1) score = {-total, kChainElementMixed};
  score.TimeOfDayRun = timeRun;
  score.FirstTimeOfDay = t0;
  score.SeasonRun = seasonRun;
  return score;
}

TEST(ScoreChainTest, SeededChainsScoreAsThePlainRule) {
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    // Three draws in four take cards 1 to 16, the Air and Earth suits, so cancelling sums, single
    // elements and runs all come up. The rest take any of 0 to 48, card 0 included.
    std::vector<int16_t> cards(1 + random() % 12);
    // Mostly few cards of one suit or season, so that every outcome comes up.
    for (int16_t& card : cards)
      card = static_cast<int16_t>(random() % 4 == 0 ? random() % 49 : 1 + random() % 16);
    const int season = 1 + static_cast<int>(random() % 4);
    ExpectScore(ScoreChain(cards, season), PlainScore(cards, season),
                ("round " + std::to_string(round)).c_str());
    // Stops at the first failing round instead of reporting up to 2000.
    if (::testing::Test::HasFailure()) return;
  }
}

struct ScoreChainsTest : test::CardLayout, ::testing::Test {};

// Slots hold the cards in number order, padded to twelve with card 0. ChainScores rows are fields
// and its columns are slots. Slots 1, 4, 6 and 8 start a chain and carry its score; the other
// chain members' columns hold the same fixed values.
TEST_F(ScoreChainsTest, ColumnsOfAReBuild) {
  s.CurrentSeason = 1;
  Stair(1, {1, 2, 3}, 0, 0);  // every sum 0
  Stair(1, {9, 17, 41}, 5000, 0);
  Lay(1, 26, 10000, 5000);
  FindChains1(game);
  // Slots: 1, 2, 3, 9, 17, 26, 41 and five of card 0.
  const auto& sc = s.ChainScores1;
  EXPECT_TRUE(sc(1, 1).IsBlank());  // Points of a chain whose sums are all 0
  EXPECT_EQ(sc(2, 1).Num(), 0);
  EXPECT_EQ(sc(3, 1).Num(), -1);
  EXPECT_EQ(sc(4, 1).Num(), 3);
  EXPECT_EQ(sc(5, 1).Num(), -1);
  for (int h : {2, 3, 5, 7}) {  // "*" columns
    EXPECT_EQ(sc(1, h).Num(), 0) << h;
    EXPECT_EQ(sc(2, h).Num(), 99) << h;
    for (int f : {3, 4, 5}) EXPECT_EQ(sc(f, h).Num(), 0) << h << " " << f;
  }
  ExpectScore(ReadChainScore(sc, 4), {-9, -1, 3, 1, 3}, "9 17 41");
  ExpectScore(ReadChainScore(sc, 6), {-4, 4, 1, 4, 1}, "lone w-");
  // Card 0 alone: no time of day to show.
  EXPECT_TRUE(sc(4, 8).IsBlank());
  ExpectScore(ReadChainScore(sc, 8), {0, 0, 1, 0, -1}, "card 0");
}

// The season run follows CurrentSeason at the time of FindChains: 3 when rebuilt in season 1, -1
// when rebuilt in season 2.
TEST_F(ScoreChainsTest, ScoresFollowTheSeasonOfTheRebuild) {
  Stair(2, {9, 17, 41}, 0, 0);
  s.CurrentSeason = 1;
  FindChains2(game);
  EXPECT_EQ(s.ChainScores2(5, 1).Num(), 3);
  s.CurrentSeason = 2;
  FindChains2(game);
  EXPECT_EQ(s.ChainScores2(5, 1).Num(), -1);
}

}  // namespace
}  // namespace qm
