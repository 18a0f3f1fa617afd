// The board scaled to the space it has: even scale, centred, and pointer
// positions read back in twips.
#include <QTest>

#include <gtest/gtest.h>

#include "qt/board_view.h"
#include "support/test_platform.h"

namespace qm::test {
namespace {

class BoardScaleTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  Game game{platform};
  EventBridge bridge{game};
  ViewContext ctx{bridge, {}};
  std::vector<EventArgs> presses;

  void SetUp() override {
    bridge.SetRaise([this](Game&, Control&, EventKind k, EventArgs& a) {
      if (k == EventKind::MouseDown) presses.push_back(a);
      return true;
    });
  }
};

struct SizeCase {
  QSize view;
  double factor;
};

TEST_F(BoardScaleTest, ScalesEvenlyAndCentresTheBoard) {
  BoardView view(game, ctx);
  const QSizeF design = view.DesignPx();
  // Every panel fits: the kingdom board is the largest.
  EXPECT_DOUBLE_EQ(design.width(), 12060 / 15.0);
  EXPECT_DOUBLE_EQ(design.height(), (120 + 9060) / 15.0);
  const SizeCase cases[] = {
      {QSize(1608, 1224), 2.0},  // exactly twice
      {QSize(2000, 1224), 2.0},  // wider: bars left and right
      {QSize(1608, 2000), 2.0},  // taller: bars above and below
      {QSize(804, 612), 1.0},
      {QSize(402, 306), 0.5},    // a small screen still shows all of it
  };
  for (const SizeCase& c : cases) {
    view.resize(c.view);
    view.show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.scale().factor, c.factor) << c.view.width() << "x" << c.view.height();
    QWidget* board = view.mirror().board();
    EXPECT_EQ(board->size(), QSize(qRound(design.width() * c.factor), qRound(design.height() * c.factor)));
    EXPECT_LE(std::abs(board->x() * 2 + board->width() - c.view.width()), 1);
    EXPECT_LE(std::abs(board->y() * 2 + board->height() - c.view.height()), 1);
    // A control and its font follow the scale.
    QWidget* spring = view.mirror().BuildWidgetOf(game.w.Spring);
    EXPECT_EQ(spring->geometry(), QRect(qRound(2040 * c.factor / 15), qRound(1680 * c.factor / 15),
                                        qRound((2040 + 6810) * c.factor / 15) - qRound(2040 * c.factor / 15),
                                        qRound((1680 + 4515) * c.factor / 15) - qRound(1680 * c.factor / 15)));
    EXPECT_EQ(view.mirror().BuildWidgetOf(game.w.Label4)->font().pixelSize(), qRound(18 * 20 * c.factor / 15));
  }
}

TEST_F(BoardScaleTest, PressPositionsComeBackInTwipsInsideTheControl) {
  BoardView view(game, ctx);
  game.w.MainMenu.Visible = false;
  game.w.Kingdom.Visible = true;
  game.w.ChooseK.Visible = true;
  view.resize(QSize(1608 + 200, 1224));  // scale 2, with bars
  view.show();
  view.mirror().Sync();
  QApplication::processEvents();
  QWidget* chooser = view.mirror().WidgetOf(game.w.ChooseK);
  ASSERT_TRUE(chooser->isVisible());
  // At scale 2 a pixel is 7.5 twips.
  QTest::mousePress(chooser, Qt::RightButton, Qt::ShiftModifier, QPoint(536, 100));
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_DOUBLE_EQ(presses[0].X, 4020);
  EXPECT_DOUBLE_EQ(presses[0].Y, 750);
  EXPECT_EQ(presses[0].Button, 2);
  EXPECT_EQ(presses[0].Shift, 1);
  QTest::mouseRelease(chooser, Qt::RightButton, {}, QPoint(536, 100));
}

}  // namespace
}  // namespace qm::test
