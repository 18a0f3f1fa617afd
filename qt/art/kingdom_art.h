#pragma once
// Pictures of the kingdom screen, drawn by the program at the pixel sizes the
// window's design gives.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>

namespace qm::art {

// The board's islands, in its 800 x 600 pixels: the middle of each grass top
// (player 1's first) and the half-axes of the island's rim; its sandstone
// side hangs kIslandDepth below the rim.
inline constexpr QPointF kIslandCentres[2] = {{250, 190}, {555, 410}};
inline constexpr double kIslandRx = 130, kIslandRy = 100, kIslandDepth = 30;
// Each kingdom's colour, flown on its castle wherever the castle is drawn.
inline constexpr QRgb kPlayerRgb[2] = {0xFFC82828, 0xFF285AD2};

// The board: a starry night sky with two green island kingdoms on
// sand-coloured platforms, each with a grey castle; player 1's at the upper
// left, player 2's at the lower right (800 x 600).
QImage PaintKingdomBoard(QSize px);
// A figure frame: five black-and-white icons top to bottom, grain sack,
// coins, armour, warrior, farmer (59 x 225).
QImage PaintFigureFrame(QSize px);

// A grey castle with round towers, its gate's sill at `base` (design pixels
// of the painter), flying a pennant of the given colour.
void DrawCastle(QPainter& p, QPointF base, QColor pennant);

}  // namespace qm::art
