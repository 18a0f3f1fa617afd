// Fire over a kingdom: flames spreading under their smoke, and the drought's
// scorching sun.
#include <cmath>
#include <numbers>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;
// The kingdom's width and height in the Canvas's units; the drought's sun is set by them and its
// haze lines wrap against kH.
constexpr double kW = kKingdomSize.width(), kH = kKingdomSize.height();

// A point on the island, u and v in 0..1 across and down its grass.
QPointF OnIsland(const QRectF& rim, double u, double v) {
  // u turns the point round the centre; v is taken through its square root so that even steps of v
  // cover even areas, and d never passes 0.8 of the half-axes. For example u = 0.25, v = 0.25
  // gives a quarter turn and d = 0.4, a point 0.4 of the half-height below the centre.
  const double a = u * 2 * std::numbers::pi;
  const double d = std::sqrt(v) * 0.8;
  return {rim.center().x() + std::cos(a) * rim.width() / 2 * d,
          rim.center().y() + std::sin(a) * rim.height() / 2 * d};
}

void Smoke(QPainter& p, QPointF from, double s, int puffs, uint32_t seed) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < puffs; ++i) {
    const auto k = static_cast<uint32_t>(i);
    // Each puff cycles through its life at 0.45 a second, out of step by its seed: over a life it
    // rises 110, drifts 25 to the right, grows in radius from 6 to 28 and fades from alpha 120 to
    // none.
    const double life = std::fmod(s * 0.45 + Unit(seed, k), 1.0);
    const QPointF at = from + QPointF(std::sin(life * 3 + i) * 10 + life * 25, -life * 110);
    const double r = 6 + life * 22;
    p.setBrush(QColor(50, 46, 44, static_cast<int>(120 * (1 - life))));
    p.drawEllipse(at, r, r * 0.8);
  }
}

void Embers(QPainter& p, const QRectF& rim, double s, int count, uint32_t seed) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    // Each ember has its own speed, between half a life and a whole life a second, and its own
    // start; it rises 80 from a spot on the grass while swaying 6 either way.
    const double life = std::fmod(s * (0.5 + 0.5 * Unit(seed, k)) + Unit(seed + 1, k), 1.0);
    const QPointF from = OnIsland(rim, Unit(seed + 2, k), Unit(seed + 3, k));
    const QPointF at = from + QPointF(std::sin(s * 4 + i) * 6, -life * 80);
    // Green runs from 170 to 240, so the embers range from orange to yellow.
    p.setBrush(QColor(255, 170 + static_cast<int>(70 * Unit(seed + 4, k)), 60, static_cast<int>(230 * (1 - life))));
    p.drawEllipse(at, 1.3, 1.3);
  }
}

}  // namespace

