#include "game/events.h"

#include <string_view>
#include <vector>

namespace qm {

namespace {

const std::vector<HandlerEntry>& AllHandlers() {
  static const std::vector<HandlerEntry> all = [] {
    std::vector<HandlerEntry> v;
    for (auto list : {ShellHandlers(), DealHandlers(), PlacementHandlers(), TurnHandlers(),
                      TradingHandlers(), KingdomHandlers(), SpellHandlers(),
                      SpellMovieHandlers()})
      v.insert(v.end(), list.begin(), list.end());
    return v;
  }();
  return all;
}

}  // namespace

Handler FindHandler(const Control& c, EventKind kind) {
  for (const HandlerEntry& e : AllHandlers())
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

void BeginDrag(Game& game, Control& c) { game.Dragging = &c; }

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
