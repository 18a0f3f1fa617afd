/*
 * Drives the spell-test panel of a started game by raising clicks on its controls. Spelltest opens
 * the panel, TestSpell is filled directly or from the three combos, and Command4 casts the named
 * spell. The tests then read the window flags, both cast lists, the spell queue and both kingdoms
 * to see what the cast left behind. Queued platform actions answer each wait the cast makes.
 */
#include "spells/spell_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events.h"
#include "support/spell_waits.h"

namespace qm {
namespace {

// SetUp shows Command1 and Spelltest so their clicks can be raised. Click fails the test, naming
// the control, whenever Raise reports the event was not handled.
struct SpellTestPanelTest : test::GameFixture, ::testing::Test {
  void SetUp() override {
    StartUp(game);
    w.Command1.Visible = true;
    w.Spelltest.Visible = true;
  }
  void Click(Control& c) { ASSERT_TRUE(Raise(game, c, EventKind::Click)) << c.Name; }
  // Spelltest must be clicked before TestSpell is written, because opening the panel resets
  // TestSpell to "Text2" and would wipe the spell name.
  void CastTest(const std::string& spell) {
    Click(w.Spelltest);
    w.TestSpell.Text = spell;
    Click(w.Command4);
  }
};

TEST_F(SpellTestPanelTest, SpellTestOpensThePanelAndEmptiesTheSpellNames) {
  // All twenty rows of both lists are filled, so every row can be checked for a blanked name and a
  // kept order key.
  for (int r = 1; r <= 20; ++r) {
    s.CastList1(r) = {"Gale", "05"};
    s.CastList2(r) = {"Tornado", -1};
  }
  Click(w.Spelltest);
  EXPECT_FALSE(w.MainMenu.Visible);
  EXPECT_FALSE(w.Command1.Visible);
  EXPECT_FALSE(w.Spelltest.Visible);
  EXPECT_TRUE(w.stest.Visible);
  EXPECT_EQ(w.TestSpell.Text, "Text2");
  for (int r = 1; r <= 20; ++r) {
    EXPECT_TRUE(s.CastList1(r).Name.IsBlank()) << r;
    EXPECT_TRUE(s.CastList2(r).Name.IsBlank()) << r;
    EXPECT_EQ(s.CastList1(r).OrderKey.Text(), "05");  // only the names go
  }
}

TEST_F(SpellTestPanelTest, ChoosingOrTypingInAComboCopiesItsText) {
  Click(w.Spelltest);
  for (Control* combo : {&w.Combo1, &w.Combo2, &w.Combo3}) {
    for (EventKind kind : {EventKind::Change, EventKind::Click}) {
      // Each event kind writes different text, so a combo that copied on only one of the two
      // events leaves a stale value and fails.
      combo->Text = combo->Name + (kind == EventKind::Change ? " typed" : " chosen");
      ASSERT_TRUE(Raise(game, *combo, kind));
      EXPECT_EQ(w.TestSpell.Text, combo->Text);
    }
  }
}

TEST_F(SpellTestPanelTest, RichEarthBeforeAnyGameIsCastByPlayerOneThenPlayerTwo) {
  std::vector<std::string> captions;
  // One queued action per announcement: each records the caption and clicks continue, so two
  // announcements are answered in turn.
  for (int i = 0; i < 2; ++i)
    platform.Actions.push_back([&] {
      captions.push_back(w.SpellName.Text);
      test::ClickContinue(game);
    });
  CastTest("Rich Earth");
  EXPECT_EQ(captions, (std::vector<std::string>{"Player1 casts \r\nRich Earth",
                                                "Player2 casts \r\nRich Earth"}));
  EXPECT_EQ(s.SpellQueue(2).CasterCode.Num(), 2);
  EXPECT_FALSE(w.stest.Visible);
  EXPECT_TRUE(w.Kingdom.Visible);
  EXPECT_TRUE(w.EndTurn.Visible);
  for (const KingdomState* k : {&s.KingdomState1, &s.KingdomState2}) {
    EXPECT_EQ(k->Grain, 103);
    EXPECT_EQ(k->People, 100);
    EXPECT_EQ(k->Weapons, 100);
    EXPECT_EQ(k->Wealth, 100);
    EXPECT_EQ(k->Army, 100);
  }
  // The grain box shows ten times the stored figure: 103 becomes "1030".
  EXPECT_EQ(w.txtPlayer2Grain.Text, "1030");
}

TEST_F(SpellTestPanelTest, OnlyTheFiveFiguresAreSetAndOnlyTheNamedSpellIsCast) {
  s.GameMode = 1;
  for (int r = 2; r <= 20; ++r) {
    s.CastList1(r) = {"Torches", "01"};
    s.CastList2(r) = {"Weeds", "04"};
  }
  // Odd starting figures show what the cast resets. Afterwards People and Army read 100, while
  // Newcomers and MarchStrength keep 3 and 7.
  s.KingdomState1 = KingdomState{.Army = 3, .ArmyFactor = 2, .People = -5, .Newcomers = 3,
                                 .MarchStrength = 7};
  s.KingdomState2.Newcomers = 4;
  w.txtPlayer1People.Text = "stale";
  Click(w.Spelltest);
  w.TestSpell.Text = "Metal cuts wood";
  Click(w.Command4);
  // Nothing to cast: End Turn at once, and the figures were never refreshed
  // (the spell test does not give the kingdom screen the focus).
  EXPECT_TRUE(w.EndTurn.Visible);
  EXPECT_FALSE(w.SpellBox.Visible);
  EXPECT_EQ(s.QueuePos, 3);
  EXPECT_EQ(w.txtPlayer1People.Text, "stale");
  EXPECT_TRUE(s.SpellQueue(3).Name.IsBlank());
  EXPECT_EQ(s.SpellQueue(2).CasterCode.Num(), 3);
  const KingdomState& k1 = s.KingdomState1;
  EXPECT_EQ(k1.People, 100);
  EXPECT_EQ(k1.Army, 100);
  EXPECT_EQ(k1.Newcomers, 3);
  EXPECT_EQ(k1.MarchStrength, 7);
  EXPECT_EQ(s.KingdomState2.Newcomers, 4);
}

}  // namespace
}  // namespace qm
