// The kingdom chooser in the real window: a press left of the signpost
// chooses player 1's kingdom, anywhere else player 2's, wherever on the
// chooser it lands, its prompt included.
#include <QLabel>

#include <vector>

#include "qt/movie_player.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

constexpr double kSignpostTwips = 4020;

TEST_F(WindowTest, APressEitherSideOfTheSignpostChoosesThatKingdom) {
  OpenSpellTest(QStringLiteral("Thunder Storm"));  // each side casts one
  const double perTwip = window.mirror().scale().PxPerTwip();
  // The last pixel left of the post, on the prompt; the first at the post,
  // low on the picture.
  const int left = static_cast<int>(std::ceil(kSignpostTwips * perTwip)) - 1;
  const int right = static_cast<int>(std::ceil(kSignpostTwips * perTwip));
  ASSERT_LT(left / perTwip, kSignpostTwips);
  ASSERT_GE(right / perTwip, kSignpostTwips);
  const std::vector<QPoint> presses = {QPoint(left, qRound(1200 * perTwip)), QPoint(right, qRound(5000 * perTwip))};

  size_t pressed = 0;
  std::vector<double> struckAt;  // where each lightning movie played
  std::vector<std::string> prompts;
  WhileWaiting([&] {
    QWidget* chooser = WidgetOf(w.ChooseK);
    if (chooser->isVisible() && game.s.ChosenKingdom == -1 && pressed < presses.size()) {
      auto* prompt = WidgetOf<QLabel>(w.lblSpellName);
      prompts.push_back(prompt->text().toStdString());
      // The whole prompt shows on one line, in its 24-point bold, within
      // the chooser.
      EXPECT_EQ(prompt->font().pixelSize(), qRound(window.mirror().scale().FontPx(24)));
      EXPECT_TRUE(prompt->font().bold());
      EXPECT_GE(prompt->width(), prompt->fontMetrics().horizontalAdvance(prompt->text()));
      EXPECT_TRUE(chooser->rect().contains(prompt->geometry()));
      // A real press, through the window: whatever lies on the chooser at
      // that point lets it through to the chooser.
      const QPoint at = chooser->mapTo(&window, presses[pressed]);
      EXPECT_EQ(window.childAt(at), chooser);
      QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
      ++pressed;
      return;
    }
    auto* movie = WidgetOf<MovieView>(w.SpellEarthTideEffect);
    if (movie->isVisible() && game.s.SpellBusy == 1) {
      struckAt.push_back(w.SpellEarthTideEffect.Left);
      QTest::mouseClick(movie, Qt::LeftButton);
    }
  });
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command4), Qt::LeftButton);  // plays until End Turn

  EXPECT_EQ(pressed, 2u);
  EXPECT_EQ(prompts, (std::vector<std::string>{"Player 1 for Thunder Storm", "Player 2 for Thunder Storm"}));
  // The first press chose player 1's kingdom, the second player 2's.
  EXPECT_EQ(struckAt, (std::vector<double>{715, 5850}));
  EXPECT_EQ(game.s.KingdomState1.People, 98);
  EXPECT_EQ(game.s.KingdomState2.People, 98);
  EXPECT_FALSE(WidgetOf(w.ChooseK)->isVisible());
  EXPECT_TRUE(WidgetOf(w.EndTurn)->isVisible());
}

}  // namespace
}  // namespace qm::test
