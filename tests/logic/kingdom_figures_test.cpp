/*
 * Checks how kingdom figures reach the screen. SetFocus on the Kingdom panel writes each player's
 * figures into the two frames, and WriteFigureBoxes does the same with the army read as marching
 * or standing. Grain, weapons, army and people show ten times their stored value and wealth shows
 * as stored, all held to the int16 range. A march movie's FSCommand fixes that player's
 * MarchStrength as Army times ArmyFactor plus ArmyBonus, also held in range. The fixture shows the
 * kingdom screen and both marches first, because an event raised on a hidden control is not taken.
 */
#include "core/kingdom_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/events.h"
#include "support/test_platform.h"

namespace qm {
namespace {

struct KingdomFiguresTest : test::GameFixture, ::testing::Test {
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  KingdomFiguresTest() {
    // The kingdom screen with both marches on it, as the kingdom phase shows it.
    w.Kingdom.Visible = true;
    w.player1March.Visible = true;
    w.Player2march.Visible = true;
  }
  // A frame's five boxes, top to bottom as they stand in the design.
  std::vector<std::string> Column(Control& frame) {
    // Sorting by Top gives the order on screen whatever the order of Children, so the texts run
    // from grain first to people last.
    std::vector<const Control*> boxes(frame.Children.begin(), frame.Children.end());
    std::sort(boxes.begin(), boxes.end(),
              [](const Control* a, const Control* b) { return a->Top < b->Top; });
    std::vector<std::string> texts;
    for (const Control* c : boxes) texts.push_back(c->Text);
    return texts;
  }
  // Args is always "march" and only Command varies; the assertion stops the test if the movie does
  // not take the event.
  void March(Control& movie, const std::string& command) {
    EventArgs a;
    a.Command = command;
    a.Args = "march";
    ASSERT_TRUE(Raise(game, movie, EventKind::FSCommand, a)) << movie.Name;
  }
};

TEST_F(KingdomFiguresTest, FocusWritesEachPlayersFiguresInTheFrameBesideItsLabel) {
  k1 = KingdomState{.Army = 1, .ArmyFactor = 3, .ArmyBonus = 4, .People = 10, .Weapons = 1,
                    .Grain = 15, .Newcomers = 2, .Wealth = 20};
  k2 = KingdomState{.Army = 6, .ArmyFactor = 2, .ArmyBonus = 1, .People = 8, .Weapons = 7,
                    .Grain = 0, .Newcomers = 0, .Wealth = -3};
  SetFocus(game, w.Kingdom);
  // The frame named for player 2 stands beside "Player 1" and holds player 1's figures.
  EXPECT_EQ(Column(w.Player2Factors), (std::vector<std::string>{"150", "20", "10", "10", "100"}));
  // Player 2's grain 0, wealth -3, weapons 7, army 6 and people 8 read 0, -3, 70, 60, 80, just as
  // player 1's 15, 20, 1, 1, 10 read 150, 20, 10, 10, 100.
  EXPECT_EQ(Column(w.Player1Factors), (std::vector<std::string>{"0", "-3", "70", "60", "80"}));
}

TEST_F(KingdomFiguresTest, MarchingArmyReadingTakesFactorAndBonus) {
  k1 = KingdomState{.Army = 4, .ArmyFactor = 2, .ArmyBonus = 8, .People = 10};
  k2 = KingdomState{.Army = 3, .ArmyFactor = 0, .ArmyBonus = 5};
  WriteFigureBoxes(game, ArmyShown::Marching);
  // The marching reading is Army times ArmyFactor times ten plus ArmyBonus: 4 x 2 x 10 + 8 = 88,
  // and 3 x 0 x 10 + 5 = 5.
  EXPECT_EQ(w.txtPlayer1Army.Text, "88");
  EXPECT_EQ(w.txtPlayer2Army.Text, "5");
  EXPECT_EQ(w.txtPlayer1People.Text, "100");
  SetFocus(game, w.Kingdom);
  // Focus writes the standing army back, Army times ten, with no factor or bonus.
  EXPECT_EQ(w.txtPlayer1Army.Text, "40");
  EXPECT_EQ(w.txtPlayer2Army.Text, "30");
}

TEST_F(KingdomFiguresTest, ShownFiguresStayInRange) {
  k1 = KingdomState{.Army = 4000, .ArmyFactor = 3, .People = -4000, .Weapons = 3277,
                    .Grain = 32767, .Wealth = 32767};
  SetFocus(game, w.Kingdom);
  // Grain 32767, weapons 3277 and army 4000 times ten all pass 32767 and are held there, while
  // people -4000 times ten is held at -32768.
  EXPECT_EQ(Column(w.Player2Factors),
            (std::vector<std::string>{"32767", "32767", "32767", "32767", "-32768"}));
  WriteFigureBoxes(game, ArmyShown::Marching);
  // 4000 x 3 x 10 = 120000, held at 32767.
  EXPECT_EQ(w.txtPlayer1Army.Text, "32767");
}

// A box is written over in place: whatever it held before, longer, shorter
// or as long, it reads exactly the new figure afterwards.
TEST_F(KingdomFiguresTest, RewrittenBoxHoldsOnlyTheNewFigure) {
  const char* before[] = {"", "7", "-12", "999", "12345", "-32768", "a text longer than any figure"};
  const int16_t values[] = {0, 5, -5, 42, 123, -999, 32767, -32768};
  for (const char* was : before)
    for (int16_t v : values) {
      w.txtPlayer2Wealth.Text = was;
      k2.Wealth = v;
      WriteFigureBoxes(game, ArmyShown::Standing);
      // Every pair of old text and value is tried, so a figure shorter than the old text must
      // leave no characters behind.
      EXPECT_EQ(w.txtPlayer2Wealth.Text, std::to_string(v)) << "over \"" << was << "\"";
    }
}

TEST_F(KingdomFiguresTest, OnlyTheExactWordMarchFixesTheStrength) {
  struct Case { Control* movie; int player; const char* command; bool marches; };
  const Case cases[] = {
      {&w.player1March, 1, "march", true},
      {&w.player1March, 1, "March", false},
      {&w.player1March, 1, "march ", false},
      {&w.player1March, 1, "clicked", false},
      {&w.Player2march, 2, "march", true},
      {&w.Player2march, 2, "MARCH", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movie->Name + " sends \"" + c.command + "\"");
    for (KingdomState* k : {&k1, &k2})
      *k = KingdomState{.Army = 4, .ArmyFactor = 2, .ArmyBonus = 8, .MarchStrength = -7};
    March(*c.movie, c.command);
    // 4 x 2 + 8 = 16; any other command leaves the -7 that was set, and the other player's
    // strength is never touched.
    EXPECT_EQ(s.Kingdom(c.player).MarchStrength, c.marches ? 16 : -7);
    EXPECT_EQ(s.Kingdom(3 - c.player).MarchStrength, -7);
  }
}

TEST_F(KingdomFiguresTest, MarchIsFixedWhenSentAndOverwrittenByTheNext) {
  k1 = KingdomState{.Army = 4, .ArmyFactor = 1, .ArmyBonus = 0};
  March(w.player1March, "march");
  k1.ArmyFactor = 3;
  k1.ArmyBonus = 2;
  // Changing factor and bonus after the march leaves the strength as it was sent, 4 x 1 + 0 = 4;
  // the second march gives 4 x 3 + 2 = 14.
  EXPECT_EQ(k1.MarchStrength, 4);
  March(w.player1March, "march");
  EXPECT_EQ(k1.MarchStrength, 14);
}

TEST_F(KingdomFiguresTest, MarchStrengthSaturates) {
  struct Case { int army, factor, bonus, expected; };
  const Case cases[] = {
      {32767, 3, 0, 32767},
      {20000, 2, -32768, 7232},  // exact before it is held in range
      {-20000, 2, 0, -32768},
      {-32768, 1, -1, -32768},
      {32767, 1, 1, 32767},
  };
  // 20000 x 2 = 40000 lies outside int16, but adding -32768 brings it back to 7232, so the sum is
  // worked out in full before being held in range.
  for (const Case& c : cases) {
    k2 = KingdomState{.Army = static_cast<int16_t>(c.army),
                      .ArmyFactor = static_cast<int16_t>(c.factor),
                      .ArmyBonus = static_cast<int16_t>(c.bonus)};
    March(w.Player2march, "march");
    EXPECT_EQ(k2.MarchStrength, c.expected) << c.army << " x " << c.factor << " + " << c.bonus;
  }
}

}  // namespace
}  // namespace qm
