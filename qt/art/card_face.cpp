/*
 * Draws card fronts and backs in an 80 x 128 design space and scales that space onto any rectangle
 * through OnCard. PaintCardFace looks the card up with CardRowOf: a row paints the front
 * (element-coloured paper, the corner index, the points turned in the far corner, the symbol on a
 * medallion), and no row paints the back. CardFaceImage renders a card into a transparent image,
 * while ShownCardFile takes a card file as read, clears its cloth-coloured pixels and scales it
 * once. An element number 1..6 indexes both kLooks and kSymbols at element - 1, so the two arrays
 * must keep the same element order.
 */
#include "qt/art/card_face.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <numbers>

#include "cards/card_table.h"
#include "qt/art/type_faces.h"

namespace qm::art {

namespace {

// Element 1..6 (Air, Earth, Fire, Water, Metal, Wood): name, ink, paper.
struct ElementLook {
  const char* name;
  QColor ink;
  QColor paperTop;
  QColor paperBottom;
};
// Indexed by element - 1, in the order ElementOfLetter numbers the elements; kSymbols must follow
// the same order.
const std::array<ElementLook, 6> kLooks{{
    {"AIR", QColor(70, 110, 160), QColor(236, 244, 252), QColor(196, 218, 240)},
    {"EARTH", QColor(110, 74, 36), QColor(242, 228, 200), QColor(208, 180, 132)},
    {"FIRE", QColor(176, 36, 20), QColor(255, 232, 200), QColor(246, 170, 110)},
    {"WATER", QColor(24, 70, 150), QColor(220, 236, 250), QColor(140, 184, 232)},
    {"METAL", QColor(70, 74, 84), QColor(238, 240, 244), QColor(180, 186, 198)},
    {"WOOD", QColor(36, 100, 40), QColor(230, 244, 214), QColor(160, 206, 140)},
}};
// Indexed by Season - 1, so a row's Season must lie in 1..4.
constexpr std::array<const char*, 4> kSeasons{"Spring", "Summer", "Autumn", "Winter"};

// Symbols in a 40 x 40 box centred on the origin.
void AirSymbol(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    // The three gusts sit at y -11, 0 and 11 with lengths 30, 24 and 18. The straight part stops 6
    // short of that length, and a 270-degree curl on a 12-wide circle finishes each one.
    const double y = -11 + i * 11;
    const double len = 30 - i * 6;
    QPainterPath gust(QPointF(-17, y));
    gust.lineTo(-17 + len - 6, y);
    gust.arcTo(QRectF(-17 + len - 12, y - 12, 12, 12), -90, 270);
    p.drawPath(gust);
  }
}

void EarthSymbol(QPainter& p, const QColor& ink) {
  p.setPen(QPen(ink.darker(130), 1.5));
  p.setBrush(ink);
  QPainterPath hills;
  hills.moveTo(-19, 14);
  hills.lineTo(-6, -12);
  hills.lineTo(1, 0);
  hills.lineTo(7, -6);
  hills.lineTo(19, 14);
  hills.closeSubpath();
  p.drawPath(hills);
  p.setBrush(QColor(250, 250, 250));
  QPainterPath snow;
  snow.moveTo(-6, -12);
  snow.lineTo(-10, -4);
  snow.lineTo(-6, -6);
  snow.lineTo(-2, -4);
  snow.closeSubpath();
  p.drawPath(snow);
}

void FireSymbol(QPainter& p, const QColor& ink) {
  // A flame w wide and h tall is centred on the origin, with its base at h/2 and its tip at -h/2.
  auto flame = [](double w, double h) {
    QPainterPath f(QPointF(0, h / 2));
    f.cubicTo(-w, h / 2, -w * 0.8, -h * 0.05, 0, -h / 2);
    f.cubicTo(w * 0.2, -h * 0.2, w, -h * 0.05, w * 0.6, h * 0.1);
    f.cubicTo(w, h * 0.3, w * 0.6, h / 2, 0, h / 2);
    return f;
  };
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The shifts of 0, 7 and 13 put all three bases on the same line: 38/2 = 24/2 + 7 = 12/2 + 13 =
  // 19.
  p.drawPath(flame(18, 38).translated(0, 0));
  p.setBrush(QColor(255, 170, 40));
  p.drawPath(flame(11, 24).translated(0, 7));
  p.setBrush(QColor(255, 236, 140));
  p.drawPath(flame(5, 12).translated(0, 13));
}

void WaterSymbol(QPainter& p, const QColor& ink) {
  QPainterPath drop(QPointF(0, -19));
  drop.cubicTo(6, -8, 14, 0, 14, 7);
  drop.arcTo(QRectF(-14, -7, 28, 28), 0, -180);
  drop.cubicTo(-14, 0, -6, -8, 0, -19);
  QLinearGradient g(-14, -19, 14, 21);
  g.setColorAt(0, ink.lighter(170));
  g.setColorAt(1, ink);
  p.setPen(QPen(ink.darker(130), 1.2));
  p.setBrush(g);
  p.drawPath(drop);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
  // drawArc takes sixteenths of a degree, so the highlight runs from 150 to 210 degrees.
  p.drawArc(QRectF(-9, -1, 16, 16), 150 * 16, 60 * 16);
}

void MetalSymbol(QPainter& p, const QColor& ink) {
  QPolygonF ingot;
  ingot << QPointF(-12, -8) << QPointF(12, -8) << QPointF(19, 10) << QPointF(-19, 10);
  QLinearGradient g(0, -8, 0, 10);
  g.setColorAt(0, QColor(250, 250, 252));
  g.setColorAt(0.5, QColor(170, 176, 188));
  g.setColorAt(1, ink);
  p.setPen(QPen(ink.darker(140), 1.4));
  p.setBrush(g);
  p.drawPolygon(ingot);
  QPolygonF top;
  top << QPointF(-8, -17) << QPointF(8, -17) << QPointF(12, -8) << QPointF(-12, -8);
  p.setBrush(QColor(220, 224, 232));
  p.drawPolygon(top);
}

void WoodSymbol(QPainter& p, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 72, 36));
  p.drawRect(QRectF(-3, 4, 6, 15));
  p.setBrush(ink);
  QPolygonF tiers;
  // The tops fall at -19, -11 and -3 with half-widths 9, 13 and 17. Each tier is 14 tall, so each
  // one overlaps the next, and the lowest ends at 11, over the trunk that runs from 4 to 19.
  for (int i = 0; i < 3; ++i) {
    const double top = -19 + i * 8;
    const double half = 9 + i * 4;
    QPolygonF t;
    t << QPointF(0, top) << QPointF(half, top + 14) << QPointF(-half, top + 14);
    p.drawPolygon(t);
  }
}

