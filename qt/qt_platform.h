#pragma once
// The machine under the game when it runs in the Qt window.
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "core/game.h"
#include "ui/random_source.h"

namespace qm {

class QtPlatform : public Platform {
 public:
  // folder: the program's folder; by default the folder of the executable.
  explicit QtPlatform(std::optional<std::string> folder = std::nullopt);

  // The game and window it serves: every wait ends once the game is closed,
  // and the window is synced before and after events run. Message boxes
  // write in messageFont's face, where given, so that they read at the
  // window's scale.
  void Attach(Game& game, QWidget* window, std::function<void()> sync,
              std::function<QFont()> messageFont = {});

  // How many events have reached the game's handlers so far. Given, a wait
  // that wakes without running one (a movie's frame, a paint) leaves the
  // controls alone: the game changes them only in its handlers, each
  // followed by its own sync, and a waiting loop changes nothing itself.
  void CountEventsWith(std::function<unsigned long()> raised) { raised_ = std::move(raised); }

  void MsgBox(const std::string& text) override;
  void DoEvents() override;
  void WaitEvents() override;
  double Rnd() override { return random_.Next(); }
  void Randomize() override { random_.Randomize(); }
  std::string AppPath() override { return folder_; }

 private:
  bool Closed() const { return game_ != nullptr && game_->Closed; }
  void Sync() {
    if (sync_) sync_();
  }

  std::string folder_;
  RandomSource random_;
  Game* game_ = nullptr;
  QPointer<QWidget> window_;
  std::function<void()> sync_;
  std::function<QFont()> messageFont_;
  std::function<unsigned long()> raised_;
  bool settled_ = false;  // nothing has changed since the last wait's sync
};

}  // namespace qm
