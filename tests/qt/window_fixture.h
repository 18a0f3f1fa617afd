#pragma once
// The real window on the real game, offscreen.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qt/main_window.h"

namespace qm::test {

class WindowTest : public ::testing::Test {
 protected:
  QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  Game game{platform};
  MainWindow window{game, platform};
  Form& w = game.w;

  template <class T = QWidget>
  T* WidgetOf(Control& c) {
    return dynamic_cast<T*>(window.mirror().BuildWidgetOf(c));
  }

  // The window as the player sees it, once start-up is done.
  void Open() {
    window.Start();
    QApplication::processEvents();
  }

  // While the game waits inside a handler, `react` plays the player's part
  // every few milliseconds. A game still waiting after `limitMs` is closed
  // with a failure, so that no wait hangs the test.
  void WhileWaiting(std::function<void()> react, int limitMs = 20000) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(react));
    timer->start(5);
    QTimer::singleShot(limitMs, &window, [this] {
      if (game.Closed) return;
      ADD_FAILURE() << "the game was still waiting";
      game.Closed = true;
    });
  }

  // From the intro to the spell-test panel, with `spell` typed in.
  void OpenSpellTest(const QString& spell) {
    Open();
    QTest::mouseClick(WidgetOf(w.intro), Qt::LeftButton);
    QTest::mouseClick(WidgetOf<QPushButton>(w.Spelltest), Qt::LeftButton);
    auto* box = WidgetOf<QLineEdit>(w.TestSpell);
    box->clear();
    QTest::keyClicks(box, spell);
  }

  // The message box that is up, or null.
  static QMessageBox* BoxUp() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) return box;
    return nullptr;
  }

  // Presses OK on the next message box; its text goes to *text.
  void AcceptNextBox(QString* text) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text] {
      auto* box = BoxUp();
      if (box == nullptr) return;
      *text = box->text();
      box->button(QMessageBox::Ok)->click();
      timer->deleteLater();
    });
    timer->start(5);
  }
};

}  // namespace qm::test
