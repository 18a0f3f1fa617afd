#include "cards/computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_table.h"
#include "support/test_platform.h"

namespace qm {
namespace {

using Chain = std::vector<int>;
using Rows = std::vector<std::string>;

struct ComputerTest : test::GameFixture, ::testing::Test {
  void SetUp() override {
    InitKingdoms(s);
    for (int i = 1; i <= 48; ++i) s.Deck2(i) = static_cast<int16_t>(i);
  }

  // Scripts the reshuffle so that the season's twelve deck positions hold
  // `hand` in order: the first pass keeps the deck as it is, the second
  // builds the wanted order from the top down.
  void DealComputer(int season, const std::array<int, 12>& hand) {
    s.CurrentSeason = static_cast<int16_t>(season);
    std::array<int, 49> wanted{};
    std::array<bool, 49> used{};
    for (int t = 1; t <= 12; ++t) {
      wanted[static_cast<size_t>(season + 4 * (t - 1))] = hand[static_cast<size_t>(t - 1)];
      used[static_cast<size_t>(hand[static_cast<size_t>(t - 1)])] = true;
    }
    int next = 1;
    for (int pos = 1; pos <= 48; ++pos) {
      if (wanted[static_cast<size_t>(pos)] != 0) continue;
      while (used[static_cast<size_t>(next)]) ++next;
      wanted[static_cast<size_t>(pos)] = next++;
    }
    std::array<int, 49> deck{};
    for (int i = 1; i <= 48; ++i) deck[static_cast<size_t>(i)] = i;
    std::deque<double> draws(48, 0.9999);
    for (int v = 48; v >= 1; --v) {
      int j = 1;
      while (deck[static_cast<size_t>(j)] != wanted[static_cast<size_t>(v)]) ++j;
      draws.push_back((j - 0.5) / v);
      std::swap(deck[static_cast<size_t>(v)], deck[static_cast<size_t>(j)]);
    }
    platform.Draws = std::move(draws);
  }

