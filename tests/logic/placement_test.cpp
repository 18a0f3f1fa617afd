/*
 * Drives card drag-and-drop through the same event path the window uses, then checks where cards
 * land and how each player's chains are rebuilt. Each test lays cards with the CardLayout helpers,
 * sets the grab point, raises DragDrop on a target and reads back positions and ChainCards. A card
 * target snaps the dropped card to a fixed offset from itself. Panel and window targets place it
 * by the grab point, and which player's chains get rebuilt depends on the target.
 */
#include "cards/placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/events.h"
#include "support/card_layout.h"

namespace qm {
namespace {

struct PlacementTest : test::CardLayout, ::testing::Test {
  // Drops `dragged` on `target` the way the window reports it.
  void Drop(Control& target, Control& dragged, double x, double y) {
    EventArgs a;
    a.Source = &dragged;
    a.X = x;
    a.Y = y;
    // Raise returns false when the target has no DragDrop handler. ASSERT_TRUE inside a helper
    // only returns from the helper, so the calling test keeps running.
    ASSERT_TRUE(Raise(game, target, EventKind::DragDrop, a)) << target.FullName();
  }
  // Stores where inside the card it was grabbed; panel drops subtract this from the release point.
  void Grab(float x, float y) {
    s.GrabX = x;
    s.GrabY = y;
  }
};

TEST_F(PlacementTest, DropOnACardSnapsBelowRightOfItWhereverReleased) {
  struct Case { int player; double x, y; float grabX, grabY; };
  const Case cases[] = {{1, 10, 10, 0, 0}, {1, 1200, 1900, 600, 900}, {2, 600, 0, 1229, 1949}};
  for (const Case& c : cases) {
    Lay(c.player, 9, 3000, 2400);
    Lay(c.player, 41, 0, 0);
    Grab(c.grabX, c.grabY);
    Drop(CardControl(c.player, 9), CardControl(c.player, 41), c.x, c.y);
    // The dropped card lands 800 right of and 500 below card 9 (3000+800, 2400+500) in every case,
    // whatever the release point, grab point or player.
    EXPECT_EQ(CardControl(c.player, 41).Left, 3800);
    EXPECT_EQ(CardControl(c.player, 41).Top, 2900);
    EXPECT_EQ(CardControl(c.player, 9).Left, 3000);
    EXPECT_EQ(CardControl(c.player, 9).Top, 2400);
    EXPECT_EQ(ChainCards(c.player, 1), (std::vector<int>{9, 41})) << c.player;
  }
}

TEST_F(PlacementTest, StaircaseOfDropsMakesOneChain) {
  const int cards[] = {2, 8, 25, 31};
  for (int i = 0; i < 4; ++i) Lay(1, cards[i], i * 1500, 0);
  Drop(w.Card[2], w.Card[8], 0, 0);
  Drop(w.Card[8], w.Card[25], 0, 0);
  Drop(w.Card[25], w.Card[31], 0, 0);
  EXPECT_EQ(ChainCards(1, 1), (std::vector<int>{2, 8, 25, 31}));
  // Cards start 1500 apart. Each drop puts the next card 800 right and 500 down from the last, so
  // card 31 ends three steps from card 2 at 0,0: 2400, 1500.
  EXPECT_EQ(w.Card[31].Left, 2400);
  EXPECT_EQ(w.Card[31].Top, 1500);
}

TEST_F(PlacementTest, DropOnItselfMovesNothingButRebuilds) {
  Lay(1, 5, 0, 0);
  Lay(1, 7, 700, 400);
  Lay(2, 5, 100, 100);
  Lay(2, 7, 5000, 5000);
  auto expectNothingMoved = [&] {
    EXPECT_EQ(w.Card[5].Left, 0);
    EXPECT_EQ(w.Card[5].Top, 0);
    EXPECT_EQ(w.Card[7].Left, 700);
    EXPECT_EQ(w.Card2[5].Left, 100);
    EXPECT_EQ(w.Card2[7].Top, 5000);
  };
  Drop(w.Card[5], w.Card[5], 300, 300);
  expectNothingMoved();
  // Card 7 sits at 700,400 rather than the exact 800,500 offset, yet the rebuild still chains it
  // after card 5. Only player 1's chains are rebuilt.
  EXPECT_EQ(ChainCards(1, 1), (std::vector<int>{5, 7}));
  EXPECT_TRUE(s.Chains2(1, 1).IsBlank());

  Drop(w.Card2[7], w.Card2[7], 300, 300);
  expectNothingMoved();
  // Player 2's cards lie far apart, so the rebuild gives two chains of one card each.
  EXPECT_EQ(ChainCards(2, 1), (std::vector<int>{5}));
  EXPECT_EQ(ChainCards(2, 2), (std::vector<int>{7}));
}

TEST_F(PlacementTest, DropOnThePanelKeepsTheGrabPoint) {
  struct Case { double x, y; float grabX, grabY; double left, top; };
  const Case cases[] = {
      {5000, 3000, 100, 200, 4900, 2800},
      {50, 20, 600, 900, -550, -880},  // partly off the panel
      {0, 0, 0, 0, 0, 0},
  };
  for (int player : {1, 2}) {
    for (const Case& c : cases) {
      Lay(player, 12, 8000, 8000);
      Grab(c.grabX, c.grabY);
      Drop(player == 1 ? w.Deal1 : w.Deal2, CardControl(player, 12), c.x, c.y);
      // Position is release point minus grab point, with no clamp to the panel: 5000-100, 3000-200
      // gives 4900,2800, and 50-600, 20-900 gives -550,-880.
      EXPECT_EQ(CardControl(player, 12).Left, c.left);
      EXPECT_EQ(CardControl(player, 12).Top, c.top);
    }
  }
}

TEST_F(PlacementTest, PanelDropRebuildsThatPlayersChains) {
  Lay(2, 12, 0, 0);
  Lay(2, 20, 5000, 5000);
  Grab(0, 0);
  Drop(w.Deal2, w.Card2[20], 800, 500);
  EXPECT_EQ(ChainCards(2, 1), (std::vector<int>{12, 20}));
  // Only the dropping player's chains are rebuilt; player 1's stay blank.
  EXPECT_TRUE(s.Chains1(1, 1).IsBlank());
}

TEST_F(PlacementTest, WindowDropRebuildsPlayerOnesChainsWhoeverDropped) {
  // Both players' layouts changed since their last rebuild.
  Lay(1, 3, 0, 0);
  Lay(1, 4, 5000, 0);
  Lay(2, 3, 0, 0);
  Lay(2, 4, 5000, 0);
  FindChains1(game);
  FindChains2(game);
  w.Card[4].Left = 800;
  w.Card[4].Top = 500;
  Grab(100, 100);
  // The window drop places player 2's card at 900-100, 600-100 but rebuilds player 1's chains. In
  // player 1's layout, card 4 was already moved to 800,500 beside card 3.
  Drop(w.Form1, w.Card2[4], 900, 600);
  EXPECT_EQ(w.Card2[4].Left, 800);
  EXPECT_EQ(w.Card2[4].Top, 500);
  EXPECT_EQ(ChainCards(1, 1), (std::vector<int>{3, 4}));
  // Player 2's card lies on card 3 now, but its chains wait for its own rebuild.
  EXPECT_EQ(ChainCards(2, 1), (std::vector<int>{3}));
  FindChains2(game);
  EXPECT_EQ(ChainCards(2, 1), (std::vector<int>{3, 4}));
}

TEST_F(PlacementTest, OtherControlsOfThePanelTakeNoDrops) {
  for (Control* c : {&w.CastSpell, &w.Recast1, &w.CastSpell2, &w.player1SpellBook, &w.SpellBook1List})
    EXPECT_EQ(FindHandler(*c, EventKind::DragDrop), nullptr) << c->Name;
}

TEST_F(PlacementTest, DropFillsTheSpellBook) {
  s.CurrentSeason = 2;
  Lay(1, 2, 0, 0);
  Lay(1, 8, 3000, 0);
  Drop(w.Card[2], w.Card[8], 0, 0);
  // Once cards 2 and 8 are chained in season 2, the rebuild after the drop also refills player 1's
  // spell book list.
  EXPECT_EQ(w.SpellBook1List.Items, (std::vector<std::string>{"Thunder Storm", "Spell Power"}));
}

}  // namespace
}  // namespace qm
