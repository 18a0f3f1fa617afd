#pragma once
#include "core/game.h"

namespace qm {

// The main window's own handlers: start-up, the intro, a new game, the
// game-over panel's way back to the menu, and closing.
void MainWindowLoad(Game& game);
void IntroFSCommand(Game& game, const std::string& command);
void Command1Click(Game& game);
void Command2Click(Game& game);
void ExitdoClick(Game& game);
// Returns true when the closing is refused.
bool MainWindowUnload(Game& game);
void MainWindowTerminate(Game& game);

}  // namespace qm