using SymbolPainter = void (*)(QPainter&, const QColor&);
constexpr std::array<SymbolPainter, 6> kSymbols{AirSymbol,   EarthSymbol, FireSymbol,
                                                WaterSymbol, MetalSymbol, WoodSymbol};

void PaintBack(QPainter& p) {
  // The half-pixel offset with 79 x 127 puts the 1-pixel outline on pixel centres inside the 80 x
  // 128 design.
  const QRectF card(0.5, 0.5, 79, 127);
  p.setPen(QPen(QColor(30, 30, 50), 1));
  p.setBrush(QColor(44, 52, 96));
  p.drawRoundedRect(card, 6, 6);
  p.setPen(QPen(QColor(200, 170, 90), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(5, 5, -5, -5), 4, 4);
  QPolygonF diamond;
  diamond << QPointF(40, 44) << QPointF(60, 64) << QPointF(40, 84) << QPointF(20, 64);
  p.setBrush(QColor(200, 170, 90));
  p.drawPolygon(diamond);
}

// The points as the card shows them: "-" is worth minus four.
QString PointsText(char c) { return c == '-' ? QStringLiteral("-4") : QString(QChar::fromLatin1(c)); }

// The corner index: the points with the time of day beside them, the
// element under them and the season under that. A card laid on this one
// lies 800 twips right and 500 down (53 x 33 design pixels): the first two
// lines sit in the strip above it and the whole index in the strip to its
// left, so a covered card still tells all four. Its words are as large as
// the window's captions.
void PaintIndex(QPainter& p, const CardRow& row, const ElementLook& look, const QColor& text) {
  // Code[1] holds the points character.
  const QString points = PointsText(row.Code[1]);
  const QFont pointsFont = SerifFont(17, true);
  p.setPen(text);
  p.setFont(pointsFont);
  // The disc is placed from the measured width so that it keeps a fixed gap after the points: for
  // a width w its centre lies at 16 + w, with a radius of 7.5.
  const double pointsW = QFontMetricsF(pointsFont).horizontalAdvance(points);
  p.drawText(QRectF(6, 3, pointsW + 2, 19), Qt::AlignLeft | Qt::AlignVCenter, points);

  const QPointF disc(6 + pointsW + 10, 12.5);
  p.setPen(QPen(text, 1.1));
  p.setBrush(QColor(255, 252, 238));
  p.drawEllipse(disc, 7.5, 7.5);
  p.setPen(text);
  p.setFont(SansFont(kCaptionPx, true));
  p.drawText(QRectF(disc.x() - 8, disc.y() - 8, 16, 16), Qt::AlignCenter, QString::number(row.TimeOfDay));

  QFont words = SansFont(kCaptionPx, true);
  // The element and season words are condensed to 82% width so that they stay within the 46-pixel
  // strip left of a covering card.
  words.setStretch(82);
  p.setFont(words);
  p.drawText(QRectF(6, 20.5, 46, 12.5), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(look.name));
  p.drawText(QRectF(6, 33, 46, 12.5), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromLatin1(kSeasons[static_cast<size_t>(row.Season - 1)]));
}

void PaintFront(QPainter& p, const CardRow& row) {
  // Code[0] gives the element, which must be 1..6 because it indexes kLooks and kSymbols.
  const int element = ElementOfLetter(row.Code[0]);
  const ElementLook& look = kLooks[static_cast<size_t>(element - 1)];
  const QRectF card(0.5, 0.5, 79, 127);

  QLinearGradient paper(0, 0, 0, 128);
  paper.setColorAt(0, look.paperTop);
  paper.setColorAt(1, look.paperBottom);
  p.setPen(QPen(look.ink.darker(150), 1));
  p.setBrush(paper);
  p.drawRoundedRect(card, 6, 6);
  p.setPen(QPen(look.ink, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);

  // The words in a darker ink than the symbol: they read on the paper's darker foot too.
  const QColor text = look.ink.darker(150);
  PaintIndex(p, row, look, text);
  // The points again in the bottom corner, turned.
  p.save();
  // After this translate and rotate, a design point (x, y) lands at (80 - x, 128 - y). The top
  // index's rectangle therefore reappears upside down in the bottom-right corner.
  p.translate(80, 128);
  p.rotate(180);
  p.setPen(text);
  p.setFont(SerifFont(17, true));
  p.drawText(QRectF(6, 3, 30, 19), Qt::AlignLeft | Qt::AlignVCenter, PointsText(row.Code[1]));
  p.restore();

  // The symbol on a pale medallion below the index.
  p.setPen(QPen(look.ink, 1));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(40, 82), 23, 23);
  p.save();
  p.translate(40, 82);
  // This shrinks the 40 x 40 symbol box a little within the medallion of radius 23.
  p.scale(0.95, 0.95);
  kSymbols[static_cast<size_t>(element - 1)](p, look.ink);
  p.restore();
}

// Runs draw with the card's 80 x 128 design laid over r.
template <class Draw>
void OnCard(QPainter& p, const QRectF& r, Draw draw) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(r.topLeft());
  // The scale factors are independent. A 160 x 256 rectangle gives 2 both ways, and a rectangle of
  // other proportions stretches the card.
  p.scale(r.width() / kCardPx.width(), r.height() / kCardPx.height());
  draw();
  p.restore();
}

}  // namespace

