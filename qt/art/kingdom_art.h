#pragma once
// Pictures of the kingdom screen, drawn by the program at the pixel sizes the
// window's design gives.
#include <QImage>
#include <QSize>

namespace qm::art {

// The board: a starry night sky with two green island kingdoms on
// sand-coloured platforms, each with a grey castle; player 1's at the upper
// left, player 2's at the lower right (800 x 600).
QImage PaintKingdomBoard(QSize px);
// A figure frame: five black-and-white icons top to bottom, grain sack,
// coins, armour, warrior, farmer (59 x 225).
QImage PaintFigureFrame(QSize px);

}  // namespace qm::art
