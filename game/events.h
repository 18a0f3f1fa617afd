#pragma once
// Events of the window reach the game's handlers here. A front end (the Qt
// window, the scenario driver, a test) raises an event on a control; the
// handler registered for that control and event runs.
#include <span>
#include <string>

#include "core/game.h"

namespace qm {

// Terminate stays last: tables by event are sized by it.
enum class EventKind { Load, Click, MouseDown, DragDrop, GotFocus, Change, FSCommand, Unload, Terminate };

struct EventArgs {
  int Button = 1;  // mouse button (1 left)
  int Shift = 0;
  double X = 0, Y = 0;        // twips inside the control
  Control* Source = nullptr;  // the dragged control of a drop
  std::string Command, Args;  // a movie's FSCommand
  bool Cancel = false;        // Unload: set to refuse the closing
};

using Handler = void (*)(Game&, Control& self, EventArgs&);

struct HandlerEntry {
  const char* Control;  // control (or control array) name
  EventKind Kind;
  Handler Fn;
};

// Every handler of the window, one row per control and event.
std::span<const HandlerEntry> HandlerRows();

Handler FindHandler(const Control& c, EventKind kind);

// Runs the handler of c for the event; false when c has none for it. The
// player's events reach only a control shown on screen, and never a handler
// still running further up (one waiting inside for the player); such an
// event does nothing and reads false.
bool Raise(Game& game, Control& c, EventKind kind, EventArgs& args);
inline bool Raise(Game& game, Control& c, EventKind kind) {
  EventArgs a;
  return Raise(game, c, kind, a);
}

// Give c the focus: raises its GotFocus.
void SetFocus(Game& game, Control& c);

// The window's life: Load at start-up; a request to close it, which the game
// may refuse (returns whether the window closed).
void StartUp(Game& game);
bool RequestClose(Game& game);

}  // namespace qm