void PaintCardFace(QPainter& p, const QRectF& r, int card) {
  OnCard(p, r, [&] {
    // Any number with no row in the card table paints the back.
    if (const CardRow* row = CardRowOf(card)) PaintFront(p, *row);
    else PaintBack(p);
  });
}

void PaintCardFace(QPainter& p, const QRectF& r, const CardRow& row) {
  OnCard(p, r, [&] { PaintFront(p, row); });
}

QImage CardFaceImage(int card, QSize px) {
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  // The transparent fill keeps the area outside the rounded corners clear.
  img.fill(Qt::transparent);
  QPainter p(&img);
  PaintCardFace(p, QRectF(QPointF(0, 0), QSizeF(px)), card);
  return img;
}

QImage ShownCardFile(const QImage& file, QSize px) {
  // After conversion, each pixel compares as a premultiplied QRgb. kClothRgb is fully opaque, so
  // its premultiplied value equals itself.
  QImage img = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb cloth = kClothRgb;
  // Only pixels exactly equal to the cloth colour become 0, which is fully transparent. Clearing
  // happens before the scaling, so smoothed edges blend towards clear rather than towards cloth.
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (line[x] == cloth) line[x] = 0;
  }
  // A file already at px is returned without being scaled.
  if (img.size() != px) img = img.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return img;
}

}  // namespace qm::art
