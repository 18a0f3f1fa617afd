/*
 * Checks the window as it stands at design time, each test building its own Form so none sees
 * another's changes. It covers the caption and size, which top-level panels start shown and their
 * order in Form1.Children, and that every full name is unique and leads back to its control
 * through Find. It also covers where the figure boxes sit, how card array members are loaded from
 * their templates, and the items and texts the design puts in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "support/test_platform.h"

namespace qm {
namespace {

TEST(FormDesignTest, OnlyTheMainMenuIsUpAtStart) {
  Form w;
  EXPECT_EQ(w.Form1.Text, "Quillmere");
  EXPECT_EQ(w.Form1.Width, 11850);
  EXPECT_EQ(w.Form1.Height, 7845);
  for (Control* c : w.Form1.Children) {
    if (c->Design.kind == ControlKind::Menu) continue;
    // One comparison checks both ways: MainMenu must be visible and every other non-menu child
    // hidden.
    EXPECT_EQ(c->Visible, c == &w.MainMenu) << c->Name;
  }
}

TEST(FormDesignTest, TopLevelStackingOrder) {
  Form w;
  std::vector<std::string> names;
  for (Control* c : w.Form1.Children)
    if (c->Design.kind != ControlKind::Menu) names.push_back(c->Name);
  // The list is compared whole, so a panel added, dropped or moved in Children fails the test.
  const std::vector<std::string> expected = {
      "stest",   "TradingPost", "GameOver", "WindMsgP", "WindMsg", "SpellBox",
      "Spelltest", "Command1",  "SpyReport", "Autumn",  "Summer",  "Winter",
      "Spring",  "MainMenu",    "Deal1",    "Kingdom",  "Deal2"};
  EXPECT_EQ(names, expected);
}

TEST(FormDesignTest, NamesAreUniqueAndFindable) {
  Form w;
  std::set<std::string> seen;
  for (Control* c : w.All()) {
    // insert reports false in .second for a name already seen; FullName carries the index for
    // array members, as Card[17] shows below.
    EXPECT_TRUE(seen.insert(c->FullName()).second) << c->FullName();
    EXPECT_EQ(w.Find(c->Name, c->Index), c) << c->FullName();
  }
  EXPECT_EQ(w.Find("NoSuchControl"), nullptr);
  // Index 1 of Card does not exist until it is loaded, so Find gives null rather than the
  // template.
  EXPECT_EQ(w.Find("Card", 1), nullptr);  // not loaded yet
}

TEST(FormDesignTest, ControlsShownByTheirPanelAreVisibleInside) {
  Form w;
  // These carry their own Visible flag set even where the panel holding them starts hidden.
  for (Control* c : {&w.SpringText, &w.Command5, &w.Label4, &w.Winner, &w.Command2, &w.SpyBook,
                     &w.SpyList, &w.SpellBook1List, &w.TradeDone, &w.gtop, &w.TradePeople,
                     &w.txtPlayer1Grain, &w.player1March, &w.Player2march})
    EXPECT_TRUE(c->Visible) << c->Name;
  for (Control* c : {&w.ptog, &w.CastSpell, &w.Recast1, &w.player1SpellBook, &w.Spy1Done,
                     &w.Spy1Continue, &w.Spy2Done, &w.EndTurn, &w.ChooseK, &w.SpellContinue,
                     &w.SpellEarthTideEffect, &w.Text1, &w.Card[0]})
    EXPECT_FALSE(c->Visible) << c->Name;
}

TEST(FormDesignTest, FigureBoxesSitInTheCrossedFrames) {
  Form w;
  // The names cross: player 1's boxes sit in Player2Factors and player 2's boxes in
  // Player1Factors.
  EXPECT_EQ(w.txtPlayer1Grain.Parent, &w.Player2Factors);
  EXPECT_EQ(w.txtPlayer2People.Parent, &w.Player1Factors);
  EXPECT_EQ(w.Player2Factors.Left, 120);
  EXPECT_EQ(w.Player2Factors.Top, 4800);
  // From top to bottom the boxes are grain, wealth, weapons, army and people, with gaps of 600 and
  // 720 in turn.
  const double tops[] = {120, 720, 1440, 2040, 2760};
  const Control* boxes[] = {&w.txtPlayer1Grain, &w.txtPlayer1Wealth, &w.txtPlayer1Weapons,
                            &w.txtPlayer1Army, &w.txtPlayer1People};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(boxes[i]->Top, tops[i]);
    EXPECT_EQ(boxes[i]->Left, 840);
    EXPECT_EQ(boxes[i]->Design.font, 18);
  }
}

TEST(FormDesignTest, CardArraysLoadFromTheirTemplates) {
  Form w;
  // Load creates member 17 with Deal1 as its parent, the position and size checked below, and
  // hidden until shown.
  Control& c = w.Card.Load(17);
  EXPECT_EQ(c.FullName(), "Card[17]");
  EXPECT_EQ(c.Parent, &w.Deal1);
  EXPECT_EQ(c.Left, 10200);
  EXPECT_EQ(c.Top, 480);
  EXPECT_EQ(c.Width, 1230);
  EXPECT_EQ(c.Height, 1950);
  EXPECT_FALSE(c.Visible);
  EXPECT_EQ(w.Card2.Load(3).Top, 360);
  // A second Load of an index already loaded throws logic_error; indexing one never loaded throws
  // out_of_range.
  EXPECT_THROW(w.Card.Load(17), std::logic_error);
  EXPECT_THROW(w.Card[18], std::out_of_range);
  EXPECT_EQ(w.Find("Card", 17), &c);
  // The cards lie below the deal panel's buttons and above the spell book.
  auto& kids = w.Deal1.Children;
  // pos gives a child's index in Deal1.Children; the loaded card is placed between CastSpell and
  // player1SpellBook.
  auto pos = [&](Control* x) { return std::find(kids.begin(), kids.end(), x) - kids.begin(); };
  EXPECT_LT(pos(&w.CastSpell), pos(&c));
  EXPECT_LT(pos(&c), pos(&w.player1SpellBook));
}

// Only loaded members exist: the template, and what was loaded, with gaps;
// every index below, between or past them throws when looked up.
TEST(FormDesignTest, CardArrayMembersExistOnlyWhereLoaded) {
  Form w;
  w.Card.Load(3);
  w.Card.Load(5);
  const struct {
    int index;
    bool exists;
  } cases[] = {{0, true},   {3, true},  {5, true},  {1, false},      {4, false},
               {6, false},  {-1, false}, {-5, false}, {INT_MIN, false}, {INT_MAX, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(w.Card.Exists(c.index), c.exists) << c.index;
    if (c.exists)
      EXPECT_NO_THROW(w.Card[c.index]) << c.index;
    else
      EXPECT_THROW(w.Card[c.index], std::out_of_range) << c.index;
  }
}

TEST(FormDesignTest, SpellTestCombosHoldTheirItems) {
  Form w;
  EXPECT_EQ(w.Combo1.Items.size(), 11u);
  EXPECT_EQ(w.Combo2.Items.size(), 19u);
  EXPECT_EQ(w.Combo3.Items.size(), 29u);
  EXPECT_EQ(w.Combo3.Items[18], "Metal supports Water");
  EXPECT_EQ(w.TestSpell.Text, "Text2");
  EXPECT_EQ(w.Label9.Text.back(), ' ');
}

TEST(FormDesignTest, InstructionsNameTheGameAndItsSections) {
  Form w;
  const std::string& t = w.Text1.Text;
  // rfind from position 0 can only match at the start, so this checks that the text begins with
  // these two lines, each ending in CR LF.
  EXPECT_EQ(t.rfind("Quillmere\r\nInstructions\r\n", 0), 0u);
  // Each phrase must appear somewhere in the text exactly as written, including its trailing
  // spaces and line breaks.
  for (const char* s : {"There are four seasons.", "Be careful not to overlap spell chains.",
                        "When you are done click the Cast button.", "The Kingdoms Screen",
                        "Resource Management \r\n", "You can trade items by clicking the arrows. ",
                        "Winning the Game \r\n",
                        "You win when the other kingdom has no more people, or you army beats "
                        "their army."})
    EXPECT_NE(t.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace qm
