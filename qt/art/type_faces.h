#pragma once
// The type faces the program draws and writes with. The design's
// "MS Sans Serif" is not on the machines we ship to; DejaVu Sans stands in.
#include <QFont>

namespace qm::art {

QFont SansFont(double pixelSize, bool bold = false);
// The serif face of painted titles and card numerals.
QFont SerifFont(double pixelSize, bool bold = true);

}  // namespace qm::art
