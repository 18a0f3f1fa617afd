// A button put away by its own click keeps no focus: Space, as the toolkit
// delivers it to the window, finds nothing to press again.
#include <algorithm>
#include <vector>

#include "game/trading_post.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

class HiddenControlsTest : public WindowTest {
 protected:
  // Every click that reached a handler and ran, by control.
  std::vector<Control*> ran;

  void SetUp() override {
    window.bridge().SetRaise([this](Game& g, Control& c, EventKind k, EventArgs& a) {
      const bool handled = qm::Raise(g, c, k, a);
      if (handled && k == EventKind::Click) ran.push_back(&c);
      return handled;
    });
  }

  // Keys go where the toolkit sends them: the active window's focus.
  void Activate() {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void NewGame() {
    Open();
    Activate();
    QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
    QTest::mouseClick(WidgetOf<QPushButton>(w.Command1), Qt::LeftButton);
    ASSERT_TRUE(w.Spring.Visible);
  }

  void Space(int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QApplication::processEvents();
  }

  int Runs(const Control& c) const { return static_cast<int>(std::count(ran.begin(), ran.end(), &c)); }

  void ExpectNoHiddenFocus() {
    const QWidget* focused = window.focusWidget();
    EXPECT_TRUE(focused == nullptr || focused->isVisible()) << focused->objectName().toStdString();
  }

  void CloseCleanly() {
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(game.Closed);
    EXPECT_TRUE(game.Running.empty());
  }
};

TEST_F(HiddenControlsTest, SpaceAfterProceedDealsNothingAgain) {
  NewGame();
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command5), Qt::LeftButton);
  ASSERT_TRUE(w.Deal1.Visible);
  ExpectNoHiddenFocus();
  // Two picks from the offers.
  for (int pick = 0; pick < 2; ++pick)
    QTest::mouseClick(WidgetOf(w.Card[game.s.Deck1(game.s.DealPos1)]), Qt::LeftButton);
  const GameState before = game.s;
  ASSERT_EQ(before.DealPos1, 9);

  Space(5);
  EXPECT_EQ(Runs(w.Command5), 1);
  EXPECT_EQ(game.s.DealPos1, before.DealPos1);
  for (int i = 1; i <= 48; ++i) {
    EXPECT_EQ(game.s.Deck1(i), before.Deck1(i)) << i;
    EXPECT_EQ(game.s.CardState1(i), before.CardState1(i)) << i;
  }
  EXPECT_TRUE(w.Deal1.Visible);
  CloseCleanly();
}

TEST_F(HiddenControlsTest, SpaceAfterTheTradingPostsDoneMovesNoSeasonOn) {
  NewGame();
  w.Spring.Visible = false;
  OpenTradingPost(game, 1);
  window.SyncAll();
  QTest::mouseClick(WidgetOf<QPushButton>(w.TradeDone), Qt::LeftButton);
  ASSERT_EQ(game.s.CurrentSeason, 2);
  ASSERT_TRUE(w.Summer.Visible);
  ExpectNoHiddenFocus();

  Space(5);
  EXPECT_EQ(Runs(w.TradeDone), 1);
  EXPECT_EQ(game.s.CurrentSeason, 2);
  EXPECT_TRUE(w.Summer.Visible);
  EXPECT_FALSE(w.TradingPost.Visible);
  CloseCleanly();
}

// Held down, Space repeats for as long as the playback waits; the spell test
// still casts once and plays to its end.
TEST_F(HiddenControlsTest, HeldSpaceDuringASpellTestPlaybackCastsOnce) {
  OpenSpellTest(QStringLiteral("Weeds"));  // each side's box waits for Continue
  Activate();
  int ticks = 0, continued = 0;
  WhileWaiting([&] {
    if (!WidgetOf(w.SpellBox)->isVisible()) return;
    Space(40);
    if (++ticks % 3 == 0) {
      QTest::mouseClick(WidgetOf<QPushButton>(w.SpellContinue), Qt::LeftButton);
      ++continued;
    }
  });
  QTest::mouseClick(WidgetOf<QPushButton>(w.Command4), Qt::LeftButton);  // plays until End Turn

  EXPECT_EQ(continued, 2);
  EXPECT_EQ(Runs(w.Command4), 1);
  EXPECT_EQ(game.s.KingdomState1.Grain, 98);
  EXPECT_EQ(game.s.KingdomState2.Grain, 98);
  EXPECT_TRUE(WidgetOf(w.EndTurn)->isVisible());
  ExpectNoHiddenFocus();
  CloseCleanly();
}

}  // namespace
}  // namespace qm::test
