// The backgrounds of the small panels that carry text over the game: the
// spell's parchment, the whirlwind's tags, the spy report's desk and the
// game-over banner. Each is drawn to the size it is given.
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "qt/art/art_hash.h"
#include "qt/art/painted.h"

namespace qm::art {

namespace {

// Starts clear, so the pixels outside each panel's rounded corners stay transparent.
QImage Blank(QSize px) {
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Fine fibres scattered over a surface.
void Grain(QPainter& p, const QRectF& r, int count, QColor dark, QColor light, uint32_t salt) {
  p.setPen(Qt::NoPen);
  // Fibre sizes follow the shorter side: a 400 x 100 area gives a unit of 0.5, so fibres are 0.5
  // to 2 long.
  const double unit = std::min(r.width(), r.height()) / 200;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    // Colour, position and both radii read separate ArtUnit streams 1 to 5 on the fibre's index
    // with the caller's salt, so each panel repeats its own grain.
    p.setBrush(ArtUnit(k, 1, salt) < 0.5 ? dark : light);
    const QPointF at(r.left() + ArtUnit(k, 2, salt) * r.width(), r.top() + ArtUnit(k, 3, salt) * r.height());
    p.drawEllipse(at, unit * (1 + 3 * ArtUnit(k, 4, salt)), unit * (0.4 + 0.6 * ArtUnit(k, 5, salt)));
  }
}

// Two thin lines round the inside of r, the outer the stronger.
void DoubleRule(QPainter& p, const QRectF& r, double inset, QColor colour, double width, double radius) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width));
  p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
  QColor faint = colour;
  // The inner rule is 60% as opaque and 60% as wide, set a further 2.5 widths in, with 0.7 of the
  // corner radius.
  faint.setAlphaF(faint.alphaF() * 0.6f);
  p.setPen(QPen(faint, width * 0.6));
  const double in2 = inset + width * 2.5;
  p.drawRoundedRect(r.adjusted(in2, in2, -in2, -in2), radius * 0.7, radius * 0.7);
}

}  // namespace

namespace {

QImage Parchment(QSize px, bool ruled) {
  QImage img = Blank(px);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, px.width(), px.height());
  // All sizes below follow the shorter side over 200: a 300 x 120 sheet gives u = 0.6.
  const double u = std::min(r.width(), r.height()) / 200;
  // The sheet, warm in the middle and browner towards its edges.
  QRadialGradient sheet(r.center(), std::hypot(r.width(), r.height()) / 2);
  sheet.setColorAt(0, QColor(250, 238, 204));
  sheet.setColorAt(0.7, QColor(236, 214, 166));
  sheet.setColorAt(1, QColor(196, 160, 104));
  p.setPen(QPen(QColor(120, 84, 40), 1.5 * u));
  p.setBrush(sheet);
  // Inset by u so the 1.5 u edge stays inside the image.
  p.drawRoundedRect(r.adjusted(u, u, -u, -u), 6 * u, 6 * u);
  Grain(p, r.adjusted(4 * u, 4 * u, -4 * u, -4 * u), 900, QColor(150, 110, 60, 26), QColor(255, 250, 235, 40), 7);
  // The plain sheet stops here, before the border and the corner flourishes.
  if (!ruled) return img;
  DoubleRule(p, r, 5 * u, QColor(140, 96, 40, 170), 1.2 * u, 4 * u);
  // A small flourish at each corner.
  p.setPen(QPen(QColor(140, 96, 40, 170), 1.2 * u));
  for (int cx : {0, 1})
    for (int cy : {0, 1}) {
      // Each corner gets a small ring 14 u in from both of its edges.
      const QPointF c(cx ? r.right() - 14 * u : r.left() + 14 * u, cy ? r.bottom() - 14 * u : r.top() + 14 * u);
      p.drawEllipse(c, 2.2 * u, 2.2 * u);
    }
  return img;
}

}  // namespace

