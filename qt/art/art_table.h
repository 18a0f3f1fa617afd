#pragma once
// Which control shows which picture drawn by the program: one row per
// control, by name.
#include <QImage>
#include <QSize>

#include <span>
#include <string_view>

namespace qm::art {

// Draws the picture at the given size in screen pixels.
using Painter = QImage (*)(QSize px);

// Picture: the picture has the design's picture size and the control's
// back shows round it. Control: the picture fills its control; pictures
// within a few pixels of their control's size are drawn this way, so that
// no sliver of back shows at their edges.
enum class Fit { Picture, Control };

struct ArtEntry {
  const char* control;
  Painter paint;
  Fit fit;
};

// The row of a control, or null when the program draws no picture for it.
const ArtEntry* FindArt(std::string_view control);
// Every row.
std::span<const ArtEntry> ArtRows();

// The pictures that belong to no control.
QImage PaintWindowIcon(QSize px);

}  // namespace qm::art
