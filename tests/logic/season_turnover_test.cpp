/*
 * Checks the season turnover, which advances the season, updates a kingdom's food, people, gold
 * and army, writes the season report, and ends the game on desertion or a won battle. The fixture
 * starts from InitKingdoms. TurnoverInto sets the season before the target with Player2Turn 0, so
 * one call lands in the chosen season. Reports show people, newcomers, army and grain at ten times
 * their stored figures, and gold as stored. Player 2's turn keeps the season and updates kingdom 2
 * only, showing a panel only in two-player mode.
 */
#include "game/season_turnover.h"

#include <gtest/gtest.h>

#include "game/shell.h"
#include "support/test_platform.h"

namespace qm {
namespace {

struct TurnoverTest : test::GameFixture, ::testing::Test {
  KingdomState& k1 = s.KingdomState1;
  KingdomState& k2 = s.KingdomState2;
  void SetUp() override {
    InitKingdoms(s);
    // A second kingdom that never ends the game by itself.
    k2.People = 10;
  }
  // Player 1's turnover into `season`.
  void TurnoverInto(int season) {
    // Season 1 follows 4, so a turnover into spring starts from 4.
    s.CurrentSeason = static_cast<int16_t>(season == 1 ? 4 : season - 1);
    s.Player2Turn = 0;
    SeasonTurnover(game);
  }
};

TEST_F(TurnoverTest, FirstReportOfANewGame) {
  s.Player2Turn = 0;
  SeasonTurnover(game);
  // A new game's season 0 turns into Spring. The grain figure of 15 is after spring has eaten half
  // the 10 people, and the 10 people add 10 to gold 10, giving 20.
  EXPECT_EQ(s.CurrentSeason, 1);
  EXPECT_EQ(k1.Grain, 15);
  EXPECT_EQ(k1.Wealth, 20);
  EXPECT_EQ(k1.Army, 1);
  EXPECT_TRUE(w.Spring.Visible);
  EXPECT_FALSE(w.GameOver.Visible);
  EXPECT_EQ(w.SpringText.Text,
            "Player 1\r\nThe Season is Spring.\r\n"
            "You have 100 people in your Kingdom.\r\n"
            "0 people are new comers to your Kingdom.\r\n"
            "20 gold coins fill your treasury.\r\n"
            "10 warriors are in your standing army.\r\n"
            "150 units of grain are stored in the Granary.\r\n");
}

TEST_F(TurnoverTest, SeasonsCycleAndEachShowsItsOwnPanel) {
  struct Case { int from, to; Control* panel; Control* text; const char* line; };
  const Case cases[] = {
      {0, 1, &w.Spring, &w.SpringText, "The Season is Spring."},
      {1, 2, &w.Summer, &w.SummerText, "The Season is Summer."},
      {2, 3, &w.Autumn, &w.AutumnText, "The Season is Autumn."},
      {3, 4, &w.Winter, &w.WinterText, "The Season is Winter."},
      {4, 1, &w.Spring, &w.SpringText, "The Season is Spring."},
  };
  for (const Case& c : cases) {
    InitKingdoms(s);
    c.panel->Visible = false;
    s.CurrentSeason = static_cast<int16_t>(c.from);
    s.Player2Turn = 0;
    SeasonTurnover(game);
    EXPECT_EQ(s.CurrentSeason, c.to);
    EXPECT_TRUE(c.panel->Visible) << c.line;
    EXPECT_EQ(c.text->Text.substr(0, 10 + std::string(c.line).size() + 2),
              std::string("Player 1\r\n") + c.line + "\r\n");
  }
}

TEST_F(TurnoverTest, SpringFoodRoundsHalvesToEven) {
  struct Case { int grain, people, expected; };
  // Spring grain is grain minus half the people, rounded half to even. Any negative result is
  // starvation and leaves grain at 0.
  const Case cases[] = {
      {20, 11, 14},  // 14.5 -> 14
      {20, 13, 14},  // 13.5 -> 14
      {20, 10, 15},
      {0, 1, 0},     // -0.5 -> -0 -> no starvation
      {1, 3, 0},     // -0.5 -> 0
      {0, 3, 0},     // -1.5 -> -2 -> starvation of 2
  };
  for (const Case& c : cases) {
    InitKingdoms(s);
    k1.Grain = static_cast<int16_t>(c.grain);
    k1.People = static_cast<int16_t>(c.people);
    TurnoverInto(1);
    EXPECT_EQ(k1.Grain, c.expected) << c.grain << " grain, " << c.people << " people";
  }
}

TEST_F(TurnoverTest, SpringShortfallStarvesAfterRounding) {
  k1.Grain = 0;
  k1.People = 9;  // -4.5 rounds to -4
  TurnoverInto(1);
  // 0 - 9/2 = -4.5 rounds to -4, so 4 people leave (reported as 40) and 9 - 4 = 5 remain.
  EXPECT_EQ(k1.People, 5);
  EXPECT_EQ(k1.Grain, 0);
  EXPECT_EQ(w.SpringText.Text.rfind("Player 1\r\nThe Season is Spring.\r\n"
                                    "40 people have gone elsewhere becuase of lack of food.\r\n",
                                    0),
            0u);
}

TEST_F(TurnoverTest, SummerKeepsGrainAndAutumnHarvestsTwicePeople) {
  k1.Grain = 7;
  k1.People = 10;
  TurnoverInto(2);
  EXPECT_EQ(k1.Grain, 7);
  TurnoverInto(3);
  // Autumn adds twice the people: 7 + 2 x 10 = 27.
  EXPECT_EQ(k1.Grain, 27);
}

TEST_F(TurnoverTest, WinterStarvationReport) {
  k1.Grain = 3;
  k1.People = 10;
  k1.Weapons = 1;
  k1.Wealth = 0;
  TurnoverInto(4);
  // Winter eats one grain per person: 3 - 10 = -7, so 7 leave (70 reported) and 3 stay. Gold 0
  // gains one per remaining person, giving 3. The army of min(3, 1) = 1 shows as 10 warriors.
  EXPECT_EQ(k1.People, 3);
  EXPECT_EQ(k1.Grain, 0);
  EXPECT_EQ(w.WinterText.Text,
            "Player 1\r\nThe Season is Winter.\r\n"
            "70 people have gone elsewhere becuase of lack of food.\r\n"
            "You have 30 people in your Kingdom.\r\n"
            "0 people are new comers to your Kingdom.\r\n"
            "3 gold coins fill your treasury.\r\n"
            "10 warriors are in your standing army.\r\n"
            "0 units of grain are stored in the Granary.\r\n");
}

TEST_F(TurnoverTest, GoldLineForOneZeroAndNegativeCoins) {
  struct Case { int wealthBefore, people; const char* line; };
  // Summer adds one coin per person, so the before values become 1, 0, -8 and 2. Only exactly 1
  // gets the singular line.
  const Case cases[] = {
      {0, 1, "1 gold coin is in your pocket .\r\n"},
      {-1, 1, "0 gold coins fill your treasury.\r\n"},
      {-9, 1, "-8 gold coins fill your treasury.\r\n"},
      {1, 1, "2 gold coins fill your treasury.\r\n"},
  };
  for (const Case& c : cases) {
    InitKingdoms(s);
    k1.Wealth = static_cast<int16_t>(c.wealthBefore);
    k1.People = static_cast<int16_t>(c.people);
    k1.Grain = 100;
    TurnoverInto(2);
    EXPECT_NE(w.SummerText.Text.find(c.line), std::string::npos) << w.SummerText.Text;
  }
}

TEST_F(TurnoverTest, ArmyIsTheSmallerOfPeopleAndWeapons) {
  k1.People = 4;
  k1.Weapons = 9;
  k1.Grain = 100;
  TurnoverInto(2);
  // The army is min(4, 9) = 4, then min(4, 2) = 2 the next season.
  EXPECT_EQ(k1.Army, 4);
  k1.Weapons = 2;
  TurnoverInto(3);
  EXPECT_EQ(k1.Army, 2);
}

TEST_F(TurnoverTest, NewcomersArriveEverySeasonAndAreReported) {
  k1.Newcomers = 2;
  k1.Grain = 200;
  TurnoverInto(2);
  // Newcomers join every season and the figure itself persists: 10 + 2, then 12 + 2.
  EXPECT_EQ(k1.People, 12);
  EXPECT_NE(w.SummerText.Text.find("\r\n20 people are new comers to your Kingdom.\r\n"),
            std::string::npos);
  TurnoverInto(3);
  EXPECT_EQ(k1.People, 14);
  EXPECT_EQ(k1.Newcomers, 2);
}

TEST_F(TurnoverTest, PlayerTwoInAOnePlayerGameChangesFiguresAndShowsNothing) {
  s.GameMode = 1;
  s.CurrentSeason = 2;
  s.Player2Turn = -1;
  k2 = k1;
  SeasonTurnover(game);
  // Player2Turn -1 leaves the season as it was.
  EXPECT_EQ(s.CurrentSeason, 2);
  EXPECT_EQ(k2.Wealth, 20);
  EXPECT_EQ(k2.Army, 1);
  EXPECT_EQ(k1.Wealth, 10);  // player 1 untouched
  for (Control* c : {&w.Spring, &w.Summer, &w.Autumn, &w.Winter, &w.GameOver})
    EXPECT_FALSE(c->Visible) << c->Name;
}

TEST_F(TurnoverTest, PlayerTwoInATwoPlayerGameGetsTheSameSeasonsPanel) {
  s.GameMode = 0;
  s.CurrentSeason = 3;
  s.Player2Turn = -1;
  k2 = k1;
  SeasonTurnover(game);
  EXPECT_EQ(s.CurrentSeason, 3);
  EXPECT_TRUE(w.Autumn.Visible);
  EXPECT_EQ(w.AutumnText.Text.rfind("Player 2\r\nThe Season is Autumn.\r\n", 0), 0u);
}

TEST_F(TurnoverTest, ReportStartsAfreshEachTime) {
  k1.Grain = 0;
  k1.People = 10;
  TurnoverInto(4);  // starves
  k1.Grain = 100;
  TurnoverInto(4);
  // The report is rebuilt on each call, so the earlier starvation line does not carry over.
  EXPECT_EQ(w.WinterText.Text.find("becuase"), std::string::npos);
}

// The battle test and the game-over panel.
struct GameOverCase {
  const char* name;
  int people1, people2;
  int march1, march2;
  int army1, army2;
  int wall1, wall2;
  const char* winner;
};

// gtest calls PrintTo to show a parameter in failure output, so a failing case prints only its
// name.
void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }

// A kingdom starved below zero has a negative army, which any march beats.
TEST_F(TurnoverTest, NegativeArmyIsBeatenByAnIdleMarch) {
  k1.People = -2;
  k1.Grain = k2.Grain = 1000;
  k2.Army = 5;
  k1.ArmyFactor = k2.ArmyFactor = 1;
  TurnoverInto(2);
  // Army is min(people, weapons), so -2 people give an army of -2, and kingdom 2's march of 0
  // beats -2 x 1.
  EXPECT_EQ(k1.Army, -2);
  EXPECT_EQ(w.Winner.Text, "Player 2 Has bested Player 1 on the Field of battle. Player 2 wins!");
}

class GameOverTest : public TurnoverTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverTest, WinnerText) {
  const GameOverCase& c = GetParam();
  // Summer: food and gold change nothing that matters here.
  k1.People = static_cast<int16_t>(c.people1);
  k2.People = static_cast<int16_t>(c.people2);
  k1.Grain = k2.Grain = 1000;
  k1.Weapons = static_cast<int16_t>(c.army1);
  // Kingdom 1's army comes from the turnover as min(people, Weapons). Kingdom 2's Army is set
  // directly, because only player 1's turnover runs.
  k2.Army = static_cast<int16_t>(c.army2);
  k1.ArmyFactor = k2.ArmyFactor = 1;
  k1.MarchStrength = static_cast<int16_t>(c.march1);
  k2.MarchStrength = static_cast<int16_t>(c.march2);
  s.WallFlags(1) = static_cast<int16_t>(c.wall1);
  s.WallFlags(2) = static_cast<int16_t>(c.wall2);
  TurnoverInto(2);
  EXPECT_TRUE(w.GameOver.Visible);
  EXPECT_FALSE(w.Summer.Visible);
  EXPECT_EQ(w.Winner.Text, c.winner);
  // A game over resets march strength, army factor and army bonus to 0 in both kingdoms.
  for (KingdomState* k : {&k1, &k2}) {
    EXPECT_EQ(k->MarchStrength, 0);
    EXPECT_EQ(k->ArmyFactor, 0);
    EXPECT_EQ(k->ArmyBonus, 0);
  }
}

