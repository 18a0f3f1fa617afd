/*
 * Counts each event, runs its handler (or the replacement set by SetRaise), then syncs the window.
 */
#include "qt/event_bridge.h"

namespace qm {

bool EventBridge::Raise(Control& c, EventKind kind, EventArgs& args) {
  ++raised_;
  const bool handled = raise_ ? raise_(game_, c, kind, args) : qm::Raise(game_, c, kind, args);
  // Syncs even when c has no handler.
  Sync();
  return handled;
}

}  // namespace qm
