#include "game/events.h"

#include <string_view>

namespace qm {

Handler FindHandler(const Control& c, EventKind kind) {
  for (const HandlerEntry& e : HandlerRows())
    if (e.Kind == kind && c.Name == std::string_view(e.Control)) return e.Fn;
  return nullptr;
}

bool Raise(Game& game, Control& c, EventKind kind, EventArgs& args) {
  Handler h = FindHandler(c, kind);
  if (h == nullptr) return false;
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
