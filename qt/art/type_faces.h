#pragma once
// The type faces the program draws and writes with. The design's
// "MS Sans Serif" is not on the machines we ship to; DejaVu Sans stands in.
#include <QFont>

namespace qm::art {

// The window's captions: 8.25 points, at 20 twips a point and 15 twips a
// pixel 11 design pixels. No text drawn on a picture is smaller.
inline constexpr double kCaptionPx = 11;

QFont SansFont(double pixelSize, bool bold = false);
// The controls' face: DejaVu Sans narrowed to about the width of the
// design's own face, so that captions fit the places the design gives them.
QFont ControlFont(double pixelSize, bool bold = false);
// The serif face of painted titles and card numerals.
QFont SerifFont(double pixelSize, bool bold = true);

}  // namespace qm::art
