/*
 * Checks the card table by counting. Each card has a season and a time of day from 1 to 4, and a
 * two-character code whose letter matches the suit given by the card's number, eight cards per
 * suit. Each suit has the same points. Numbers outside the table give an empty Cell.
 */
#include "cards/card_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace qm {
namespace {

// The suit a card's number gives it: eight numbers per element.
char SuitLetterOfNumber(int card) { return "aefwml"[(card - 1) / 8]; }

// The cards are spread evenly: each season and each time of day holds 12 cards, and each of the 16
// season and time pairs holds 3.
TEST(CardTableTest, SeasonsAndTimesOfDayAreEvenlySpread) {
  std::map<int, int> perSeason, perTime;
  std::map<std::pair<int, int>, int> perPair;
  for (int n = 1; n <= kCardCount; ++n) {
    const int season = GetCardSeason(n).Num();
    const int time = GetCardTimeOfDay(n).Num();
    ASSERT_GE(season, 1) << n;
    ASSERT_LE(season, 4) << n;
    ASSERT_GE(time, 1) << n;
    ASSERT_LE(time, 4) << n;
    ++perSeason[season];
    ++perTime[time];
    ++perPair[{season, time}];
  }
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(perSeason[v], 12) << "season " << v;
    EXPECT_EQ(perTime[v], 12) << "time of day " << v;
    for (int t = 1; t <= 4; ++t) EXPECT_EQ((perPair[{v, t}]), 3) << "season " << v << " time " << t;
  }
}

// Each suit's points sum to 13. Its seven numbered cards give 17, so the '-' card counts -4. Each
// suit lacks one season and has four cards of another.
TEST(CardTableTest, EverySuitHasTheSamePointsAndItsOwnSeasons) {
  struct Suit {
    char letter;
    int element;
    std::map<int, int> seasons;  // season -> cards
  };
  const Suit suits[] = {
      {'a', 1, {{1, 2}, {3, 2}, {4, 4}}},  // Air: no Summer
      {'e', 2, {{1, 2}, {2, 4}, {3, 2}}},  // Earth: no Winter
      {'f', 3, {{1, 2}, {2, 4}, {3, 2}}},  // Fire: no Winter
      {'w', 4, {{1, 2}, {3, 2}, {4, 4}}},  // Water: no Summer
      {'m', 5, {{2, 2}, {3, 4}, {4, 2}}},  // Metal: no Spring
      {'l', 6, {{1, 4}, {2, 2}, {4, 2}}},  // Wood: no Autumn
  };
  for (const Suit& suit : suits) {
    int total = 0;
    std::multiset<char> points;
    std::map<int, int> seasons;
    for (int n = 1; n <= kCardCount; ++n) {
      const std::string code = GetCardCode(n).Text();
      ASSERT_EQ(code.size(), 2u) << n;
      // The code letter must follow the eight-per-suit numbering. For example, card 34 gives (34 -
      // 1) / 8 = 4, the fifth letter, 'm'.
      ASSERT_EQ(code[0], SuitLetterOfNumber(n)) << n;
      if (code[0] != suit.letter) continue;
      total += PointsOfChar(code[1]);
      points.insert(code[1]);
      ++seasons[GetCardSeason(n).Num()];
    }
    EXPECT_EQ(ElementOfLetter(suit.letter), suit.element) << suit.letter;
    EXPECT_EQ(total, 13) << suit.letter;
    EXPECT_EQ(points, (std::multiset<char>{'-', '1', '1', '1', '3', '3', '3', '5'})) << suit.letter;
    EXPECT_EQ(seasons, suit.seasons) << suit.letter;
  }
}

TEST(CardTableTest, KnownCards) {
  struct Case {
    int card;
    const char* code;
    int season, time;
  };
  const Case cases[] = {
      {1, "a-", 1, 3}, {8, "a5", 4, 4}, {34, "m-", 2, 4}, {41, "l5", 1, 1}, {48, "l-", 4, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCardCode(c.card), c.code) << c.card;
    EXPECT_EQ(GetCardSeason(c.card).Num(), c.season) << c.card;
    EXPECT_EQ(GetCardTimeOfDay(c.card).Num(), c.time) << c.card;
  }
}

TEST(CardTableTest, NumbersThatNameNoCardGiveTheEmptyValue) {
  // 0, 49, -1 and both ends of the 16-bit range all name no card. Each getter must return an empty
  // Cell that reads as "" and as 0.
  for (int card : {0, 49, -1, -32768, 32767}) {
    for (const Cell& c : {GetCardSeason(card), GetCardTimeOfDay(card), GetCardCode(card)}) {
      EXPECT_EQ(c.kind(), Cell::Kind::Empty) << card;
      EXPECT_EQ(c.Text(), "") << card;
      EXPECT_EQ(c.Num(), 0) << card;
    }
  }
}

}  // namespace
}  // namespace qm
