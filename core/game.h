#pragma once
// One running game program: its state, its window and the machine under it.
// Every handler of the game takes this context.
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace qm {

struct EventArgs;

struct Game {
  explicit Game(Platform& platform) : p(platform) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState s;
  Form w;
  Platform& p;

  // The control whose manual drag the last press started, or null.
  Control* Dragging = nullptr;
  // Set once the window has closed: every wait of the game ends.
  bool Closed = false;
  // Handlers of the player's events that are still running, waiting inside
  // for the player: none of them runs again until it has returned.
  std::vector<void (*)(Game&, Control&, EventArgs&)> Running;
};

// Starts a manual drag of c (a card's press handler does this).
inline void BeginDrag(Game& game, Control& c) { game.Dragging = &c; }

// Program files live beside the program: AppPath + "/" + folder + "/" + name.
std::string ProgramFile(Game& game, std::string_view folder, std::string_view name);

// Places a movie control and plays the named file of the movie folder from
// its first frame, shown.
void StartMovie(Game& game, Control& movie, double left, double top, double width, double height,
                std::string_view file);

}  // namespace qm