// A march wins when it exceeds the opponent's army times its factor. When both march, player 2's
// text is the one shown, unless player 1's wall withholds it. A -1 wall flag on the defender
// withholds the battle text. The winner then goes by people, and equal people give the deserted
// line.
INSTANTIATE_TEST_SUITE_P(
    Battle, GameOverTest,
    ::testing::Values(
        GameOverCase{"BothDeserted", 0, 0, 0, 0, 5, 5, 0, 0,
                     "Both Kingdoms are deserted. There is no winner!"},
        GameOverCase{"Player2Empty", 3, 0, 0, 0, 5, 5, 0, 0, "Player 1 is the Winner!"},
        GameOverCase{"Player1Empty", 0, 4, 0, 0, 5, 5, 0, 0, "Player 2 is the Winner!"},
        GameOverCase{"Player1Marches", 10, 10, 6, 0, 5, 5, 0, 0,
                     "Player 1 Has bested Player 2 on the Field of battle. Player 1 wins!"},
        GameOverCase{"Player2Marches", 10, 10, 0, 6, 5, 5, 0, 0,
                     "Player 2 Has bested Player 1 on the Field of battle. Player 2 wins!"},
        GameOverCase{"BothMarchesPlayer2Last", 10, 10, 6, 6, 5, 5, 0, 0,
                     "Player 2 Has bested Player 1 on the Field of battle. Player 2 wins!"},
        GameOverCase{"WallWithholdsBattleTextPeopleEqual", 10, 10, 6, 0, 5, 5, 0, -1,
                     "Both Kingdoms are deserted. There is no winner!"},
        GameOverCase{"WallWithholdsBattleTextMorePeople", 12, 10, 6, 0, 5, 5, 0, -1,
                     "Player 1 is the Winner!"},
        GameOverCase{"OwnWallDoesNotWithhold", 10, 10, 6, 0, 5, 5, -1, 0,
                     "Player 1 Has bested Player 2 on the Field of battle. Player 1 wins!"},
        GameOverCase{"BothMarchesOneWalled", 10, 10, 6, 6, 5, 5, -1, 0,
                     "Player 1 Has bested Player 2 on the Field of battle. Player 1 wins!"}),
    [](const ::testing::TestParamInfo<GameOverCase>& c) { return std::string(c.param.name); });

