#pragma once
// The game's one window: the menu bar from the model's menus, the board, the
// drag of cards, and closing as the game allows.
#include <QMainWindow>

#include <memory>

#include "qt/board_view.h"
#include "qt/drag.h"
#include "qt/qt_platform.h"

namespace qm {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Game& game, QtPlatform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Starts the game (the window's Load) and shows the window maximised.
  void Start();

  EventBridge& bridge() { return bridge_; }
  BoardView& board() { return *board_; }
  FormMirror& mirror() { return board_->mirror(); }
  DragController& drag() { return *drag_; }

  // Brings the whole window in step with the model.
  void SyncAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void BuildMenus();
  void SyncMenus();

  Game& game_;
  EventBridge bridge_;
  ViewContext ctx_;
  BoardView* board_ = nullptr;
  DragController* drag_ = nullptr;
  std::vector<std::pair<Control*, QAction*>> menus_;
  bool closeQueued_ = false;
  bool iconQueued_ = false;
};

}  // namespace qm
