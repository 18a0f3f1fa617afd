#pragma once
// Pictures of the trading post, drawn by the program at the pixel sizes the
// window's design gives.
#include <QImage>
#include <QSize>

namespace qm::art {

// The trading post's background: blue cobblestones (350 x 350).
QImage PaintCobblestones(QSize px);
// The six black-and-white resource icons behind the value boxes (295 x 137).
QImage PaintPostIcons(QSize px);
// A small trading arrow pointing left or right (fills the given size).
enum class ArrowDirection { Left, Right };
QImage PaintArrow(QSize px, ArrowDirection dir);

}  // namespace qm::art
