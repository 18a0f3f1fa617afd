#include "core/game.h"

namespace qm {

// Built in one string: the march and every spell movie ask for a path.
std::string ProgramFile(Game& game, std::string_view folder, std::string_view name) {
  std::string path = game.p.AppPath();
  path.reserve(path.size() + folder.size() + name.size() + 2);
  path += '/';
  path += folder;
  path += '/';
  path += name;
  return path;
}

void StartMovie(Game& game, Control& movie, double left, double top, double width, double height,
                std::string_view file) {
  movie.Left = left;
  movie.Top = top;
  movie.Width = width;
  movie.Height = height;
  movie.SetMovie(ProgramFile(game, "work", file));
  movie.Visible = true;
}

}  // namespace qm
