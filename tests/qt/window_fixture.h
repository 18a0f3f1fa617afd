#pragma once
// The real window on the real game, offscreen.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
    return dynamic_cast<T*>(window.mirror().WidgetOf(c));
  }

  // The window as the player sees it, once start-up is done.
  void Open() {
    window.Start();
    QApplication::processEvents();
  }

  // Presses OK on the next message box; its text goes to *text.
  void AcceptNextBox(QString* text) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      *text = box->text();
      box->button(QMessageBox::Ok)->click();
      timer->deleteLater();
    });
    timer->start(5);
  }
};

}  // namespace qm::test
