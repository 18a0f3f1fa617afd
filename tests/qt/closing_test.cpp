// Closing the window: at once from the menu, refused while a spell movie
// shows, and never leaving the game waiting.
#include <QMenuBar>

#include "system_close.h"
#include "window_fixture.h"

namespace qm::test {
namespace {

TEST_F(WindowTest, ClosingFromTheMainMenuClosesAtOnce) {
  Open();
  QString box;
  AcceptNextBox(&box);
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(game.Closed);
  QApplication::processEvents();
  EXPECT_TRUE(box.isEmpty());
}

TEST_F(WindowTest, ExitFromTheFileMenuClosesTheWindow) {
  Open();
  QAction* exit = window.menuBar()->actions()[0]->menu()->actions()[0];
  exit->trigger();
  EXPECT_TRUE(game.Closed);
  QTRY_VERIFY(!window.isVisible());
}

TEST_F(WindowTest, ClosingWhileASpellMovieShowsIsRefusedWithAMessage) {
  Open();
  w.MainMenu.Visible = false;
  w.Kingdom.Visible = true;
  w.SpellEarthTideEffect.Visible = true;
  game.s.SpellBusy = 1;
  window.SyncAll();
  QString box;
  AcceptNextBox(&box);
  EXPECT_FALSE(window.close());
  EXPECT_EQ(box, "Please click on active spells, and then exit.");
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(game.Closed);
  EXPECT_EQ(game.s.SpellBusy, 0);  // the playback is released all the same
}

TEST_F(WindowTest, MessageBoxHasOnlyOkAndTheToolkitsTitle) {
  Open();
  QString seen;
  QString title = QStringLiteral("unset");
  auto* timer = new QTimer(&window);
  QObject::connect(timer, &QTimer::timeout, timer, [&] {
    auto* b = BoxUp();
    if (b == nullptr) return;
    seen = b->text();
    title = b->windowTitle();
    EXPECT_EQ(b->buttons().size(), 1);
    b->button(QMessageBox::Ok)->click();
    timer->stop();
  });
  timer->start(5);
  platform.MsgBox("Ten people have starved.");
  EXPECT_EQ(seen, "Ten people have starved.");
  EXPECT_TRUE(title.isEmpty());
}

// A wait of the game that closing does not release by itself (the choice
// of a kingdom): the loop on WaitEvents ends on the window's closing.
TEST_F(WindowTest, ClosingEndsAWaitOfTheGame) {
  Open();
  game.s.ChosenKingdom = -1;
  QTimer::singleShot(20, &window, [this] { window.close(); });
  while (game.s.ChosenKingdom == -1 && !game.Closed) platform.WaitEvents();
  EXPECT_TRUE(game.Closed);
  EXPECT_FALSE(window.isVisible());
  platform.WaitEvents();  // returns at once once closed
}

TEST_F(WindowTest, ClosingWhileAMessageBoxIsUpEndsTheBox) {
  Open();
  QTimer::singleShot(20, &window, [this] { window.close(); });
  platform.MsgBox("A box nobody answers.");
  EXPECT_TRUE(game.Closed);
  EXPECT_EQ(BoxUp(), nullptr);
}

// The close box, pressed while a box is up: the box goes and the window
// closes, as many boxes as the handler still had to show.
TEST_F(WindowTest, TheCloseBoxClosesTheWindowUnderAMessageBox) {
  Open();
  int forcedAway = 0;
  QTimer::singleShot(20, &window, [this] { PressCloseBox(window.windowHandle()); });
  // A box still up long after is pressed away, so that a failure cannot hang.
  auto* rescue = new QTimer(&window);
  QObject::connect(rescue, &QTimer::timeout, rescue, [&] {
    if (QMessageBox* box = BoxUp()) {
      ++forcedAway;
      box->button(QMessageBox::Ok)->click();
    }
  });
  rescue->start(2000);
  for (int i = 0; i < 3; ++i) platform.MsgBox("People have disappeared");
  rescue->stop();
  EXPECT_EQ(forcedAway, 0);
  EXPECT_TRUE(game.Closed);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(BoxUp(), nullptr);
}

// Under the box the window takes no click and no key: only the box does.
TEST_F(WindowTest, AMessageBoxTakesTheInputFromTheWindow) {
  Open();
  QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
  auto* start = WidgetOf<QPushButton>(w.Command1);
  ASSERT_TRUE(start->isVisible());
  bool boxSeen = false;
  QTimer::singleShot(20, &window, [&] {
    QMessageBox* box = BoxUp();
    boxSeen = box != nullptr;
    QTest::mouseClick(start, Qt::LeftButton);
    start->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    if (box != nullptr) QTest::keyClick(box->windowHandle(), Qt::Key_Return);  // its OK
  });
  platform.MsgBox("A box over the menu.");
  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(w.MainMenu.Visible);
  EXPECT_EQ(game.s.GameMode, 0);  // no new game began
  EXPECT_FALSE(game.Closed);
}

}  // namespace
}  // namespace qm::test
