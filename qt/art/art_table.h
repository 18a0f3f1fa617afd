#pragma once
// Which control shows which picture drawn by the program: one row per
// control, by name.
#include <QImage>
#include <QSize>

#include <string_view>

namespace qm::art {

using Painter = QImage (*)(QSize px);

// Screen: the painter draws the same picture at any size, so it is asked for
// the size on the screen. Design: it draws at the design's pixel size only,
// and the window scales the result.
enum class Resolution { Screen, Design };

struct ArtEntry {
  const char* control;
  Painter paint;
  Resolution resolution;
};

// The row of a control, or null when the program draws no picture for it.
const ArtEntry* FindArt(std::string_view control);

// The pictures that belong to no control.
QImage PaintWindowIcon(QSize px);

}  // namespace qm::art