QImage PaintParchment(QSize px) { return Parchment(px, true); }
QImage PaintPlainParchment(QSize px) { return Parchment(px, false); }

QImage PaintTag(QSize px) {
  QImage img = Blank(px);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, px.width(), px.height());
  // A radius of 35% of the height gives rounded ends; the gold edge is at least 1 wide, else
  // height over 26, so a 52-tall tag gets 2.
  const double radius = r.height() * 0.35;
  QLinearGradient cloth(0, 0, 0, r.height());
  cloth.setColorAt(0, QColor(40, 40, 72, 235));
  cloth.setColorAt(1, QColor(18, 18, 40, 235));
  p.setPen(QPen(QColor(214, 172, 80), std::max(1.0, r.height() / 26)));
  p.setBrush(cloth);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
  return img;
}

QImage PaintSpyDesk(QSize px) {
  QImage img = Blank(px);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, px.width(), px.height());
  const double u = std::min(r.width(), r.height()) / 200;
  // Dark oak boards.
  QLinearGradient wood(0, 0, r.width(), r.height());
  wood.setColorAt(0, QColor(92, 60, 36));
  wood.setColorAt(1, QColor(58, 36, 22));
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRoundedRect(r, 6 * u, 6 * u);
  p.setPen(QPen(QColor(40, 24, 14, 120), 0.8 * u));
  // 40 grain lines with salt 23, each crossing the full width and bowing by up to 3 u either way.
  for (int i = 0; i < 40; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double y = ArtUnit(k, 1, 23) * r.height();
    QPainterPath grainLine(QPointF(0, y));
    grainLine.cubicTo(r.width() * 0.3, y + 6 * u * (ArtUnit(k, 2, 23) - 0.5), r.width() * 0.7,
                      y + 6 * u * (ArtUnit(k, 3, 23) - 0.5), r.width(), y);
    p.drawPath(grainLine);
  }
  DoubleRule(p, r, 2 * u, QColor(210, 170, 90, 150), 1 * u, 5 * u);
  return img;
}

QImage PaintGameOverPanel(QSize px) {
  QImage img = Blank(px);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, px.width(), px.height());
  const double u = std::min(r.width(), r.height()) / 200;
  // Deep red cloth, darker at its edges.
  QRadialGradient cloth(r.center(), std::hypot(r.width(), r.height()) / 2);
  cloth.setColorAt(0, QColor(120, 26, 32));
  cloth.setColorAt(1, QColor(56, 10, 16));
  p.setPen(QPen(QColor(30, 6, 8), 1.5 * u));
  p.setBrush(cloth);
  p.drawRoundedRect(r.adjusted(u, u, -u, -u), 6 * u, 6 * u);
  // Grain covers the whole banner, corners included, with its own salt 31.
  Grain(p, r, 700, QColor(0, 0, 0, 30), QColor(255, 200, 200, 14), 31);
  DoubleRule(p, r, 6 * u, QColor(226, 184, 90), 1.6 * u, 5 * u);
  // Crossed swords between the title and the verdict.
  const QPointF c(r.center().x(), r.height() * 0.335);
  const double len = 13 * u;
  // One pass per sword, each turned 35 degrees to either side about c. The blade runs from -len to
  // 0.6 len, the 8 u guard crosses at 0.6 len, and the grip runs on to 0.9 len; the restore undoes
  // each turn.
  for (int side : {-1, 1}) {
    p.save();
    p.translate(c);
    p.rotate(side * 35);
    p.setPen(QPen(QColor(220, 224, 232), 1.8 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -len), QPointF(0, len * 0.6));
    p.setPen(QPen(QColor(226, 184, 90), 2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4 * u, len * 0.6), QPointF(4 * u, len * 0.6));
    p.drawLine(QPointF(0, len * 0.6), QPointF(0, len * 0.9));
    p.restore();
  }
  return img;
}

}  // namespace qm::art
