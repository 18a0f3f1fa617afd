#include "cards/casting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/cast_list.h"
#include "support/card_layout.h"

namespace qm {
namespace {

using Rows = std::vector<std::string>;

struct CastingTest : test::CardLayout, ::testing::Test {
  // Completes the player's hand to twelve cards with one chain of cards of
  // time of day 2, of mixed seasons, far from everything else: it casts a
  // heat spell ("Deadly Heat" from four cards on) and never fails.
  void FillHand(int player) {
    const int filler[] = {6, 10, 12, 18, 20, 24, 30, 36, 42, 46, 16, 48};
    auto& state = SideOf(game, player).CardState;
    int inHand = 0;
    for (int card = 1; card <= 48; ++card) inHand += state(card) == 1;
    double left = -30000, top = -30000;
    int added = 0;
    for (int card : filler) {
      if (inHand == 12) break;
      if (state(card) == 1) continue;
      Lay(player, card, left, top);
      left += 800;
      top += 500;
      ++inHand;
      ++added;
    }
    ASSERT_GE(added, 2);
  }

  // The rows that hold something, in row order, as "name|key".
  Rows Cast(int player) {
    const CastList& list = player == 1 ? s.CastList1 : s.CastList2;
    Rows out;
    for (int r = 1; r <= 20; ++r)
      if (!list(r).Name.IsBlank() || !list(r).OrderKey.IsBlank())
        out.push_back(list(r).Name.Text() + "|" + list(r).OrderKey.Text());
    return out;
  }
};

TEST_F(CastingTest, FourPointChainCastsTheFirstTierAtNoCost) {
  s.CurrentSeason = 1;
  s.KingdomState1.People = 10;
  Stair(1, {5, 7}, 0, 0);  // a1 a3 of Winter, times of day 1 and 3
  FillHand(1);
  s.CardState1(40) = -1;  // spent earlier in the year
  CollectSpells1(game);
  EXPECT_EQ(Cast(1), (Rows{"Breeze|01", "Deadly Heat|05"}));
  EXPECT_EQ(s.CastList1(19).Name.Text(), "Breeze");
  EXPECT_EQ(s.KingdomState1.People, 10);
  EXPECT_TRUE(platform.Boxes.empty());
  // The whole hand is spent; no other card changes.
  int spent = 0;
  for (int card = 1; card <= 48; ++card) spent += s.CardState1(card) == -1;
  EXPECT_EQ(spent, 13);
  EXPECT_EQ(s.CardState1(1), 0);
  // The spell book shows the layout that was cast.
  EXPECT_EQ(w.SpellBook1List.Items, (std::vector<std::string>{"Breeze", "Deadly Heat"}));
}

TEST_F(CastingTest, LoneCardCostsPlayerOnePeopleAndIsRogueForPlayerTwo) {
  struct Case { int card; int lost; const char* rogue; };
  const Case cases[] = {
      {2, 4, "Whirlwind"},    // a3
      {1, 5, "Tornado"},      // a-
      {16, 5, "Earth Tide"},  // e-
      {3, 2, "Thunder Storm"},  // a1
      {47, 4, "Tangle Vine"},   // l3
  };
  for (const Case& c : cases) {
    for (int card = 1; card <= 48; ++card) s.CardState1(card) = s.CardState2(card) = 0;
    platform.Boxes.clear();
    s.CurrentSeason = 2;
    s.KingdomState1.People = 10;
    s.KingdomState2.People = 10;
    Lay(1, c.card, 0, 0);
    Lay(2, c.card, 0, 0);
    FillHand(1);
    FillHand(2);
    CollectSpells1(game);
    CollectSpells2(game);
    EXPECT_EQ(s.KingdomState1.People, 10 - c.lost) << c.card;
    ASSERT_EQ(platform.Boxes.size(), 1u) << c.card;
    EXPECT_EQ(platform.Boxes[0], std::to_string(c.lost) + " People have disappeared from your kingdom");
    EXPECT_EQ(Cast(1), (Rows{"Deadly Heat|05"})) << c.card;
    EXPECT_EQ(s.KingdomState2.People, 10) << c.card;
    EXPECT_EQ(Cast(2), (Rows{std::string(c.rogue) + "|-1", "Deadly Heat|05"})) << c.card;
    EXPECT_TRUE(s.CastList2(1).OrderKey.IsNumber());
  }
}

TEST_F(CastingTest, TimeOfDaySpellReplacesTheElementSpell) {
  s.CurrentSeason = 3;
  Stair(1, {2, 8}, 0, 0);  // a3 a5, both of time of day 4: Thunder Storm, then Spell Power
  FillHand(1);
  CollectSpells1(game);
  EXPECT_EQ(Cast(1), (Rows{"Spell Power|01", "Deadly Heat|05"}));
}

TEST_F(CastingTest, SeasonSpellReplacesASpyChainWhoseLevelStillCounts) {
  for (int player : {1, 2}) {
    s.CurrentSeason = 1;
    Stair(player, {25, 43}, 0, 0);  // w3 l1 of Spring and time of day 3: Spy, then Growth
    FillHand(player);
    CollectSpells(game, player);
    EXPECT_EQ(Cast(player), (Rows{"Growth|01", "Deadly Heat|05"})) << player;
  }
  EXPECT_EQ(s.SpyLevel1, 1);
  EXPECT_EQ(s.SpyLevel2, 1);
}

TEST_F(CastingTest, PlayerOneKeepsTheHighestSpyLevelPlayerTwoTheLast) {
  for (int player : {1, 2}) {
    s.CurrentSeason = 1;
    Stair(player, {5, 9, 11, 15}, 0, 0);  // time of day 1 four times: Enhanced Sight
    Stair(player, {35, 47}, 5000, 0);     // time of day 1 twice: Sight, in a later chain
    FillHand(player);
    CollectSpells(game, player);
    EXPECT_EQ(Cast(player), (Rows{"Enhanced Sight|00", "Sight|00", "Deadly Heat|05"})) << player;
  }
  EXPECT_EQ(s.SpyLevel1, 3);
  EXPECT_EQ(s.SpyLevel2, 1);

  // A later cast with "Sight" alone: player 1 stays at 3, player 2 at 1.
  s.SpyLevel2 = 3;
  for (int player : {1, 2}) {
    Stair(player, {29, 45}, 0, 0);  // w1 l3, time of day 1
    FillHand(player);
    CollectSpells(game, player);
  }
  EXPECT_EQ(s.SpyLevel1, 3);
  EXPECT_EQ(s.SpyLevel2, 1);

  // A cast without a spy spell changes neither.
  s.SpyLevel2 = 2;
  for (int player : {1, 2}) {
    Stair(player, {37, 40}, 0, 0);  // m5 m1, times of day 3 and 4
    FillHand(player);
    CollectSpells(game, player);
    EXPECT_EQ(Cast(player), (Rows{"Metal Supports Water|02", "Deadly Heat|05"})) << player;
  }
  EXPECT_EQ(s.SpyLevel1, 3);
  EXPECT_EQ(s.SpyLevel2, 2);
}

TEST_F(CastingTest, EachFailedChainOfPlayerOneShowsItsOwnBoxInHeadOrder) {
  s.CurrentSeason = 1;
  s.KingdomState1.People = 3;
  Stair(1, {1, 2, 3}, 0, 0);  // a- a3 a1: every sum 0, no run
  Lay(1, 4, 5000, 0);         // a3
  Lay(1, 13, 10000, 0);       // e1
  FillHand(1);
  std::vector<int> peopleAtEachBox;
  platform.OnBox = [&](const std::string&) { peopleAtEachBox.push_back(s.KingdomState1.People); };
  CollectSpells1(game);
  EXPECT_EQ(platform.Boxes, (std::vector<std::string>{"1 People have disappeared from your kingdom",
                                                      "4 People have disappeared from your kingdom",
                                                      "2 People have disappeared from your kingdom"}));
  // People are taken before each box, with no floor.
  EXPECT_EQ(peopleAtEachBox, (std::vector<int>{2, -2, -4}));
  EXPECT_EQ(s.KingdomState1.People, -4);
  EXPECT_EQ(Cast(1), (Rows{"Deadly Heat|05"}));
}

TEST_F(CastingTest, PlayerTwosFailedChainsBecomeRogueSpellsInHeadOrder) {
  s.CurrentSeason = 2;
  Stair(2, {1, 2, 3}, 0, 0);  // every sum 0: a suit at random, its x = 0 spell
  Stair(2, {4, 10}, 5000, 0);  // a3 e1: mixed, 4 points, a suit at random
  Lay(2, 13, 10000, 0);        // a lone e1: Earth, 1 point
  FillHand(2);
  platform.Draws = {0.2, 0.5};  // Earth (floor(6 * 0.2 + 1) = 2), then Water (4)
  CollectSpells2(game);
  EXPECT_TRUE(platform.Draws.empty());
  EXPECT_EQ(Cast(2), (Rows{"Earth Tide|-1", "Heavy Rain Storm|-1", "Harden Earth|-1", "Deadly Heat|05"}));
  EXPECT_TRUE(platform.Boxes.empty());
}

// A hand dealt past twelve cards (a deck out of step with its season) still
// casts: it casts as its first twelve by card number would, and the whole
// hand is spent.
TEST_F(CastingTest, AnOverfullHandCastsAsItsFirstTwelveCards) {
  for (int player : {1, 2}) {
    SCOPED_TRACE(player);
    auto layTwelve = [&] {
      Stair(player, {1, 2, 3, 4}, 0, 0);
      Stair(player, {5, 6, 7}, 10000, 0);
      for (int card = 8; card <= 12; ++card) Lay(player, card, Apart(card), 0);
    };
    platform.Fixed = 0.5;
    layTwelve();
    CollectSpells(game, player);
    const Rows twelve = Cast(player);
    ASSERT_FALSE(twelve.empty());

    layTwelve();
    for (int card = 13; card <= 30; ++card) Lay(player, card, Apart(card), 0);
    ASSERT_NO_THROW(CollectSpells(game, player));
    EXPECT_EQ(Cast(player), twelve);
    for (int card = 1; card <= 48; ++card) EXPECT_NE(SideOf(game, player).CardState(card), 1) << card;
  }
}

TEST_F(CastingTest, CastingUsesTheLayoutAsItLiesNow) {
  s.CurrentSeason = 1;
  Lay(1, 2, 0, 0);
  Lay(1, 8, 5000, 0);
  FillHand(1);
  FindChains1(game);
  w.Card[8].Left = 800;  // moved since the last rebuild
  w.Card[8].Top = 500;
  CollectSpells1(game);
  EXPECT_EQ(Cast(1), (Rows{"Spell Power|01", "Deadly Heat|05"}));
}

}  // namespace
}  // namespace qm
