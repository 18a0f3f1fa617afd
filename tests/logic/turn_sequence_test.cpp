#include "game/turn_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/events.h"
#include "support/card_layout.h"
#include "support/spell_waits.h"

namespace qm {
namespace {

struct TurnSequenceTest : test::CardLayout, ::testing::Test {
  void SetUp() override {
    InitKingdoms(s);
    s.CurrentSeason = 1;
    s.Player2Turn = 0;
    s.GameMode = 1;
    w.Deal1.Visible = true;
    w.CastSpell.Visible = true;  // the hand is complete
    // Player 1's twelve cards: a5 (8) dropped on a3 (2), one Spell Power
    // chain; ten lone cards, of which every one but the l5 (41) fails.
    Stair(1, {2, 8}, 0, 0);
    const int lone[] = {9, 10, 17, 18, 25, 26, 41, 42, 43, 44};
    for (int i = 0; i < 10; ++i) Lay(1, lone[i], Apart(i), 0);
    s.KingdomState1.People = 100;
  }
  void Click(Control& c) { ASSERT_TRUE(Raise(game, c, EventKind::Click)) << c.Name; }
  // Player 1 drags card `card` onto card `onto`.
  void DragOnto(int card, int onto) {
    EventArgs press;
    ASSERT_TRUE(Raise(game, w.Card[card], EventKind::MouseDown, press));
    ASSERT_EQ(game.Dragging, &w.Card[card]);
    EventArgs drop;
    drop.Source = game.Dragging;
    game.Dragging = nullptr;
    Raise(game, w.Card[onto], EventKind::DragDrop, drop);
  }
  std::vector<std::string> Names(const Table<CastEntry, 20>& list) {
    std::vector<std::string> out;
    for (int r = 1; r <= 20; ++r) out.push_back(list(r).Name.Text() + "/" + list(r).OrderKey.Text());
    return out;
  }
  int RowsFilled(const Table<CastEntry, 20>& list) {
    int n = 0;
    for (int r = 1; r <= 20; ++r) n += !list(r).Name.IsBlank();
    return n;
  }
};

TEST_F(TurnSequenceTest, CastInAOnePlayerGameRunsTheComputersTurnThenTheReportOnce) {
  platform.Fixed = 0.9999;  // the computer's deck stays 1..48
  s.SpyLevel1 = 3;
  Click(w.CastSpell);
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
  // The report came once, after the computer had chosen its spells.
  EXPECT_TRUE(w.SpyReport.Visible);
  EXPECT_EQ(w.SpyList.Items, (std::vector<std::string>{"Spy", "Spy", "Sight", "Sight", "Rain"}));
  EXPECT_FALSE(w.Kingdom.Visible);
}

TEST_F(TurnSequenceTest, TwoPlayerGameShowsPlayerTwosSeasonPanel) {
  s.GameMode = 0;
  s.SpyLevel1 = 1;  // player 2's Cast then stops at player 1's report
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
  w.CastSpell2.Visible = true;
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
  EXPECT_TRUE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Spy1Continue.Visible);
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

TEST_F(TurnSequenceTest, OnePlayerTurnRunsFromCastToTheNextSeasonsDeal) {
  platform.Fixed = 0.9999;
  test::AnswerEverySpell(platform, game);
  Click(w.CastSpell);
  // No spy level: straight from the deal to the kingdom phase, played out.
  EXPECT_FALSE(w.Deal1.Visible);
  EXPECT_FALSE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
  EXPECT_TRUE(w.EndTurn.Visible);
  EXPECT_FALSE(w.SpellBox.Visible);
  EXPECT_EQ(s.SpellBusy, 0);
  EXPECT_GT(s.QueuePos, 2);
  EXPECT_EQ(s.KingdomState2.Wealth, 20);  // player 2's turnover
  EXPECT_EQ(s.KingdomState1.ArmyFactor, 1);

  Click(w.EndTurn);
  EXPECT_FALSE(w.Kingdom.Visible);
  EXPECT_EQ(RowsFilled(s.CastList1) + RowsFilled(s.CastList2), 0);
  EXPECT_TRUE(w.TradingPost.Visible);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 1");
  EXPECT_EQ(s.Player2Turn, 0);

  Click(w.TradeDone);
  EXPECT_FALSE(w.TradingPost.Visible);
  EXPECT_EQ(s.CurrentSeason, 2);
  ASSERT_TRUE(w.Summer.Visible);
  EXPECT_EQ(w.SummerText.Text.substr(0, 33), "Player 1\r\nThe Season is Summer.\r\n");

  Click(w.Command6);
  EXPECT_TRUE(w.Deal1.Visible);
  EXPECT_FALSE(w.CastSpell.Visible);
  EXPECT_FALSE(w.Recast1.Visible);
}

TEST_F(TurnSequenceTest, EndTurnEmptiesTheListsAndOpensPlayerOnesPost) {
  w.Kingdom.Visible = true;
  s.Player2Turn = -1;
  s.CastList1(20) = {"Gale", "05"};
  s.CastList2(1) = {"Tornado", -1};
  EndTurnClick(game);
  EXPECT_FALSE(w.Kingdom.Visible);
  EXPECT_EQ(RowsFilled(s.CastList1) + RowsFilled(s.CastList2), 0);
  EXPECT_TRUE(s.CastList2(1).OrderKey.IsBlank());
  EXPECT_TRUE(w.TradingPost.Visible);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 1");
  EXPECT_EQ(s.Player2Turn, 0);
}

TEST_F(TurnSequenceTest, ContinueGoesOnToTheSpellsAndAOnePlayerGameIgnoresPlayerTwosSpies) {
  s.SpyLevel1 = 1;
  s.SpyLevel2 = 2;  // left from a two-player game earlier in the run
  platform.Fixed = 0.9999;
  Click(w.CastSpell);
  ASSERT_TRUE(w.SpyReport.Visible);
  test::AnswerEverySpell(platform, game);
  Click(w.Spy1Continue);
  EXPECT_FALSE(w.SpyReport.Visible);
  EXPECT_FALSE(w.CastSpell.Visible);
  EXPECT_FALSE(w.Spy2Done.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
  EXPECT_TRUE(w.EndTurn.Visible);
}

// "Return To Spells" shows the spent cards again; they move, the spell book
// follows, and "ReCast" plays the rearranged layout. No chain is charged twice.
TEST_F(TurnSequenceTest, ReturnToSpellsWaitsForReCastWhichCastsTheNewLayout) {
  s.SpyLevel1 = 1;
  platform.Fixed = 0.9999;
  Click(w.CastSpell);
  ASSERT_TRUE(w.SpyReport.Visible);
  const std::vector<std::string> cast = Names(s.CastList1);
  const int16_t people = s.KingdomState1.People;
  const size_t boxes = platform.Boxes.size();

  s.QueuePos = 0;
  Click(w.Spy1Done);
  EXPECT_FALSE(w.SpyReport.Visible);
  EXPECT_FALSE(w.CastSpell.Visible);
  EXPECT_TRUE(w.Recast1.Visible);
  EXPECT_TRUE(w.Deal1.Visible);
  EXPECT_FALSE(w.Kingdom.Visible);
  EXPECT_FALSE(w.EndTurn.Visible);
  EXPECT_EQ(s.QueuePos, 0);  // nothing played

  // The lone l3 (42) laid on the lone l5 (41): a Spring chain of Wood, whose
  // Growth replaces the l5's Mice in the Granary; the l3 no longer fails.
  FindChains1(game);
  auto listed = [&](const char* name) {
    return std::count(w.SpellBook1List.Items.begin(), w.SpellBook1List.Items.end(), name);
  };
  ASSERT_EQ(listed("Mice in the Granary"), 1);
  DragOnto(42, 41);
  EXPECT_EQ(listed("Mice in the Granary"), 0);
  EXPECT_EQ(listed("Weeds"), 1);
  EXPECT_EQ(listed("Growth"), 1);

  test::AnswerEverySpell(platform, game);
  Click(w.Recast1);
  EXPECT_FALSE(w.Recast1.Visible);
  EXPECT_FALSE(w.Deal1.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
  EXPECT_TRUE(w.EndTurn.Visible);
  ASSERT_EQ(std::count(cast.begin(), cast.end(), "Mice in the Granary/01"), 1);
  std::vector<std::string> recast = cast;
  std::replace(recast.begin(), recast.end(), std::string("Mice in the Granary/01"),
               std::string("Growth/01"));
  EXPECT_EQ(Names(s.CastList1), recast);
  // The chains that still fail were paid for at "Cast".
  EXPECT_EQ(s.KingdomState1.People, people);
  EXPECT_EQ(platform.Boxes.size(), boxes);
  EXPECT_EQ(s.SpellQueue(1).Name.Text(), "Spy");  // the computer's spells still play
}

struct TwoPlayerSpyCase {
  int level;
  std::vector<std::string> lines;
};

TEST_F(TurnSequenceTest, PlayerTwosSpiesReportOnPlayerOneThenDoneGoesOn) {
  s.GameMode = 0;
  FindChains1(game);
  s.CastList1(19) = {"Spell Power", "01"};
  s.CastList1(20) = {"Mice in the Granary", "01"};
  const TwoPlayerSpyCase cases[] = {
      // First cards of player 1's chains: a3 heads a3-a5; e3, e1, f1, f3,
      // w3, w-, l5, l3, l1, l1 stand alone.
      {1, {"Air Cards:1", "Earth Cards:2", "Fire Cards:2", "Water Cards:2", "Metal Cards:",
           "Wood Cards:4"}},
      {2, {"Air Points:3", "Earth Points:4", "Fire Points:4", "Water Points:-1", "Metal Points:",
           "Wood Points:10"}},
      {3, {"Air Points:3", "Earth Points:4", "Fire Points:4", "Water Points:-1", "Metal Points:",
           "Wood Points:10", "Spell Power", "Mice in the Granary"}},
  };
  for (const TwoPlayerSpyCase& c : cases) {
    SCOPED_TRACE(c.level);
    s.SpyLevel2 = static_cast<int16_t>(c.level);
    w.Kingdom.Visible = false;
    w.Spy1Done.Visible = w.Spy1Continue.Visible = true;  // left from player 1's report
    AfterSpyReport1(game);
    EXPECT_TRUE(w.SpyReport.Visible);
    EXPECT_TRUE(w.Spy2Done.Visible);
    EXPECT_FALSE(w.Spy1Done.Visible);
    EXPECT_FALSE(w.Spy1Continue.Visible);
    EXPECT_FALSE(w.Kingdom.Visible);
    EXPECT_EQ(w.SpyList.Items, c.lines);

    test::AnswerEverySpell(platform, game);
    Click(w.Spy2Done);
    EXPECT_FALSE(w.SpyReport.Visible);
    EXPECT_TRUE(w.Kingdom.Visible);
    EXPECT_TRUE(w.EndTurn.Visible);
    platform.Actions.clear();
  }
  s.SpyLevel2 = 0;
  w.Kingdom.Visible = false;
  w.SpyReport.Visible = false;
  test::AnswerEverySpell(platform, game);
  AfterSpyReport1(game);
  EXPECT_FALSE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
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
