#pragma once
// The pictures this front end draws itself, each at the pixel size it is
// given (the design's size times the board's scale).
#include <QColor>
#include <QImage>
#include <QSize>

namespace qm::art {

// The window's own background, around and between the panels.
inline constexpr QRgb kWindowRgb = 0xFF1C2027;

QImage PaintMenuSlate(QSize px);
QImage PaintSpring(QSize px);
QImage PaintSummer(QSize px);
QImage PaintAutumn(QSize px);
QImage PaintWinter(QSize px);
QImage PaintBook(QSize px);
// The spell book, drawn whole within the part of it the deal panel shows.
QImage PaintSpellBook(QSize px);
QImage PaintKingdomChooser(QSize px);
QImage PaintCloth(QSize px);
// The desk under the spy report's book.
QImage PaintSpyDesk(QSize px);
// The spell's announcement: a sheet of parchment with a ruled border.
QImage PaintParchment(QSize px);
// The same sheet without the border, for panels written to their edges.
QImage PaintPlainParchment(QSize px);
// A dark tag with a gold edge, for a line of text over the board.
QImage PaintTag(QSize px);
// The end of a game: a banner of dark cloth with a gold border.
QImage PaintGameOverPanel(QSize px);

}  // namespace qm::art
