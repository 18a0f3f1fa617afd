/*
 * Checks the spy report that ShowSpyReport1 and ShowSpyReport2 write into SpyList from the
 * opposing side's card chains. In one-player mode these are the computer's chains, set through
 * ComputerChains; otherwise they are the other human's chains, laid with the CardLayout helpers
 * and found by FindChains. Spy level 1 counts chains per element by their first card, and level 2
 * sums the points of those first cards. Level 3 appends the other side's cast-list names, and
 * level 0 skips the report for the kingdom phase. Each report must also show only its own buttons.
 */
#include "spells/spy_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/turn_sequence.h"
#include "support/card_layout.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

struct SpyReportTest : test::CardLayout, ::testing::Test {
  void SetUp() override { s.GameMode = 1; }
  // The computer's chains, each a list of card numbers.
  void ComputerChains(const std::vector<std::vector<int>>& chains) {
    // Clears every cell of the twelve-by-twelve table first, so chains from an earlier call in the
    // same test cannot linger. chains[c][p] lands at position p+1 of chain c+1.
    for (int c = 1; c <= 12; ++c)
      for (int p = 1; p <= 12; ++p) s.ComputerChains(p, c) = "";
    for (size_t c = 0; c < chains.size(); ++c)
      for (size_t p = 0; p < chains[c].size(); ++p)
        s.ComputerChains(static_cast<int>(p + 1), static_cast<int>(c + 1)) = chains[c][p];
  }
  // A human player's twelve cards: an Air chain of a-, a3, a1 and nine lone cards.
  void LayTwelve(int player) {
    Stair(player, {1, 2, 3}, 0, 0);
    const int lone[] = {9, 10, 17, 18, 25, 26, 33, 41, 42};
    for (int i = 0; i < 9; ++i) Lay(player, lone[i], Apart(i), 0);
    // The chains are found only after all twelve cards are laid, so the report reads this layout.
    FindChains(game, player);
  }
  Lines List() { return w.SpyList.Items; }
};

TEST_F(SpyReportTest, LevelOneCountsChainsByTheirFirstCard) {
  s.SpyLevel1 = 1;
  w.SpyList.Items = {"old line"};
  // First cards Air, Air and Fire; a chain of five Air cards counts once.
  ComputerChains({{2, 3, 4, 5, 6}, {7, 12}, {17, 19}});
  ShowSpyReport1(game);
  // An element with no chain prints nothing after its colon rather than 0.
  EXPECT_EQ(List(), (Lines{"Air Cards:2", "Earth Cards:", "Fire Cards:1", "Water Cards:",
                           "Metal Cards:", "Wood Cards:"}));
  EXPECT_TRUE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Spy1Done.Visible);
  EXPECT_TRUE(w.Spy1Continue.Visible);
  EXPECT_FALSE(w.Kingdom.Visible);
}

TEST_F(SpyReportTest, LevelTwoAddsThePointsOfTheFirstCards) {
  s.SpyLevel1 = 2;
  // a- is worth -4 and a5 is worth 5, so the Air sum is -4 + 5 = 1.
  ComputerChains({{1, 5}, {8, 7}});  // a- and a5
  ShowSpyReport1(game);
  EXPECT_EQ(List()[0], "Air Points:1");
  ComputerChains({{1, 5}, {2, 7}, {3, 13}, {41, 42}});  // a-, a3, a1; l5
  ShowSpyReport1(game);
  // A sum of zero (-4 + 3 + 1) still prints 0, which sets it apart from an element with no chain
  // at all.
  EXPECT_EQ(List(), (Lines{"Air Points:0", "Earth Points:", "Fire Points:", "Water Points:",
                           "Metal Points:", "Wood Points:5"}));
  ComputerChains({{1, 5}});
  ShowSpyReport1(game);
  EXPECT_EQ(List()[0], "Air Points:-4");
}

// The tallies replace whatever the list held, however many lines and however
// long: an earlier report's lines leave nothing behind.
TEST_F(SpyReportTest, TalliesReplaceEveryEarlierLine) {
  const Lines earlier[] = {
      {},
      {"old line"},
      {"Air Points:-12345", "Earth Cards:1", "Fire Cards:", "Water Points:999",
       "Metal Cards:7", "Wood Points:-4", "Create Moats and Wetlands", "Sight", "Gale"},
  };
  // At level 2 these heads give Air -4 + 3 = -1, Fire 1 and Wood 5.
  ComputerChains({{1, 5}, {2, 7}, {17, 19}, {41, 42}});  // a-, a3; f1; l5
  const struct {
    int level;
    Lines lines;
  } cases[] = {
      {1, {"Air Cards:2", "Earth Cards:", "Fire Cards:1", "Water Cards:", "Metal Cards:",
           "Wood Cards:1"}},
      {2, {"Air Points:-1", "Earth Points:", "Fire Points:1", "Water Points:", "Metal Points:",
           "Wood Points:5"}},
  };
  for (const Lines& was : earlier)
    for (const auto& c : cases) {
      // The list is set again before every report, so each case starts from the chosen earlier
      // lines.
      w.SpyList.Items = was;
      s.SpyLevel1 = static_cast<int16_t>(c.level);
      ShowSpyReport1(game);
      EXPECT_EQ(List(), c.lines) << "level " << c.level << " over " << was.size() << " lines";
    }
}

