#include "core/game.h"

namespace qm {

std::string ProgramFile(Game& game, const std::string& folder, const std::string& name) {
  return game.p.AppPath() + "/" + folder + "/" + name;
}

void StartMovie(Game& game, Control& movie, double left, double top, double width, double height,
                const std::string& file) {
  movie.Left = left;
  movie.Top = top;
  movie.Width = width;
  movie.Height = height;
  movie.SetMovie(ProgramFile(game, "work", file));
  movie.Visible = true;
}

}  // namespace qm
