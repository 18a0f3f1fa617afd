#include "game/events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace qm {

namespace {

// The window's own life, as opposed to what the player does.
bool IsWindowLife(EventKind kind) {
  return kind == EventKind::Load || kind == EventKind::Unload || kind == EventKind::Terminate;
}

// Keeps a handler on the running list while it runs, however it leaves.
class RunningHandler {
 public:
  RunningHandler(Game& game, Handler h) : running_(game.Running) { running_.push_back(h); }
  ~RunningHandler() { running_.pop_back(); }
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;

 private:
  std::vector<Handler>& running_;
};

// Every event looks its handler up: each window control's handlers by
// event, gathered once from the rows. The first row for a control and event
// counts. A control's entry holds a byte per event, the place of its handler
// in a short list, so that the whole table stays a few cache lines.
constexpr size_t kEventKinds = static_cast<size_t>(EventKind::Terminate) + 1;
struct HandlerTable {
  std::array<std::array<uint8_t, kEventKinds>, control_number::Count> Place{};  // 0: none
  std::array<Handler, 256> Handlers{};  // [0] stays null

  HandlerTable() {
    size_t count = 1;
    for (const HandlerEntry& e : HandlerRows()) {
      const int n = ControlNumberOf(e.Control);
      if (n < 0) continue;
      uint8_t& place = Place[static_cast<size_t>(n)][static_cast<size_t>(e.Kind)];
      if (place != 0) continue;
      size_t k = 1;
      while (k < count && Handlers[k] != e.Fn) ++k;
      if (k == count) {
        if (count == Handlers.size()) throw std::length_error("too many event handlers");
        Handlers[count++] = e.Fn;
      }
      place = static_cast<uint8_t>(k);
    }
  }
};
const HandlerTable& HandlersByNumber() {
  static const HandlerTable table;
  return table;
}

}  // namespace

Handler FindHandler(const Control& c, EventKind kind) {
  if (c.Number >= 0 && c.Number < control_number::Count) {
    const HandlerTable& t = HandlersByNumber();
    return t.Handlers[t.Place[static_cast<size_t>(c.Number)][static_cast<size_t>(kind)]];
  }
  // A control outside a window is known by its name alone.
  for (const HandlerEntry& e : HandlerRows())
    if (e.Kind == kind && c.Name == std::string_view(e.Control)) return e.Fn;
  return nullptr;
}

bool Raise(Game& game, Control& c, EventKind kind, EventArgs& args) {
  Handler h = FindHandler(c, kind);
  if (h == nullptr) return false;
  if (IsWindowLife(kind)) {
    h(game, c, args);
    return true;
  }
  // A player acts only on what can be seen, and a handler that waits inside
  // for the player must not start over from within its own wait, whatever
  // control or key a front end delivers it from.
  if (!c.ShownOnScreen()) return false;
  if (std::find(game.Running.begin(), game.Running.end(), h) != game.Running.end()) return false;
  RunningHandler running(game, h);
  h(game, c, args);
  return true;
}

void SetFocus(Game& game, Control& c) { Raise(game, c, EventKind::GotFocus); }

void StartUp(Game& game) { Raise(game, game.w.Form1, EventKind::Load); }

bool RequestClose(Game& game) {
  if (game.Closed) return true;
  EventArgs a;
  Raise(game, game.w.Form1, EventKind::Unload, a);
  if (a.Cancel) return false;
  game.Closed = true;
  game.w.Form1.Visible = false;
  game.Dragging = nullptr;
  Raise(game, game.w.Form1, EventKind::Terminate);
  return true;
}

}  // namespace qm
