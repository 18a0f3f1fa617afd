/*
 * Exercises the trading post. OpenTradingPost fills six value boxes from one player's kingdom and
 * records whose turn it is. Each arrow control trades between figures of the kingdom that the
 * TradePlayer caption names. TradeDone either hands the post to player 2 or closes it and starts
 * the next season. Figures packs the five stored values a trade can touch, so a kingdom can be
 * written, read and compared in one step.
 */
#include "game/trading_post.h"

#include <gtest/gtest.h>

#include <string>

#include "game/events.h"
#include "support/test_platform.h"

namespace qm {
namespace {

// The five figures a trade can touch, in stored units.
struct Figures {
  // Held as int; Write narrows each value to int16, so test values must fit that range.
  int grain, people, newcomers, weapons, wealth;
  bool operator==(const Figures&) const = default;
};

Figures Read(const KingdomState& k) {
  return {k.Grain, k.People, k.Newcomers, k.Weapons, k.Wealth};
}
void Write(KingdomState& k, const Figures& f) {
  k.Grain = static_cast<int16_t>(f.grain);
  k.People = static_cast<int16_t>(f.people);
  k.Newcomers = static_cast<int16_t>(f.newcomers);
  k.Weapons = static_cast<int16_t>(f.weapons);
  k.Wealth = static_cast<int16_t>(f.wealth);
}
// Lets gtest print both Figures when an equality check fails.
std::ostream& operator<<(std::ostream& os, const Figures& f) {
  return os << "{grain " << f.grain << ", people " << f.people << ", newcomers " << f.newcomers
            << ", weapons " << f.weapons << ", wealth " << f.wealth << "}";
}

struct TradingPostTest : test::GameFixture, ::testing::Test {
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  void SetUp() override {
    // Fresh kingdoms for each test, with the post shown so its arrows take clicks.
    InitKingdoms(s);
    w.TradingPost.Visible = true;
  }
  // A hidden arrow (ptog without newcomers) takes no click at all.
  void Click(Control& c) { ASSERT_TRUE(Raise(game, c, EventKind::Click) || !c.ShownOnScreen()) << c.Name; }
  // The six value boxes, in a fixed order.
  std::vector<std::string> Boxes() {
    return {w.TradePeople.Text, w.TradeGrain.Text, w.TradeGrain2.Text,
            w.TradeWealth.Text, w.TradeWealth2.Text, w.TradeWeapons.Text};
  }
  // Writing "old" into every box lets a test tell which boxes a click refreshed.
  void MarkBoxes() {
    for (Control* c : {&w.TradePeople, &w.TradeGrain, &w.TradeGrain2, &w.TradeWealth,
                       &w.TradeWealth2, &w.TradeWeapons})
      c->Text = "old";
  }
};

TEST_F(TradingPostTest, OpeningShowsThePlayersFiguresAndSetsWhoseTurn) {
  Write(k1, {15, 10, 0, 3, 20});
  Write(k2, {7, 42, 0, 9, 11});
  s.Player2Turn = -1;
  OpenTradingPost(game, 1);
  EXPECT_TRUE(w.TradingPost.Visible);
  // Opening player 1's post sets Player2Turn to 0; opening player 2's sets it to -1.
  EXPECT_EQ(s.Player2Turn, 0);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 1");
  // People and grain x 10, gold and weapons as stored.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"100", "150", "150", "20", "20", "3"}));

  OpenTradingPost(game, 2);
  EXPECT_EQ(s.Player2Turn, -1);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 2");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"420", "70", "70", "11", "11", "9"}));
}

TEST_F(TradingPostTest, ShownValuesStayInRange) {
  // Grain 4000 and people -5000, times ten, overflow int16 and show as 32767 and -32768. Wealth
  // and weapons, shown as stored, already sit at the limits.
  Write(k1, {4000, -5000, 0, 32767, -32768});
  OpenTradingPost(game, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"-32768", "32767", "32767", "-32768", "-32768",
                                               "32767"}));
}