TEST_F(SpyReportTest, OnlyTheComputersChainsThatHoldACardCount) {
  s.SpyLevel1 = 1;
  ComputerChains({{9, 10}, {25, 27}, {33, 34}, {41, 43}, {11, 13}});
  // A chain whose first position is empty is not a chain.
  s.ComputerChains(2, 8) = 17;
  // The stray card 17 adds no Fire chain, so Fire stays blank.
  ShowSpyReport1(game);
  EXPECT_EQ(List(), (Lines{"Air Cards:", "Earth Cards:2", "Fire Cards:", "Water Cards:1",
                           "Metal Cards:1", "Wood Cards:1"}));
}

TEST_F(SpyReportTest, ATwoPlayerReportReadsTheHeadsOfPlayerTwosChains) {
  s.GameMode = 0;
  LayTwelve(2);
  ASSERT_TRUE(Starred(2, 2));
  s.SpyLevel1 = 1;
  ShowSpyReport1(game);
  EXPECT_EQ(List(), (Lines{"Air Cards:1", "Earth Cards:2", "Fire Cards:2", "Water Cards:2",
                           "Metal Cards:1", "Wood Cards:2"}));
  s.SpyLevel1 = 2;
  ShowSpyReport1(game);
  EXPECT_EQ(List(), (Lines{"Air Points:-4", "Earth Points:4", "Fire Points:4", "Water Points:-1",
                           "Metal Points:3", "Wood Points:8"}));
}

// Level 3 writes no tallies of its own: it only appends the non-blank names of CastList2 in row
// order. The level-1 report runs first to provide the six tally lines.
TEST_F(SpyReportTest, LevelThreeAddsPlayerTwosSpellsBelowWhatTheListHolds) {
  s.SpyLevel1 = 1;
  ComputerChains({{2, 3}});
  ShowSpyReport1(game);
  s.CastList2(1) = {"Tornado", -1};
  s.CastList2(4) = {"Sight", "00"};
  s.CastList2(20) = {"Gale", "05"};
  s.SpyLevel1 = 3;
  ShowSpyReport1(game);
  EXPECT_EQ(List(), (Lines{"Air Cards:1", "Earth Cards:", "Fire Cards:", "Water Cards:",
                           "Metal Cards:", "Wood Cards:", "Tornado", "Sight", "Gale"}));
  EXPECT_EQ(s.CastList2(1).Name.Text(), "Tornado");  // the list is read, not spent
  ShowSpyReport1(game);
  // A second level-3 report appends the three names again: 9 + 3 = 12 lines.
  EXPECT_EQ(List().size(), 12u);
}

TEST_F(SpyReportTest, NoSpyLevelGoesStraightToTheKingdomPhase) {
  s.SpyLevel1 = 0;
  s.KingdomState1 = KingdomState{.Army = 2, .ArmyFactor = 5, .People = 3};
  w.SpyList.Items = {"kept"};
  ShowSpyReport1(game);
  EXPECT_FALSE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
  EXPECT_EQ(w.txtPlayer1Army.Text, "20");  // the focus wrote the standing army
  EXPECT_EQ(w.txtPlayer1People.Text, "30");
  EXPECT_TRUE(w.EndTurn.Visible);
  EXPECT_EQ(s.QueuePos, 2);
  // Level 0 writes nothing to the list.
  EXPECT_EQ(List(), (Lines{"kept"}));
}

TEST_F(SpyReportTest, EachReportShowsOnlyItsOwnButtons) {
  s.GameMode = 0;
  LayTwelve(1);
  s.SpyLevel2 = 2;
  // Both player-1 buttons start shown, so the test sees ShowSpyReport2 hide them.
  w.Spy1Done.Visible = w.Spy1Continue.Visible = true;
  ShowSpyReport2(game);
  EXPECT_TRUE(w.SpyReport.Visible);
  EXPECT_TRUE(w.Spy2Done.Visible);
  EXPECT_FALSE(w.Spy1Done.Visible);
  EXPECT_FALSE(w.Spy1Continue.Visible);
  // Player 2's spies read player 1's chains by the same rules.
  EXPECT_EQ(List(), (Lines{"Air Points:-4", "Earth Points:4", "Fire Points:4", "Water Points:-1",
                           "Metal Points:3", "Wood Points:8"}));

  s.SpyLevel1 = 1;
  ShowSpyReport1(game);
  EXPECT_TRUE(w.Spy1Done.Visible);
  EXPECT_TRUE(w.Spy1Continue.Visible);
  EXPECT_FALSE(w.Spy2Done.Visible);
}

// Player 2's level 3 appends CastList1's names from rows 6 and 19 after the line already there.
// Gale, which sits in CastList2, is not listed.
TEST_F(SpyReportTest, PlayerTwosLevelThreeListsPlayerOnesSpells) {
  s.GameMode = 0;
  s.SpyLevel2 = 3;
  w.SpyList.Items = {"Air Cards:1"};
  s.CastList1(6) = {"Sight", "00"};
  s.CastList1(19) = {"Late Frost", "01"};
  s.CastList2(20) = {"Gale", "05"};
  ShowSpyReport2(game);
  EXPECT_EQ(List(), (Lines{"Air Cards:1", "Sight", "Late Frost"}));
}

}  // namespace
}  // namespace qm
