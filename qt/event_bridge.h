#pragma once
// Every event of the window reaches the game through here: the control's
// handler runs, then the window is brought in step with the control model.
#include <functional>

#include "game/events.h"

namespace qm {

class EventBridge {
 public:
  using RaiseFn = std::function<bool(Game&, Control&, EventKind, EventArgs&)>;

  explicit EventBridge(Game& game) : game_(game) {}
  EventBridge(const EventBridge&) = delete;
  EventBridge& operator=(const EventBridge&) = delete;

  Game& game() { return game_; }

  // Runs c's handler for the event, then syncs; false when c has none.
  bool Raise(Control& c, EventKind kind, EventArgs& args);
  bool Raise(Control& c, EventKind kind) {
    EventArgs a;
    return Raise(c, kind, a);
  }

  // How many events have reached the game so far.
  unsigned long Raised() const { return raised_; }

  // Brings the window in step with the model.
  void Sync() {
    if (sync_) sync_();
  }
  void SetSync(std::function<void()> sync) { sync_ = std::move(sync); }

  // Replaces the way events reach the handlers (tests watch the events here).
  void SetRaise(RaiseFn raise) { raise_ = std::move(raise); }

 private:
  Game& game_;
  std::function<void()> sync_;
  RaiseFn raise_;
  unsigned long raised_ = 0;
};

}  // namespace qm