// Each arrow just at its threshold and just below it, on either player's post.
TEST_F(TradingPostTest, EveryArrowTradesOnlyWhenItsConditionHolds) {
  struct Case {
    Control* arrow;
    int player;
    Figures before, after;  // after == before: the click must do nothing
  };
  // wtog and wealthtograin swap 1 wealth for 1 grain, and gtow and graintowealth do the reverse.
  // gtop turns 1 grain into 1 person who also counts as a newcomer. ptog undoes that only while
  // newcomers remain, so 5 grain with 0 newcomers does nothing. wealthtoweapon needs 5 wealth for
  // 1 weapon, and weapontowealh gives 5 wealth per weapon.
  const Case cases[] = {
      {&w.wtog, 1, {0, 10, 0, 1, 1}, {1, 10, 0, 1, 0}},
      {&w.wtog, 2, {0, 10, 0, 1, 0}, {0, 10, 0, 1, 0}},
      {&w.gtow, 1, {1, 10, 0, 1, 0}, {0, 10, 0, 1, 1}},
      {&w.gtow, 2, {0, 10, 0, 1, 9}, {0, 10, 0, 1, 9}},
      {&w.gtop, 2, {1, 10, 0, 1, 0}, {0, 11, 1, 1, 0}},
      {&w.gtop, 1, {0, 10, 0, 1, 0}, {0, 10, 0, 1, 0}},
      {&w.ptog, 1, {0, 11, 1, 1, 0}, {1, 10, 0, 1, 0}},
      {&w.ptog, 2, {5, 10, 0, 1, 0}, {5, 10, 0, 1, 0}},
      {&w.wealthtograin, 2, {0, 10, 0, 1, 1}, {1, 10, 0, 1, 0}},
      {&w.wealthtograin, 1, {3, 10, 0, 1, 0}, {3, 10, 0, 1, 0}},
      {&w.graintowealth, 1, {1, 10, 0, 1, 0}, {0, 10, 0, 1, 1}},
      {&w.graintowealth, 2, {0, 10, 0, 1, 0}, {0, 10, 0, 1, 0}},
      {&w.wealthtoweapon, 1, {0, 10, 0, 0, 5}, {0, 10, 0, 1, 0}},
      {&w.wealthtoweapon, 2, {0, 10, 0, 0, 4}, {0, 10, 0, 0, 4}},
      {&w.weapontowealh, 2, {0, 10, 0, 1, 0}, {0, 10, 0, 0, 5}},
      {&w.weapontowealh, 1, {0, 10, 0, 0, 7}, {0, 10, 0, 0, 7}},
      // A negative figure never satisfies its condition.
      {&w.gtow, 1, {-3, 10, 0, 1, 0}, {-3, 10, 0, 1, 0}},
      // Gains stop at the int16 limit.
      {&w.weapontowealh, 1, {0, 10, 0, 1, 32765}, {0, 10, 0, 0, 32767}},
  };
  // The other kingdom's distinct figures must come through every trade unchanged.
  const Figures other{77, 66, 5, 44, 33};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow->Name + " on player " + std::to_string(c.player) + "'s post");
    KingdomState& mine = s.Kingdom(c.player);
    KingdomState& theirs = s.Kingdom(3 - c.player);
    Write(mine, c.before);
    Write(theirs, other);
    OpenTradingPost(game, static_cast<int16_t>(c.player));
    // Marked after opening, since opening rewrites the boxes.
    MarkBoxes();
    Click(*c.arrow);
    EXPECT_EQ(Read(mine), c.after);
    EXPECT_EQ(Read(theirs), other);
    if (c.after == c.before) {
      EXPECT_EQ(Boxes(), std::vector<std::string>(6, "old")) << "a failed trade refreshes nothing";
    } else {
      const std::string people = std::to_string(c.after.people * 10);
      const std::string grain = std::to_string(c.after.grain * 10);
      const std::string wealth = std::to_string(c.after.wealth);
      EXPECT_EQ(Boxes(), (std::vector<std::string>{people, grain, grain, wealth, wealth,
                                                   std::to_string(c.after.weapons)}));
    }
  }
}