  Chain ChainOf(int c) {
    Chain out;
    for (int p = 1; p <= 12 && !s.ComputerChains(p, c).IsBlank(); ++p) out.push_back(s.ComputerChains(p, c).Num());
    return out;
  }
  std::vector<Chain> Chains() {
    std::vector<Chain> out;
    for (int c = 1; c <= 12 && !s.ComputerChains(1, c).IsBlank(); ++c) out.push_back(ChainOf(c));
    return out;
  }
  Rows Cast() {
    Rows out;
    for (int r = 1; r <= 20; ++r)
      if (!s.CastList2(r).Name.IsBlank()) out.push_back(s.CastList2(r).Name.Text() + "|" + s.CastList2(r).OrderKey.Text());
    return out;
  }
};

TEST_F(ComputerTest, SeasonFromADeckInOrder) {
  // A draw of 0.9999 swaps every position with itself: the deck stays 1..48
  // and the season takes positions season, season + 4, ...
  struct Case {
    int season;
    std::vector<Chain> chains;
    Rows rows;
    int peopleLost;
  };
  const Case cases[] = {
      // Spring takes 1, 5, 9, ..., 45. The one "-" card, a- (time 3), takes
      // the first "1" of time 3, e1 (13). Then pairs by suit: f1 f1, w3 w1,
      // m3 m5, l5 l3; the a1 (5) and e3 (9) left over share time of day 1.
      // a- e1: Spy. f1 f1: 2 points, no run: fails, 3 people. w3 w1: Rain.
      // m3 m5 (both time 3): Metal Forge, then Spy. l5 l3 (both time 1):
      // Weeds, then Sight. a1 e3: Sight. Rain alone has a key above 00.
      {1,
       {{1, 13}, {17, 21}, {25, 29}, {33, 37}, {41, 45}, {5, 9}},
       {"Spy|00", "Spy|00", "Sight|00", "Sight|00", "Rain|01"},
       3},
      // Winter takes 4, 8, ..., 48. e- (Autumn, time 2) takes m1 (36) on the
      // first attempt. l- (Winter, time 2) finds no "-" or "1" of time 2
      // left, so the season search gives m1 (40). Then a3 a5, f5 f3, w1 w3;
      // e3 (12) and l1 (44) stay alone, in no chain.
      // e- m1 (time 2): High Heat. l- m1 (Winter): Winter Festival. a3 a5
      // (time 4): Spell Power. f5 f3 (time 2): High Heat. w1 w3 (time 4):
      // Spell Power. Order 01 in chain order, then 04.
      {4,
       {{16, 36}, {48, 40}, {4, 8}, {20, 24}, {28, 32}},
       {"Winter Festival|01", "Spell Power|01", "Spell Power|01", "High Heat|04", "High Heat|04"},
       0},
  };
  for (const Case& c : cases) {
    platform.Fixed = 0.9999;
    s.CurrentSeason = static_cast<int16_t>(c.season);
    s.KingdomState2.People = 10;
    ComputerBuildChains(game);
    EXPECT_EQ(Chains(), c.chains) << c.season;
    EXPECT_EQ(Cast(), c.rows) << c.season;
    EXPECT_EQ(s.KingdomState2.People, 10 - c.peopleLost) << c.season;
  }
  // Keyed spells end in the last rows.
  EXPECT_EQ(s.CastList2(20).Name.Text(), "High Heat");
  EXPECT_EQ(s.CastList2(16).Name.Text(), "Winter Festival");
}

TEST_F(ComputerTest, PartnerOfAMinusCard) {
  struct Case {
    const char* what;
    std::array<int, 12> hand;
    Chain first, second;
  };
  // Spring throughout. e- (16) is of Autumn and time 2; w- (26) of Spring
  // and time 4; f- (23) of Autumn and time 1. The other cards are of no
  // time of day of the "-" card unless named, and of no Spring.
  const Case cases[] = {
      {"first attempt: a 1", {16, 12, 20, 6, 5, 11, 15, 19, 29, 35, 45, 47}, {16, 6}, {}},
      {"first attempt: a -", {16, 12, 48, 6, 5, 11, 15, 19, 29, 35, 45, 47}, {16, 48}, {}},
      {"second attempt: a 3", {16, 20, 12, 5, 11, 15, 19, 29, 35, 45, 47, 3}, {16, 12}, {}},
      {"third attempt: a 5", {16, 20, 5, 11, 15, 19, 29, 35, 45, 47, 3, 7}, {16, 20}, {}},
      {"season search at the first attempt, before a 3 of its time", {26, 2, 10, 5, 11, 15, 19, 29, 35, 45, 47, 3},
       {26, 10}, {}},
      {"no season search for a card of another season", {26, 23, 10, 43, 3, 7, 13, 21, 27, 31, 33, 37},
       {26, 10}, {23, 23}},
      {"nothing found: the card twice", {26, 5, 11, 15, 19, 29, 35, 45, 47, 3, 7, 13}, {26, 26}, {}},
  };
  for (const Case& c : cases) {
    DealComputer(1, c.hand);
    ComputerBuildChains(game);
    EXPECT_EQ(ChainOf(1), c.first) << c.what;
    if (!c.second.empty()) {
      EXPECT_EQ(ChainOf(2), c.second) << c.what;
    }
  }
}

TEST_F(ComputerTest, MinusCardChainsCastTheirRuns) {
  auto casts = [&](const std::string& row) {
    for (const std::string& r : Cast())
      if (r == row) return true;
    return false;
  };
  // w- with e1, both of Spring: a season run of 2.
  DealComputer(1, {26, 2, 10, 5, 11, 15, 19, 29, 35, 45, 47, 3});
  ComputerBuildChains(game);
  EXPECT_EQ(s.ChainScores2(5, 1).Num(), 2);
  EXPECT_EQ(s.ChainScores2(3, 1).Num(), -1);
  EXPECT_TRUE(casts("Growth|01"));

  // w- twice, of Spring: -8 points, both runs 2; the season spell wins.
  // f- twice, of Autumn and time 1: Sight. The rest are all of time 3 but
  // one, and none of Spring.
  DealComputer(1, {26, 23, 3, 7, 13, 21, 27, 31, 33, 37, 39, 6});
  ComputerBuildChains(game);
  EXPECT_EQ(ChainOf(1), (Chain{26, 26}));
  EXPECT_EQ(ChainOf(2), (Chain{23, 23}));
  EXPECT_EQ(s.ChainScores2(1, 1).Num(), -8);
  EXPECT_EQ(s.ChainScores2(3, 1).Num(), 2);
  EXPECT_EQ(s.ChainScores2(5, 1).Num(), 2);
  EXPECT_TRUE(casts("Growth|01"));
  EXPECT_TRUE(casts("Sight|00"));
  EXPECT_FALSE(casts("Spell Power|01"));
}

TEST_F(ComputerTest, WeakSuitChainFailsWithoutAMessage) {
  // Spring. e1 e1 (13, 14) of Summer, times 3 and 4: 2 points, no run.
  // a3 a1: Breeze. f1 f3 of Spring: Torches, then Growth. w3 w1: Rain.
  // The four Spring Wood cards: Wooden Arrows, then Early Spring.
  DealComputer(1, {13, 14, 2, 5, 17, 18, 25, 29, 41, 42, 43, 44});
  s.KingdomState2.People = 10;
  ComputerBuildChains(game);
  EXPECT_EQ(Chains(), (std::vector<Chain>{{13, 14}, {2, 5}, {17, 18}, {25, 29}, {41, 42, 43, 44}}));
  EXPECT_EQ(s.KingdomState2.People, 7);
  EXPECT_TRUE(platform.Boxes.empty());
  EXPECT_EQ(Cast(), (Rows{"Breeze|01", "Growth|01", "Rain|01", "Early Spring|01"}));
}

TEST_F(ComputerTest, TimeOfDayAndSeasonGroupsAfterTheSuits) {
  // Summer, no "-" card. Four Earth and four Fire cards make two suit chains.
  // a1 (5) and w1 (29) share time of day 1; m3 (33, time 3) and l1 (46,
  // time 2) share only the season.
  DealComputer(2, {11, 15, 12, 13, 19, 20, 24, 22, 5, 29, 33, 46});
  ComputerBuildChains(game);
  EXPECT_EQ(Chains(), (std::vector<Chain>{{11, 15, 12, 13}, {19, 20, 24, 22}, {5, 29}, {33, 46}}));
  EXPECT_EQ(s.ChainScores2(3, 3).Num(), 2);  // a time-of-day run
  EXPECT_EQ(s.ChainScores2(5, 4).Num(), 2);  // a season run
}

TEST_F(ComputerTest, NeverSpendsCardsOrSpiesAndForgetsEarlierChains) {
  s.SpyLevel2 = 2;
  s.CardState2(7) = -1;
  platform.Fixed = 0.9999;
  s.CurrentSeason = 1;
  ComputerBuildChains(game);  // six chains, two of them Spy and two Sight
  EXPECT_EQ(s.SpyLevel2, 2);
  EXPECT_GE(platform.Randomizes, 1);
  for (int card = 1; card <= 48; ++card) EXPECT_EQ(s.CardState2(card), 0) << card;
  s.CastList2(20).Name = "left over";

  // A season with five chains: the sixth is gone, its score 0.
  DealComputer(1, {26, 5, 11, 15, 19, 29, 35, 45, 47, 3, 7, 13});
  ComputerBuildChains(game);
  EXPECT_EQ(Chains().size(), 5u);
  for (int p = 1; p <= 12; ++p) EXPECT_TRUE(s.ComputerChains(p, 6).IsBlank());
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(s.ChainScores2(f, 6).Num(), 0);
  EXPECT_EQ(Cast().size(), 5u);
  for (int card = 1; card <= 48; ++card) EXPECT_EQ(s.CardState2(card), 0) << card;
}

// The grouping rule as plainly as it reads: "-" cards with a partner, then
// every pair of free cards of a letter, then of a time of day, then the
// current season's free cards. Chains in the order they are made.
std::vector<Chain> PlainGrouping(int season, const std::array<int, 12>& hand) {
  struct Card {
    int n;
    const CardRow* row;
    bool placed = false;
    int value() const { return row->Code[1] == '-' ? 0 : row->Code[1] - '0'; }
  };
  std::vector<Card> cards;
  for (int n : hand) cards.push_back({n, CardRowOf(n)});
  std::vector<Chain> chains;
  for (Card& t : cards) {
    if (t.placed || t.row->Code[1] != '-') continue;
    t.placed = true;
    Card* partner = nullptr;
    for (int limit : {3, 4, 6}) {
      for (Card& i : cards)
        if (partner == nullptr && !i.placed && i.row->TimeOfDay == t.row->TimeOfDay &&
            i.value() < limit)
          partner = &i;
      if (partner == nullptr && t.row->Season == season)
        for (Card& i : cards)
          if (partner == nullptr && !i.placed && i.row->Season == season && i.value() < limit)
            partner = &i;
      if (partner != nullptr) break;
    }
    if (partner != nullptr) partner->placed = true;
    chains.push_back({t.n, partner != nullptr ? partner->n : t.n});
  }
  auto join = [&](auto same) {
    for (Card& t : cards) {
      if (t.placed) continue;
      Chain chain;
      for (Card& i : cards) {
        if (&i == &t || i.placed || !same(t, i)) continue;
        if (chain.empty()) chain.push_back(t.n);
        i.placed = true;
        chain.push_back(i.n);
      }
      if (!chain.empty()) {
        t.placed = true;
        chains.push_back(chain);
      }
    }
  };
  join([](const Card& a, const Card& b) { return a.row->Code[0] == b.row->Code[0]; });
  join([](const Card& a, const Card& b) { return a.row->TimeOfDay == b.row->TimeOfDay; });
  Chain last;
  for (Card& t : cards)
    if (!t.placed && t.row->Season == season) last.push_back(t.n);
  if (last.size() > 1) chains.push_back(last);
  return chains;
}

TEST_F(ComputerTest, SeededHandsGroupAsThePlainRule) {
  std::mt19937 random(11);
  for (int round = 0; round < 600; ++round) {
    std::array<int, 48> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<int, 12> hand{};
    std::copy_n(deck.begin(), 12, hand.begin());
    const int season = 1 + round % 4;
    DealComputer(season, hand);
    ComputerBuildChains(game);
    ASSERT_EQ(Chains(), PlainGrouping(season, hand)) << "round " << round;
  }
}

}  // namespace
}  // namespace qm
