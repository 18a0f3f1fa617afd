#include "qt/art/trading_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/art/art_hash.h"
#include "qt/art/resource_icons.h"

namespace qm::art {

namespace {

// A closed outline through `pts` with each corner rounded off by up to `r`.
QPainterPath RoundedOutline(const std::array<QPointF, 4>& pts, double r) {
  QPainterPath path;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const QPointF prev = pts[(i + n - 1) % n], at = pts[i], next = pts[(i + 1) % n];
    const auto toward = [&](QPointF to) {
      const QPointF d = to - at;
      const double len = std::hypot(d.x(), d.y());
      return at + d * (std::min(r, len / 2) / len);
    };
    const QPointF in = toward(prev), out = toward(next);
    if (i == 0)
      path.moveTo(in);
    else
      path.lineTo(in);
    path.quadTo(at, out);
  }
  path.closeSubpath();
  return path;
}

// One cobblestone: a worn, rounded block lit from the upper left.
void Cobble(QPainter& p, const QRectF& cell, uint32_t id) {
  const auto jitter = [&](uint32_t k) { return (ArtUnit(id, k, 7) - 0.5) * 5.0; };
  const double gap = 2.2;
  const QRectF r = cell.adjusted(gap, gap, -gap, -gap);
  const std::array<QPointF, 4> corners = {
      r.topLeft() + QPointF(jitter(0), jitter(1)), r.topRight() + QPointF(jitter(2), jitter(3)),
      r.bottomRight() + QPointF(jitter(4), jitter(5)),
      r.bottomLeft() + QPointF(jitter(6), jitter(7))};
  const QPainterPath stone = RoundedOutline(corners, 9);

  // Stones differ a little in shade and hue, all of them blue.
  const double shade = ArtUnit(id, 20, 7);
  const double hue = ArtUnit(id, 21, 7);
  const QColor base(static_cast<int>(58 + 30 * shade + 14 * hue), static_cast<int>(88 + 34 * shade),
                    static_cast<int>(158 + 38 * shade - 10 * hue));

  // A soft shadow towards the lower right first, then the stone.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 14, 34, 150));
  p.drawPath(stone.translated(1.6, 2.0));

  QRadialGradient body(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3,
                       std::max(r.width(), r.height()) * 0.85);
  body.setColorAt(0.0, base.lighter(128));
  body.setColorAt(0.55, base);
  body.setColorAt(1.0, base.darker(150));
  p.setBrush(body);
  p.drawPath(stone);

  // Grit: a few pale and dark flecks inside the stone.
  p.save();
  p.setClipPath(stone);
  for (uint32_t k = 0; k < 9; ++k) {
    const QPointF at(r.left() + ArtUnit(id, 40 + k, 7) * r.width(),
                     r.top() + ArtUnit(id, 60 + k, 7) * r.height());
    const bool pale = ArtUnit(id, 80 + k, 7) < 0.5;
    p.setBrush(pale ? QColor(210, 225, 255, 60) : QColor(10, 20, 60, 70));
    const double size = 0.6 + ArtUnit(id, 100 + k, 7) * 1.1;
    p.drawEllipse(at, size, size);
  }
  // A worn highlight along the upper-left edge.
  QPen rim(QColor(225, 235, 255, 110), 1.4);
  rim.setCapStyle(Qt::RoundCap);
  p.setPen(rim);
  p.setBrush(Qt::NoBrush);
  p.drawPath(stone.translated(0.9, 0.9));
  p.restore();
  p.setPen(QPen(QColor(20, 32, 70, 180), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stone);
}

// Where the six icons sit in the 295 x 137 picture: above their value boxes,
// in the room the arrows leave between them.
struct IconPlace {
  ResourceIcon icon;
  QRectF box;
};
constexpr double kPostW = 295, kPostH = 137;
const IconPlace kPostIcons[] = {
    {ResourceIcon::Farmer, {7, 3, 48, 47}},
    {ResourceIcon::GrainSack, {121, 3, 46, 47}},
    {ResourceIcon::Coins, {236, 4, 48, 45}},
    {ResourceIcon::Armour, {8, 92, 48, 44}},
    {ResourceIcon::Coins, {122, 92, 46, 44}},
    {ResourceIcon::GrainSack, {237, 92, 46, 44}},
};

}  // namespace

QImage PaintCobblestones(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(QColor(22, 32, 64));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double sx = px.width() / 350.0, sy = px.height() / 350.0;
  p.scale(sx, sy);

  // Rows of stones in a running bond, each row of its own height.
  double y = -8;
  for (uint32_t row = 0; y < 352; ++row) {
    const double h = 30 + 10 * ArtUnit(row, 0, 3);
    double x = -ArtUnit(row, 1, 3) * 36;
    for (uint32_t col = 0; x < 352; ++col) {
      const double w = 34 + 26 * ArtUnit(row, col, 5);
      Cobble(p, QRectF(x, y, w, h), row * 64 + col);
      x += w;
    }
    y += h;
  }

  // A faint vignette draws the eye to the middle of the post.
  QRadialGradient dim(175, 175, 260);
  dim.setColorAt(0.6, QColor(0, 0, 0, 0));
  dim.setColorAt(1.0, QColor(0, 0, 20, 90));
  p.fillRect(QRectF(0, 0, 350, 350), dim);

  // A signboard behind the title, which is written in black.
  QLinearGradient board(0, 6, 0, 84);
  board.setColorAt(0, QColor(236, 214, 170));
  board.setColorAt(1, QColor(204, 172, 118));
  p.setPen(QPen(QColor(90, 60, 30), 1.6));
  p.setBrush(board);
  p.drawRoundedRect(QRectF(58, 6, 234, 78), 8, 8);
  p.setPen(QPen(QColor(120, 84, 44, 160), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(62, 10, 226, 70), 6, 6);
  return img;
}

QImage PaintPostIcons(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(px.width() / kPostW, px.height() / kPostH);
  for (const IconPlace& place : kPostIcons) DrawResourceIcon(p, place.icon, place.box);
  return img;
}

QImage PaintArrow(QSize px, ArrowDirection dir) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn pointing right on a 100 x 100 grid, mirrored for the left.
  p.scale(px.width() / 100.0, px.height() / 100.0);
  if (dir == ArrowDirection::Left) {
    p.translate(100, 0);
    p.scale(-1, 1);
  }
  QPainterPath arrow;
  arrow.moveTo(8, 38);
  arrow.lineTo(52, 38);
  arrow.lineTo(52, 16);
  arrow.lineTo(93, 50);
  arrow.lineTo(52, 84);
  arrow.lineTo(52, 62);
  arrow.lineTo(8, 62);
  arrow.closeSubpath();

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawPath(arrow.translated(3, 4));

  QLinearGradient fill(0, 16, 0, 84);
  fill.setColorAt(0.0, QColor(96, 96, 96));
  fill.setColorAt(0.45, QColor(30, 30, 30));
  fill.setColorAt(1.0, QColor(0, 0, 0));
  QPen edge(Qt::black, 4);
  edge.setJoinStyle(Qt::RoundJoin);
  p.setPen(edge);
  p.setBrush(fill);
  p.drawPath(arrow);

  // A thin gleam along the upper edges.
  QPen gleam(QColor(255, 255, 255, 150), 3);
  gleam.setCapStyle(Qt::RoundCap);
  p.setPen(gleam);
  p.drawLine(QPointF(13, 43), QPointF(55, 43));
  p.drawLine(QPointF(58, 27), QPointF(82, 47));
  return img;
}

}  // namespace qm::art