// Whose post is open is read from the caption alone, compared exactly.
TEST_F(TradingPostTest, ArrowsActOnTheKingdomTheCaptionNames) {
  struct Case { const char* caption; int16_t player2Turn; int player; };
  // Only the exact caption "for Player 1" selects player 1. A different case, a trailing space or
  // the design caption all act on player 2, whatever Player2Turn holds, and the arrow leaves
  // Player2Turn as it was.
  const Case cases[] = {
      {"for Player 1", -1, 1},
      {"for Player 2", 0, 2},
      {"For Player ?", 0, 2},  // the design caption
      {"For Player 1", 0, 2},
      {"for Player 1 ", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    InitKingdoms(s);
    w.TradePlayer.Text = c.caption;
    s.Player2Turn = c.player2Turn;
    Click(w.wtog);
    // One wtog spends one of the fresh kingdom's wealth: 10 becomes 9.
    EXPECT_EQ(s.Kingdom(c.player).Wealth, 9);
    EXPECT_EQ(s.Kingdom(3 - c.player).Wealth, 10);
    EXPECT_EQ(s.Player2Turn, c.player2Turn);
  }
}

TEST_F(TradingPostTest, PeopleBoughtAndSoldBackReturnToTheStartAndTogglePtog) {
  Write(k1, {20, 10, 0, 1, 10});
  const Figures start = Read(k1);
  OpenTradingPost(game, 1);
  ASSERT_FALSE(w.ptog.Visible);
  Click(w.gtop);
  EXPECT_TRUE(w.ptog.Visible);
  Click(w.gtop);
  Click(w.gtop);
  // Three gtop clicks move grain from 20 to 17, people from 10 to 13 and newcomers from 0 to 3.
  // Three ptog clicks then undo them one by one, and ptog hides once the last newcomer is sold.
  EXPECT_EQ(Read(k1), (Figures{17, 13, 3, 1, 10}));
  EXPECT_EQ(w.TradePeople.Text, "130");
  Click(w.ptog);
  Click(w.ptog);
  EXPECT_TRUE(w.ptog.Visible);
  Click(w.ptog);
  EXPECT_FALSE(w.ptog.Visible);
  EXPECT_EQ(Read(k1), start);
  EXPECT_EQ(w.TradeGrain.Text, "200");
}

// gtop judges ptog by the newcomers even when it could not trade.
TEST_F(TradingPostTest, GtopWithoutGrainShowsPtogOnlyForWaitingNewcomers) {
  for (int newcomers : {2, 0}) {
    w.ptog.Visible = false;
    Write(k1, {0, 12, newcomers, 1, 10});
    OpenTradingPost(game, 1);
    Click(w.gtop);
    EXPECT_EQ(Read(k1), (Figures{0, 12, newcomers, 1, 10}));
    EXPECT_EQ(w.ptog.Visible, newcomers > 0) << newcomers << " newcomers";
  }
}

TEST_F(TradingPostTest, PtogLeftShownCarriesOverToPlayer2sPost) {
  s.GameMode = 0;
  OpenTradingPost(game, 1);
  Click(w.gtop);
  ASSERT_TRUE(w.ptog.Visible);
  // Done in two-player mode opens player 2's post with ptog still shown from player 1's click.
  Click(w.TradeDone);
  ASSERT_EQ(w.TradePlayer.Text, "for Player 2");
  ASSERT_EQ(k2.Newcomers, 0);
  EXPECT_TRUE(w.ptog.Visible);
  const Figures before = Read(k2);
  MarkBoxes();
  // Player 2 has no newcomers, so the click trades nothing and refreshes no box, yet it hides
  // ptog.
  Click(w.ptog);
  EXPECT_EQ(Read(k2), before);
  EXPECT_EQ(Boxes(), std::vector<std::string>(6, "old"));
  EXPECT_FALSE(w.ptog.Visible);
}

// Opening a post never touches ptog: only the arrows show or hide it.
TEST_F(TradingPostTest, ANewSeasonsPostKeepsPtogAsTheLastClickLeftIt) {
  struct Case { bool shown; int newcomers; };
  // Each case pairs ptog's visibility with a newcomer count that would call for the opposite, so
  // the check passes only if opening leaves ptog alone.
  for (const Case& c : {Case{false, 3}, Case{true, 0}}) {
    w.ptog.Visible = c.shown;
    k1.Newcomers = static_cast<int16_t>(c.newcomers);
    OpenTradingPost(game, 1);
    EXPECT_EQ(w.ptog.Visible, c.shown) << c.newcomers << " newcomers";
  }
}

TEST_F(TradingPostTest, OnePlayerDoneClosesThePostAndStartsTheNextSeason) {
  s.GameMode = 1;
  s.CurrentSeason = 1;
  k2.People = 10;
  OpenTradingPost(game, 1);
  Click(w.TradeDone);
  EXPECT_FALSE(w.TradingPost.Visible);
  EXPECT_EQ(s.Player2Turn, 0);
  EXPECT_EQ(s.CurrentSeason, 2);
  EXPECT_TRUE(w.Summer.Visible);
  // rfind from position 0 matches only at the start, so this checks that the summer text begins
  // with that prefix.
  EXPECT_EQ(w.SummerText.Text.rfind("Player 1\r\nThe Season is Summer.\r\n", 0), 0u);
}

TEST_F(TradingPostTest, TwoPlayerDoneHandsThePostToPlayer2ThenCloses) {
  s.GameMode = 0;
  s.CurrentSeason = 2;
  Write(k2, {5, 10, 0, 4, 8});
  OpenTradingPost(game, 1);
  Click(w.TradeDone);
  EXPECT_TRUE(w.TradingPost.Visible);
  EXPECT_EQ(s.Player2Turn, -1);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 2");
  // Player 2's stored grain of 5 shows as "50" after the hand-over.
  EXPECT_EQ(w.TradeGrain.Text, "50");
  EXPECT_EQ(s.CurrentSeason, 2) << "no turnover yet";
  EXPECT_FALSE(w.Autumn.Visible);

  Click(w.TradeDone);
  EXPECT_FALSE(w.TradingPost.Visible);
  EXPECT_EQ(s.Player2Turn, 0);
  EXPECT_EQ(s.CurrentSeason, 3);
  EXPECT_TRUE(w.Autumn.Visible);
  EXPECT_EQ(w.AutumnText.Text.rfind("Player 1\r\n", 0), 0u);
  EXPECT_EQ(k2.Grain, 5) << "player 2's kingdom waits for its own turnover";
}

// Done reads the design caption "For Player ?" as player 1's post and hands over to player 2,
// while the arrows read the same caption as player 2's.
TEST_F(TradingPostTest, DoneOnAPostNeverOpenedCountsAsPlayer1s) {
  s.GameMode = 0;
  ASSERT_EQ(w.TradePlayer.Text, "For Player ?");
  Click(w.TradeDone);
  EXPECT_EQ(w.TradePlayer.Text, "for Player 2");
  EXPECT_EQ(s.Player2Turn, -1);
}

}  // namespace
}  // namespace qm