TEST_F(TurnoverTest, MarchEqualToTheArmyDoesNotEndTheGame) {
  k1.Grain = k2.Grain = 1000;
  k1.Weapons = 5;
  k1.People = 10;
  k2.Army = 5;
  k1.ArmyFactor = k2.ArmyFactor = 1;
  k1.MarchStrength = 5;
  TurnoverInto(2);
  EXPECT_FALSE(w.GameOver.Visible);
  // A march of 5 is not greater than 5 x 1, so there is no game over and the march strength is
  // kept.
  EXPECT_EQ(k1.MarchStrength, 5);  // kept from turn to turn
}

TEST_F(TurnoverTest, FactorZeroIsCountedAsOneOnlyForTheBattleText) {
  // After a game over the factors are 0, so any march beats army x 0; the
  // game-over text then counts the army with a factor of 1.
  k1.Grain = k2.Grain = 1000;
  k2.Army = 5;
  k1.ArmyFactor = k2.ArmyFactor = 0;
  k1.MarchStrength = 3;
  TurnoverInto(2);
  EXPECT_TRUE(w.GameOver.Visible);
  // A march of 3 beats 5 x 0 and ends the game. The text, however, compares 3 with 5 x 1, which
  // fails, and with both kingdoms at 10 people it gives the deserted line.
  EXPECT_EQ(w.Winner.Text, "Both Kingdoms are deserted. There is no winner!");
}

TEST_F(TurnoverTest, FiguresSaturateInsteadOfWrapping) {
  k1.People = 32000;
  k1.Newcomers = 2000;
  k1.Grain = 32767;
  k1.Wealth = 32000;
  k1.Weapons = 32767;
  TurnoverInto(3);  // Autumn: grain + 2 x people
  // Figures are capped at the int16_t range. 32000 + 2000 newcomers stops at 32767, and grain and
  // gold, already near the top, stop there too.
  EXPECT_EQ(k1.People, 32767);
  EXPECT_EQ(k1.Grain, 32767);
  EXPECT_EQ(k1.Wealth, 32767);
  EXPECT_NE(w.AutumnText.Text.find("You have 32767 people"), std::string::npos);
  EXPECT_NE(w.AutumnText.Text.find("32767 units of grain"), std::string::npos);

  k1.People = -32768;
  k1.Newcomers = -5;
  k1.Grain = 0;
  TurnoverInto(4);
  // At the bottom, adding -5 newcomers keeps -32768, and the game ends.
  EXPECT_EQ(k1.People, -32768);
  EXPECT_TRUE(w.GameOver.Visible);
}

}  // namespace
}  // namespace qm
