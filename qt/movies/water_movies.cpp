// Water over a kingdom: a flood rising over the fields, and a flash flood's
// surge sweeping across them.
#include <cmath>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;
constexpr double kW = kKingdomSize.width(), kH = kKingdomSize.height();

// The water stays on the island: it floods the land, not the sky.
QPainterPath IslandClip(const QRectF& rim) {
  QPainterPath clip;
  clip.addEllipse(rim.adjusted(-4, -4, 4, 4));
  return clip;
}

void Water(QPainter& p, double level, double s, double amplitude, double speed, QColor deep) {
  const QPainterPath body = WaterBody(-10, kW + 10, level, kH + 10, amplitude, 60, s * speed);
  QLinearGradient g(0, level, 0, kH);
  g.setColorAt(0, deep.lighter(140));
  g.setColorAt(1, deep);
  p.setPen(QPen(QColor(235, 245, 255, 200), 1.6));  // the foam along the surface
  p.setBrush(g);
  p.drawPath(body);
}

// Planks and bales bobbing on the water.
void Flotsam(QPainter& p, double level, double s, int count, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double x = std::fmod(Unit(seed, k) * kW + s * 14 * (0.5 + Unit(seed + 1, k)), kW);
    const double y = level + 6 + 30 * Unit(seed + 2, k) + 2 * std::sin(s * 3 + i);
    p.save();
    p.translate(x, y);
    p.rotate(10 * std::sin(s * 2 + i));
    p.setPen(QPen(QColor(70, 46, 24), 0.8));
    p.setBrush(Unit(seed + 3, k) < 0.5 ? QColor(150, 104, 60) : QColor(220, 190, 100));
    p.drawRect(QRectF(-7, -1.6, 14, 3.2));
    p.restore();
  }
}

}  // namespace

void PaintFlood(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    // Rising from the island's near rim to the foot of the castle.
    const double level = rim.bottom() - (rim.bottom() - rim.center().y() - 6) * EaseOut(s / 2.6);
    p.setClipPath(IslandClip(rim));
    Water(p, level, s, 2.2, 2.0, QColor(40, 100, 190, 170));
    Flotsam(p, level, s, 7, 91);
    p.setClipping(false);
    Precipitation(p, QRectF(0, 0, kW, kH), 50, s, 220, 0.1, QColor(180, 210, 255, 110), 7, false, 92);
  }
  ClickHint(p, r, t);
}

void PaintFlashFlood(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    p.setClipPath(IslandClip(rim));
    // What the last surge left behind, deepening with each one.
    constexpr double kEvery = 2.2;
    const double surges = s / kEvery;
    const double settled = rim.bottom() - rim.height() * 0.42 * EaseOut(surges / 2.5);
    Water(p, settled, s, 1.8, 3.0, QColor(70, 100, 130, 160));
    // The surge: a wall of brown water racing across from the left.
    const double k = std::fmod(s, kEvery) / kEvery;
    const double front = -60 + (kW + 120) * EaseOut(k);
    const double crest = rim.center().y() - 30;
    // Choppy water behind the front, the curling crest, then its face.
    QPainterPath wave;
    wave.moveTo(-20, kH + 10);
    for (double x = -20; x < front - 30; x += 6) wave.lineTo(x, crest + 6 + 2.5 * std::sin(x / 9 + s * 7));
    wave.cubicTo(front - 16, crest - 6, front + 4, crest - 10, front + 12, crest);
    wave.cubicTo(front + 18, crest + 10, front + 10, crest + 16, front + 4, crest + 16);
    wave.cubicTo(front + 18, crest + 36, front + 28, kH * 0.9, front + 32, kH + 10);
    wave.closeSubpath();
    QLinearGradient g(0, crest, 0, kH);
    g.setColorAt(0, QColor(150, 130, 90, 220));
    g.setColorAt(1, QColor(90, 70, 40, 220));
    p.setPen(QPen(QColor(245, 240, 225, 230), 2.2));
    p.setBrush(g);
    p.drawPath(wave);
    // Spray flung off the crest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 245, 255, 200));
    for (int i = 0; i < 14; ++i) {
      const auto u = static_cast<uint32_t>(i);
      const double life = std::fmod(s * 3 + Unit(u, 95), 1.0);
      p.drawEllipse(QPointF(front + 4 + life * 30 * Unit(u, 96), crest - life * 26 * Unit(u, 97) + life * life * 30),
                    1.4, 1.4);
    }
    Flotsam(p, settled, s, 5, 98);
  }
  ClickHint(p, r, t);
}

}  // namespace qm::movies