void PaintFire(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    // A red glow over the land that grows as the fire spreads.
    QRadialGradient glow(rim.center(), rim.width() * 0.6);
    glow.setColorAt(0, QColor(255, 110, 30, static_cast<int>(110 * Smooth(s / 1.5))));
    glow.setColorAt(1, QColor(255, 110, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(rim.adjusted(-30, -20, 30, 20));
    // Flames catch one after another, the farther ones first so that the
    // nearer stand in front.
    constexpr int kFlames = 16;
    struct Spot { QPointF at; double delay, size; uint32_t k; };
    // Each flame catches between 0 and 1.6 seconds in and grows for 0.8 seconds; its size runs
    // from 0.7 to 1.3.
    Spot spots[kFlames];
    for (int i = 0; i < kFlames; ++i) {
      const auto k = static_cast<uint32_t>(i);
      spots[i] = {OnIsland(rim, Unit(k, 1), 0.15 + 0.85 * Unit(k, 2)), 1.6 * Unit(k, 3), 0.7 + 0.6 * Unit(k, 4), k};
    }
    // Sorted by height on the screen, upper spots first, so that lower flames are drawn over them.
    std::sort(std::begin(spots), std::end(spots), [](const Spot& a, const Spot& b) { return a.at.y() < b.at.y(); });
    // All the smoke is laid down before any flame, so no flame is hidden by another's smoke.
    for (const Spot& sp : spots) {
      const double grown = EaseOut((s - sp.delay) / 0.8);
      if (grown <= 0) continue;
      // Smoke rises from 30 sizes above the spot, its time shifted by k so that neighbouring
      // plumes do not puff together.
      Smoke(p, sp.at - QPointF(0, 30 * sp.size), s + sp.k, 3, sp.k + 10);
    }
    for (const Spot& sp : spots) {
      const double grown = EaseOut((s - sp.delay) / 0.8);
      if (grown <= 0) continue;
      const double phase = s * 9 + sp.k * 1.7;
      Flame(p, sp.at, 16 * sp.size * grown, 40 * sp.size * grown, phase);
      // A smaller second tongue beside the first, 7 sizes to the right and two radians out of
      // phase.
      Flame(p, sp.at + QPointF(7 * sp.size, 1), 10 * sp.size * grown, 26 * sp.size * grown, phase + 2);
    }
    // Seeds 20 to 24 are used, one for each of the embers' draws.
    Embers(p, rim, s, 30, 20);
  }
  ClickHint(p, r, t);
}

void PaintDrought(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const double heat = Smooth(s / 2.0);
    const QRectF rim = IslandRim(t, kKingdomSize);
    // The land browns under the sun.
    QRadialGradient scorch(rim.center(), rim.width() * 0.55);
    scorch.setColorAt(0, QColor(200, 150, 60, static_cast<int>(120 * heat)));
    scorch.setColorAt(1, QColor(200, 150, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(scorch);
    p.drawEllipse(rim.adjusted(-20, -10, 20, 10));
    // Cracks open in the fields.
    for (int i = 0; i < 9; ++i) {
      const auto k = static_cast<uint32_t>(i);
      const QPointF from = OnIsland(rim, Unit(k, 31), 0.2 + 0.7 * Unit(k, 32));
      // Crack i opens 0.4 + 0.2·i seconds in and grows for 1.2 seconds; grown scales every step,
      // so the crack's whole shape stretches out from its start.
      const double grown = EaseOut((s - 0.4 - 0.2 * i) / 1.2);
      if (grown <= 0) continue;
      QPainterPath crack(from);
      QPointF at = from;
      for (int j = 1; j <= 5; ++j) {
        // k * 7 + j gives each crack's five steps their own seeds, none shared with another
        // crack's.
        at += QPointF((Unit(k * 7 + static_cast<uint32_t>(j), 33) - 0.5) * 14, (Unit(k * 7 + static_cast<uint32_t>(j), 34) - 0.5) * 6) * grown;
        crack.lineTo(at);
      }
      p.setPen(QPen(QColor(90, 50, 20, 200), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(crack);
    }
    // The sun, high and merciless, with its rays turning slowly.
    // Its glow fades out inside the movie's bounds.
    const QPointF sun(kW * 0.8, kH * 0.29);
    QRadialGradient blaze(sun, 56);
    blaze.setColorAt(0, QColor(255, 250, 210, 230));
    blaze.setColorAt(0.25, QColor(255, 210, 90, 170));
    blaze.setColorAt(1, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blaze);
    p.drawEllipse(sun, 56, 56);
    p.save();
    p.translate(sun);
    // The rays turn 12 degrees a second as one; each is then set 30 degrees past the last, so
    // twelve go all the way round.
    p.rotate(s * 12);
    for (int i = 0; i < 12; ++i) {
      p.rotate(30);
      QLinearGradient ray(0, 18, 0, 52);
      ray.setColorAt(0, QColor(255, 230, 140, 150));
      ray.setColorAt(1, QColor(255, 230, 140, 0));
      p.setBrush(ray);
      QPolygonF beam;
      // The beam's tip breathes between 40 and 52 out, within the gradient's reach of 52.
      beam << QPointF(-4, 18) << QPointF(4, 18) << QPointF(0, 46 + 6 * std::sin(s * 3 + i));
      p.drawPolygon(beam);
    }
    p.restore();
    p.setBrush(QColor(255, 250, 225));
    p.drawEllipse(sun, 14, 14);
    // Heat shimmering up off the land.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
      // The haze lines sit 30 apart and climb 25 a second.
      const double y = std::fmod(kH - s * 25 - i * 30, kH * 0.8) + kH * 0.2;
      QPainterPath haze;
      for (int j = 0; j <= 24; ++j) {
        const double x = rim.left() + rim.width() * j / 24.0;
        const QPointF at(x, y + 3 * std::sin(x / 9 + s * 4 + i));
        if (j == 0) haze.moveTo(at);
        else haze.lineTo(at);
      }
      p.setPen(QPen(QColor(255, 230, 190, static_cast<int>(60 * heat)), 1.4));
      p.drawPath(haze);
    }
  }
  // Drawn once the block holding the Canvas has closed.
  ClickHint(p, r, t);
}

}  // namespace qm::movies
