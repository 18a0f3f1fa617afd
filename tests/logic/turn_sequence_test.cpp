#include "game/turn_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "game/events.h"
#include "support/card_layout.h"

namespace qm {
namespace {

struct TurnSequenceTest : test::CardLayout, ::testing::Test {
  void SetUp() override {
    InitKingdoms(s);
    s.CurrentSeason = 1;
    s.Player2Turn = 0;
    s.GameMode = 1;
    w.Deal1.Visible = true;
    // Player 1's twelve cards: a5 (8) dropped on a3 (2), one Spell Power
    // chain; ten lone cards, of which every one but the l5 (41) fails.
    Stair(1, {2, 8}, 0, 0);
    const int lone[] = {9, 10, 17, 18, 25, 26, 41, 42, 43, 44};
    for (int i = 0; i < 10; ++i) Lay(1, lone[i], Apart(i), 0);
    s.KingdomState1.People = 100;
  }
  int RowsFilled(const Table<CastEntry, 20>& list) {
    int n = 0;
    for (int r = 1; r <= 20; ++r) n += !list(r).Name.IsBlank();
    return n;
  }
};

TEST_F(TurnSequenceTest, CastInAOnePlayerGameRunsTheComputersTurn) {
  platform.Fixed = 0.9999;  // the computer's deck stays 1..48
  ASSERT_TRUE(Raise(game, w.CastSpell, EventKind::Click));
  EXPECT_FALSE(w.Deal1.Visible);
  EXPECT_EQ(s.Player2Turn, -1);
  EXPECT_EQ(s.CurrentSeason, 1);
  // Player 1's cast: Spell Power, Mice in the Granary, and nine boxes.
  EXPECT_EQ(RowsFilled(s.CastList1), 2);
  EXPECT_EQ(platform.Boxes.size(), 9u);
  EXPECT_EQ(s.CardState1(8), -1);
  // Player 2's turnover in Spring: grain 20 + 5 - 10, wealth 10 + 10; no panel.
  EXPECT_EQ(s.KingdomState2.Grain, 15);
  EXPECT_EQ(s.KingdomState2.Wealth, 20);
  EXPECT_FALSE(w.Spring.Visible);
  // Then the computer's Spring from a deck in order (see the computer's tests):
  // one failed chain, and five spells.
  EXPECT_EQ(s.KingdomState2.People, 7);
  EXPECT_EQ(RowsFilled(s.CastList2), 5);
  EXPECT_EQ(s.CastList2(20).Name.Text(), "Rain");
  EXPECT_EQ(s.ComputerChains(1, 1).Num(), 1);
}

TEST_F(TurnSequenceTest, TwoPlayerGameShowsPlayerTwosSeasonPanel) {
  s.GameMode = 0;
  w.Spring.Visible = false;
  CastSpellClick(game);
  EXPECT_FALSE(w.Deal1.Visible);
  EXPECT_TRUE(w.Spring.Visible);
  EXPECT_EQ(w.SpringText.Text.substr(0, 10), "Player 2\r\n");
  EXPECT_EQ(RowsFilled(s.CastList2), 0);
  EXPECT_TRUE(s.ComputerChains(1, 1).IsBlank());

  // Player 2 lays two cards of time of day 1 together and casts.
  w.Spring.Visible = false;
  w.Deal2.Visible = true;
  Stair(2, {5, 29}, 0, 0);
  const int lone[] = {3, 4, 6, 7, 11, 12, 13, 14, 15, 16};  // all rogue but the e5 (11)
  for (int i = 0; i < 10; ++i) Lay(2, lone[i], Apart(i), 0);
  const int16_t people1 = s.KingdomState1.People;
  ASSERT_TRUE(Raise(game, w.CastSpell2, EventKind::Click));
  EXPECT_FALSE(w.Deal2.Visible);
  EXPECT_EQ(s.SpyLevel2, 1);  // Sight
  EXPECT_EQ(s.KingdomState1.People, people1);
  EXPECT_EQ(s.CardState2(29), -1);
  EXPECT_EQ(RowsFilled(s.CastList2), 11);
}

TEST_F(TurnSequenceTest, HandOverStopsWhenPlayerTwosTurnoverEndsTheGame) {
  s.KingdomState1.People = 20;  // the nine failed chains take 29
  CastSpellClick(game);
  EXPECT_LT(s.KingdomState1.People, 1);
  EXPECT_TRUE(w.GameOver.Visible);
  EXPECT_EQ(w.Winner.Text, "Player 2 is the Winner!");
  EXPECT_EQ(RowsFilled(s.CastList2), 0);
  EXPECT_TRUE(s.ComputerChains(1, 1).IsBlank());
}

TEST_F(TurnSequenceTest, ClearCastListsEmptiesBothColumnsOfBothLists) {
  for (int r = 1; r <= 20; ++r) {
    s.CastList1(r) = {"Breeze", "01"};
    s.CastList2(r) = {"Tornado", -1};
  }
  ClearCastLists(game);
  for (int r = 1; r <= 20; ++r) {
    for (const CastEntry* e : {&s.CastList1(r), &s.CastList2(r)}) {
      EXPECT_TRUE(e->Name.IsBlank()) << r;
      EXPECT_TRUE(e->OrderKey.IsBlank()) << r;
    }
  }
}

}  // namespace
}  // namespace qm
