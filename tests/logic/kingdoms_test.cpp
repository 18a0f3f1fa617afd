/*
 * Tests new-game setup and the Cell value the game's tables hold. InitKingdoms resets the season
 * and each kingdom's resources but keeps ArmyFactor, ArmyBonus, walls, spy levels, mode, turn and
 * cast lists. Command1Click starts a one-player game at player 1's spring report. A Cell holds
 * either a number or a text: Num reads a text's leading number, SameAs tells the two kinds apart
 * even at equal values, and SetText, SetNum and EmptyText leave a cell exactly as a freshly built
 * one would be.
 */
#include <gtest/gtest.h>

#include "game/events.h"
#include "game/shell.h"
#include "support/test_platform.h"

namespace qm {
namespace {

struct NewGameTest : test::GameFixture, ::testing::Test {};

TEST_F(NewGameTest, InitKingdomsResetsOnlySeasonAndResources) {
  s.CurrentSeason = 3;
  s.WallFlags(1) = -1;
  s.SpyLevel1 = 3;
  s.SpyLevel2 = 2;
  s.GameMode = 0;
  s.Player2Turn = -1;
  s.CastList1(4).Name = "Gale";
  // Army, ArmyFactor and ArmyBonus come first, so each kingdom gets army 7, factor 0, bonus 9 and
  // nonzero figures after them.
  for (KingdomState* k : {&s.KingdomState1, &s.KingdomState2}) {
    *k = KingdomState{7, 0, 9, 1, 2, 3, 4, 5, 6};
  }
  InitKingdoms(s);
  EXPECT_EQ(s.CurrentSeason, 0);
  for (const KingdomState* k : {&s.KingdomState1, &s.KingdomState2}) {
    EXPECT_EQ(k->Army, 0);
    EXPECT_EQ(k->People, 10);
    EXPECT_EQ(k->Weapons, 1);
    EXPECT_EQ(k->Grain, 20);
    EXPECT_EQ(k->Newcomers, 0);
    EXPECT_EQ(k->Wealth, 10);
    EXPECT_EQ(k->MarchStrength, 0);
    EXPECT_EQ(k->ArmyFactor, 0);  // carried over from the game over
    EXPECT_EQ(k->ArmyBonus, 9);
  }
  EXPECT_EQ(s.WallFlags(1), -1);
  EXPECT_EQ(s.SpyLevel1, 3);
  EXPECT_EQ(s.SpyLevel2, 2);
  EXPECT_EQ(s.GameMode, 0);
  EXPECT_EQ(s.Player2Turn, -1);
  EXPECT_EQ(s.CastList1(4).Name.Text(), "Gale");
}

TEST_F(NewGameTest, Players1StartsWithPlayerOnesSpringReportInOnePlayerMode) {
  StartUp(game);
  IntroFSCommand(game, "clicked");
  s.Player2Turn = -1;  // a game that ended during player 2's part
  s.CurrentSeason = 3;
  // The Player2Turn of -1 and season 3 left from an ended game are reset to 0 and 1.
  Command1Click(game);
  EXPECT_EQ(s.GameMode, 1);
  EXPECT_EQ(s.Player2Turn, 0);
  EXPECT_EQ(s.CurrentSeason, 1);
  EXPECT_TRUE(w.Spring.Visible);
  EXPECT_FALSE(w.MainMenu.Visible);
  EXPECT_FALSE(w.Command1.Visible);
  EXPECT_FALSE(w.Spelltest.Visible);
  // This is a starts-with test: the spring text must open with "Player 1" and a CR LF.
  EXPECT_EQ(w.SpringText.Text.rfind("Player 1\r\n", 0), 0u);
}

TEST_F(NewGameTest, EmptyCellsReadAsZeroAndBlank) {
  EXPECT_TRUE(s.Hand1(12).IsBlank());
  EXPECT_EQ(s.Hand1(12).Num(), 0);
  EXPECT_TRUE(s.Chains2(12, 12) == "");
  EXPECT_TRUE(s.SpellQueue(80).CasterCode == "");
  // Hand1 rows run from 1 to 12; 0 and 13 are out of range.
  EXPECT_THROW(s.Hand1(0), std::out_of_range);
  EXPECT_THROW(s.Hand1(13), std::out_of_range);
}

TEST(CellTest, NumericValueOfTextIsItsLeadingNumber) {
  struct Case { Cell cell; int num; std::string text; };
  // Leading spaces are skipped and whatever follows the number is ignored, so " 7x" reads 7 and
  // "Gale" reads 0, while "05" keeps its text.
  const Case cases[] = {
      {Cell(), 0, ""},        {Cell(-1), -1, "-1"},  {Cell("05"), 5, "05"},
      {Cell("00"), 0, "00"},  {Cell("10"), 10, "10"}, {Cell("Gale"), 0, "Gale"},
      {Cell(" 7x"), 7, " 7x"}, {Cell(""), 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cell.Num(), c.num) << c.text;
    EXPECT_EQ(c.cell.Text(), c.text);
  }
  // A default cell matches the empty text, but a number never matches a text: 0 does not match an
  // empty cell, nor 1 the text "1".
  EXPECT_TRUE(Cell().SameAs(Cell("")));
  EXPECT_FALSE(Cell(0).SameAs(Cell()));
  EXPECT_FALSE(Cell(1).SameAs(Cell("1")));
}

// A text written into a cell that held anything reads as that text's own cell.
TEST(CellTest, TextWrittenInPlaceIsTheCellOfThatText) {
  // The old values include numbers, texts and a 40-character text, so leftovers from a longer text
  // would show.
  const Cell before[] = {Cell(), Cell(7), Cell(""), Cell("Gale"), Cell(std::string(40, 'x'))};
  const char* texts[] = {"", "05", "Flash Flood", "-1", "Create Moats and Wetlands"};
  for (const Cell& was : before)
    for (const char* text : texts) {
      Cell c = was;
      c.SetText(text);
      const Cell want(text);
      EXPECT_EQ(c.kind(), want.kind()) << text;
      EXPECT_EQ(c.Num(), want.Num()) << text;
      EXPECT_EQ(c.Text(), want.Text()) << text;
      EXPECT_TRUE(c.SameAs(want)) << text;
    }
}

// A number written into a cell that held anything reads as that number's own cell.
TEST(CellTest, NumberWrittenInPlaceIsTheCellOfThatNumber) {
  const Cell before[] = {Cell(), Cell(7), Cell(""), Cell("Gale"), Cell(std::string(40, 'x'))};
  for (const Cell& was : before)
    for (int n : {0, 3, -1, -32768, 1'000'000}) {
      Cell c = was;
      c.SetNum(n);
      const Cell want(n);
      EXPECT_EQ(c.kind(), want.kind()) << n;
      EXPECT_EQ(c.Num(), n);
      EXPECT_EQ(c.Text(), want.Text());
      EXPECT_TRUE(c.SameAs(want)) << was.Text() << " then " << n;
    }
}

// Emptying a row's cell leaves the cell Cell("") would be, whatever it held.
TEST(CellTest, EmptiedRowCellIsTheEmptyText) {
  const Cell before[] = {Cell(),   Cell(0),    Cell(7),
                         Cell(""), Cell("00"), Cell(std::string(40, 'x'))};
  const Cell want("");
  // Number, text and empty cells alike all become the empty text, with Num 0.
  for (const Cell& was : before) {
    Cell c = was;
    EmptyText(c);
    EXPECT_EQ(c.kind(), want.kind()) << was.Text();
    EXPECT_EQ(c.Num(), 0) << was.Text();
    EXPECT_EQ(c.Text(), "") << was.Text();
    EXPECT_TRUE(c.SameAs(want)) << was.Text();
  }
}

}  // namespace
}  // namespace qm
