#pragma once
// The face of a card, drawn from its row of the card table: its element with
// a symbol and colour, its points, its season and its time of day by number.
// The build writes these as the card picture files; the window draws one
// itself when a card's file cannot be read.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace qm {
struct CardRow;
}

namespace qm::art {

// The card pictures' size in design pixels.
inline constexpr QSize kCardPx{80, 128};
// The card files are written this many times larger, so that a card stays
// sharp on a board scaled up to about 3.4 times (a large screen at twice
// the pixels); the window scales each down once, to the size it shows.
inline constexpr int kCardFileScale = 4;
inline constexpr QSize kCardFilePx = kCardPx * kCardFileScale;
// The deal panels' cloth; the card files' square corners take its colour.
inline constexpr QRgb kClothRgb = 0xFF263E34;

// Paints card n (1..48) into r at any size; other numbers paint the back.
void PaintCardFace(QPainter& p, const QRectF& r, int card);
// Paints the face of a card of the given row, as card n paints its own.
void PaintCardFace(QPainter& p, const QRectF& r, const CardRow& row);
QImage CardFaceImage(int card, QSize px = kCardPx);
// A card file as the window shows it, at px: its corners, which the file
// paints in the cloth's colour, are made clear, so that a card laid on
// another shows no dark corners over it.
QImage ShownCardFile(const QImage& file, QSize px);

}  // namespace qm::art
