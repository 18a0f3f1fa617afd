// Closing the window: at once from the menu, refused while a spell movie
// shows, and never leaving the game waiting.
#include <QMenuBar>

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
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qm::test
