/*
 * Joins the application path, a folder and a file name with slashes.
 */
#include "game/game.h"

namespace qm {

std::string ProgramFile(Game& game, const std::string& folder, const std::string& name) {
  return game.p.AppPath() + "/" + folder + "/" + name;
}

}  // namespace qm
