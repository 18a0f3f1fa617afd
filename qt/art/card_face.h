#pragma once
// The face of a card, drawn from its row of the card table: its element with
// a symbol and colour, its points, its season and its time of day by number.
// The build writes these as the card picture files; the window draws one
// itself when a card's file cannot be read.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace qm::art {

// The card pictures' size in pixels.
inline constexpr QSize kCardPx{80, 128};
// The deal panels' cloth; the card files' square corners take its colour.
inline constexpr QRgb kClothRgb = 0xFF263E34;

// Paints card n (1..48) into r at any size; other numbers paint the back.
void PaintCardFace(QPainter& p, const QRectF& r, int card);
QImage CardFaceImage(int card, QSize px = kCardPx);

}  // namespace qm::art
