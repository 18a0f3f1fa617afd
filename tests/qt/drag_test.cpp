// Dragging a card: the drop goes to the control under the pointer, with the
// dragged card as its source.
#include <vector>

#include "window_fixture.h"

namespace qm::test {
namespace {

struct Seen {
  Control* target;
  EventKind kind;
  EventArgs args;
};

class DragTest : public WindowTest {
 protected:
  std::vector<Seen> events;

  void SetUp() override {
    // Watch every event; a press on a card starts its drag, as the game's
    // press handler does for a card in the hand.
    window.bridge().SetRaise([this](Game& g, Control& c, EventKind k, EventArgs& a) {
      events.push_back({&c, k, a});
      if (k == EventKind::MouseDown && g.w.ArrayOf(c) != nullptr) BeginDrag(g, c);
      return true;
    });
    Open();
    w.MainMenu.Visible = false;
    w.Deal1.Visible = true;
    w.player1SpellBook.Visible = true;
    Place(w.Card[5], 0, 0);
    Place(w.Card[9], 1500, 0);
    window.SyncAll();
    events.clear();
  }

  void Place(Control& card, double left, double top) {
    card.Left = left;
    card.Top = top;
    card.Visible = true;
  }

  // Presses inside `from` at `grab`, releases at `drop` inside `over`.
  void Drag(Control& from, QPoint grab, Control& over, QPoint drop) {
    QWidget* source = WidgetOf(from);
    QWidget* target = WidgetOf(over);
    QTest::mousePress(source, Qt::LeftButton, {}, grab);
    QTest::mouseMove(target, drop);
    QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
  }

  const Seen* Drop() const {
    for (const Seen& e : events)
      if (e.kind == EventKind::DragDrop) return &e;
    return nullptr;
  }
};

TEST_F(DragTest, CardDroppedOnAnotherCardDropsOnThatCard) {
  Drag(w.Card[5], {20, 30}, w.Card[9], {40, 50});
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().target, &w.Card[5]);
  EXPECT_EQ(events.front().kind, EventKind::MouseDown);
  const Seen* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->target, &w.Card[9]);
  EXPECT_EQ(drop->args.Source, &w.Card[5]);
  EXPECT_EQ(game.Dragging, nullptr);
  // No click for a press that became a drag.
  for (const Seen& e : events) EXPECT_NE(e.kind, EventKind::Click);
}

// The card laid down lies on the card it was dropped on, under the buttons.
TEST_F(DragTest, DroppedCardLiesOnTopOfTheOtherCardsButUnderTheButtons) {
  w.CastSpell.Visible = true;
  window.SyncAll();
  auto stackIndex = [&](Control& c) { return WidgetOf(w.Deal1)->children().indexOf(WidgetOf(c)); };
  ASSERT_LT(stackIndex(w.Card[5]), stackIndex(w.Card[9]));
  Drag(w.Card[5], {20, 30}, w.Card[9], {40, 50});
  EXPECT_GT(stackIndex(w.Card[5]), stackIndex(w.Card[9]));
  EXPECT_LT(stackIndex(w.Card[5]), stackIndex(w.CastSpell));
  EXPECT_LT(stackIndex(w.Card[5]), stackIndex(w.Recast1));
  // A button first shown after the drop (made then) leaves the cards as laid.
  EXPECT_GT(stackIndex(w.Card[5]), stackIndex(w.Card[9]));
}

TEST_F(DragTest, CardReleasedOverItselfDropsOnItself) {
  Drag(w.Card[5], {20, 30}, w.Card[5], {25, 35});
  const Seen* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->target, &w.Card[5]);
  EXPECT_EQ(drop->args.Source, &w.Card[5]);
}

TEST_F(DragTest, DropOnTheBarePanelGivesThePanelsTwips) {
  const Scale s = window.mirror().scale();
  const QPoint at(s.Px(6000), s.Px(3000));
  Drag(w.Card[5], {10, 10}, w.Deal1, at);
  const Seen* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->target, &w.Deal1);
  EXPECT_EQ(drop->args.Source, &w.Card[5]);
  EXPECT_NEAR(drop->args.X, 6000, 15 / s.factor);
  EXPECT_NEAR(drop->args.Y, 3000, 15 / s.factor);
}

TEST_F(DragTest, DropOutsideEveryPanelGoesToTheWindowInItsOwnTwips) {
  // The strip above the deal panel (the panel starts 120 twips down).
  const Scale s = window.mirror().scale();
  const QPoint at(s.Px(5000), s.Px(50));
  Drag(w.Card[5], {10, 10}, w.Form1, at);
  const Seen* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->target, &w.Form1);
  EXPECT_NEAR(drop->args.X, 5000, 15 / s.factor);
  EXPECT_NEAR(drop->args.Y, 50, 15 / s.factor);
}

TEST_F(DragTest, ADropInTheBarsBesideTheBoardIsNoDrop) {
  // A wide screen: bars left and right of the board.
  QWidget* view = &window.board();
  view->resize(view->height() * 2, view->height());
  const QWidget* board = window.mirror().board();
  ASSERT_GT(board->x(), 4);
  for (const QPoint at : {QPoint(board->x() / 2, board->height() / 2),
                          QPoint(board->geometry().right() + (view->width() - board->geometry().right()) / 2, 40)}) {
    events.clear();
    QTest::mousePress(WidgetOf(w.Card[5]), Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(view, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    EXPECT_EQ(Drop(), nullptr) << at.x();
    EXPECT_FALSE(window.drag().Active());
    EXPECT_EQ(game.Dragging, nullptr);
  }
  EXPECT_EQ(w.Card[5].Left, 0);
  EXPECT_EQ(w.Card[5].Top, 0);
}

TEST_F(DragTest, DropOnTheSpellBookGoesToTheBookNotThePanel) {
  // Its top left corner, off its list; the book reaches past the panel's edge.
  Drag(w.Card[5], {10, 10}, w.player1SpellBook, {12, 12});
  const Seen* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->target, &w.player1SpellBook);
}

TEST_F(DragTest, APressThatStartsADragEndsWithTheRelease) {
  QWidget* source = WidgetOf(w.Card[5]);
  QTest::mousePress(source, Qt::LeftButton, {}, {20, 30});
  EXPECT_TRUE(window.drag().Active());
  EXPECT_EQ(game.Dragging, &w.Card[5]);
  QTest::mouseRelease(source, Qt::LeftButton, {}, {20, 30});
  EXPECT_FALSE(window.drag().Active());
  EXPECT_EQ(game.Dragging, nullptr);
}

}  // namespace
}  // namespace qm::test
