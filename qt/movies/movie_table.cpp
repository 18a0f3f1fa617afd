#include "qt/movies/movie_table.h"

#include <array>

namespace qm::movies {

namespace {

const char* ClickedOnClick(const MovieTime&, QPointF) { return "clicked"; }

// Columns: file name, frames in one loop, backdrop, painter, click, cues.
constexpr std::array<MovieSpec, 2> kMovies{{
    {"intro.swf", 10 * kFramesPerSecond, PaintIntroBackdrop, PaintIntro, ClickedOnClick, {}},
    {"march.swf", 4 * kFramesPerSecond, nullptr, PaintMarch, ClickMarch, {}},
}};
constexpr MovieSpec kPlain{"", 3 * kFramesPerSecond, nullptr, PaintPlain, ClickedOnClick, {}};

}  // namespace

const MovieSpec& FindMovie(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const MovieSpec& m : kMovies)
    if (name == m.file) return m;
  return kPlain;
}

}  // namespace qm::movies
