// Walls raised round a kingdom's castle: stone, steel, forest, mountains,
// fire, a moat, and a wall of wind. Each rises round the castle starting in
// front of its gate; the part behind the castle shows only at its sides.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;
constexpr double kPi = std::numbers::pi;
// Half the castle's width, from its gate to the outside of its towers.
constexpr double kCastleHalf = 80;

// An ellipse round the castle on the ground plane. Angle pi / 2 is its front point, below the
// centre and nearest the viewer, because y grows downward.
struct Ring {
  QPointF c;
  double rx, ry;
  QPointF At(double a) const { return c + QPointF(std::cos(a) * rx, std::sin(a) * ry); }
  // Hidden behind the castle: on the far side and within its width.
  bool Hidden(double a) const { return std::sin(a) < 0 && std::abs(std::cos(a) * rx) < kCastleHalf; }
  // The ellipse's bounding rectangle.
  QRectF Box() const { return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry}; }
};

// Every wall movie lays out its wall on this one ring: 14 below the island focus, 100 across and
// 46 deep.
Ring WallRing(const MovieTime& t) {
  const QPointF focus = IslandFocus(t, kKingdomSize);
  return {focus + QPointF(0, 14), 100, 46};
}

// Seconds after the start at which the wall at angle a rises: from the
// front (a = pi / 2) round both ways to the back.
double Delay(double a, double build) {
  // std::remainder folds the angle into -pi .. pi about the front, so d runs from 0 at the gate to
  // pi at the back. Example: with build = 1.4, the side point a = 0 gives d = pi / 2 and starts at
  // 0.7 s, and the back starts at 1.4 s.
  double d = std::abs(std::remainder(a - kPi / 2, 2 * kPi));
  return d / kPi * build;
}

// The ring's pieces at angles a0 .. a1, back pieces first, each nearer
// piece after the one behind it.
struct Piece {
  double a0, a1;
  double Mid() const { return (a0 + a1) / 2; }
};
// Cuts the ring into count equal slices, for example 9 degrees each when count is 40. A slice is
// dropped when its midpoint is hidden. The rest are sorted by the screen y of their midpoints, so
// the far side, which has smaller y, is painted first and nearer slices overdraw it.
std::vector<Piece> Pieces(const Ring& ring, int count) {
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    const Piece pc{2 * kPi * i / count, 2 * kPi * (i + 1) / count};
    if (!ring.Hidden(pc.Mid())) pieces.push_back(pc);
  }
  std::sort(pieces.begin(), pieces.end(),
            [&](const Piece& a, const Piece& b) { return ring.At(a.Mid()).y() < ring.At(b.Mid()).y(); });
  return pieces;
}

// A wall of blocks: each piece a face from the ground up to its height,
// shaded by which way it faces.
struct Blocks {
  QColor face;
  QColor top;
  QColor edge;
  bool crenels;
  bool rivets;
};

// Each slice grows to full height over 0.5 s, starting at its Delay with a build of 1.4 s, so the
// gate side stands first and the back last. Slices of 0.5 or less are skipped rather than drawn as
// slivers.
void BlockWall(QPainter& p, const MovieTime& t, const Blocks& look, double height) {
  const Ring ring = WallRing(t);
  const double s = t.Seconds();
  for (const Piece& pc : Pieces(ring, 40)) {
    const double h = height * EaseOut((s - Delay(pc.Mid(), 1.4)) / 0.5);
    if (h <= 0.5) continue;
    const QPointF g0 = ring.At(pc.a0), g1 = ring.At(pc.a1);
    QPolygonF face;
    // The face runs from the two ground points up by h. Up is negative y.
    face << g0 << g1 << g1 - QPointF(0, h) << g0 - QPointF(0, h);
    // Lit from the left: faces turned that way are brighter.
    const double light = 0.75 + 0.25 * -std::cos(pc.Mid());
    const bool back = std::sin(pc.Mid()) < 0;
    const QColor shade = look.face.darker(static_cast<int>(100 / (light * (back ? 0.8 : 1.0))));
    p.setPen(QPen(look.edge, 0.7));
    p.setBrush(shade);
    p.drawPolygon(face);
    p.setPen(QPen(look.top, 1.2));
    p.drawLine(g0 - QPointF(0, h), g1 - QPointF(0, h));
    // Crenels appear only once a slice passes 90% of its height, so they are not drawn on a
    // half-risen face.
    if (look.crenels && h > height * 0.9) {
      const QPointF m = (g0 + g1) / 2 - QPointF(0, h);
      p.setPen(QPen(look.edge, 0.6));
      p.setBrush(shade);
      p.drawRect(QRectF(m.x() - 2.2, m.y() - 3.4, 4.4, 3.4));
    }
    // Rivets appear past half height, set at 30% and 75% of the current height.
    if (look.rivets && h > height * 0.5) {
      p.setPen(Qt::NoPen);
      p.setBrush(look.top);
      const QPointF m = (g0 + g1) / 2;
      p.drawEllipse(m - QPointF(0, h * 0.3), 0.8, 0.8);
      p.drawEllipse(m - QPointF(0, h * 0.75), 0.8, 0.8);
    }
  }
}

// Dust where the wall is still rising.
void BuildDust(QPainter& p, const MovieTime& t, double build) {
  const Ring ring = WallRing(t);
  const double s = t.Seconds();
  // The last puff starts at build and lives 0.8 s, so after build + 0.8 no puff is alive and the
  // loop can be skipped.
  if (s > build + 0.8) return;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * i / 24;
    const double age = s - Delay(a, build);
    // Each of the 24 puffs lives 0.8 s from the moment its angle starts rising. Over that time it
    // lifts 10, widens from 4×3 to 12×7 and fades from alpha 140 to 0.
    if (age < 0 || age > 0.8 || ring.Hidden(a)) continue;
    const double k = age / 0.8;
    p.setBrush(QColor(200, 190, 170, static_cast<int>(140 * (1 - k))));
    p.drawEllipse(ring.At(a) - QPointF(0, k * 10), 4 + 8 * k, 3 + 4 * k);
  }
}

// The trunk is the bottom 20% of h. Three triangular tiers sit on it, each 0.25h higher and
// narrower (half-widths 0.36h, 0.28h, 0.2h) and a little lighter than the one below. tone lifts
// the whole tree's value by up to 0.2 times tone.
void Conifer(QPainter& p, QPointF foot, double h, double tone) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 30));
  p.drawRect(QRectF(foot.x() - 1.2, foot.y() - h * 0.2, 2.4, h * 0.2));
  for (int tier = 0; tier < 3; ++tier) {
    const double base = foot.y() - h * (0.15 + 0.25 * tier);
    const double w = h * (0.36 - 0.08 * tier);
    QPolygonF layer;
    layer << QPointF(foot.x() - w, base) << QPointF(foot.x() + w, base) << QPointF(foot.x(), base - h * 0.45);
    p.setBrush(QColor::fromHsvF(0.33f, 0.7f, static_cast<float>(0.35 + 0.2 * tone + 0.06 * tier)));
    p.drawPolygon(layer);
  }
}

}  // namespace

void PaintStoneWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    // The braces end c's lifetime before ClickHint is called, so the kingdom-sized drawing is
    // finished before the hint is drawn against r.
    Canvas c(p, r, kKingdomSize);
    BlockWall(p, t, {QColor(170, 166, 156), QColor(220, 216, 206), QColor(80, 76, 70), true, false}, 20);
    // Dust is given the same 1.4 s build as BlockWall's Delay, so each puff rises where that slice
    // of wall is rising.
    BuildDust(p, t, 1.4);
  }
  ClickHint(p, r, t);
}

void PaintSteelWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    BlockWall(p, t, {QColor(130, 144, 160), QColor(235, 242, 250), QColor(50, 56, 66), false, true}, 22);
    // A gleam runs round the finished steel.
    const double s = t.Seconds();
    if (s > 1.6) {
      const Ring ring = WallRing(t);
      // The gleam starts at the gate and circles at 1.6 rad/s, about one lap every 3.9 s.
      // std::fmod keeps the angle in pi / 2 .. 5pi / 2. It is not drawn while it passes behind the
      // castle.
      const double a = kPi / 2 + std::fmod((s - 1.6) * 1.6, 2 * kPi);
      if (!ring.Hidden(a)) {
        const QPointF at = ring.At(a) - QPointF(0, 9);
        QRadialGradient gleam(at, 12);
        gleam.setColorAt(0, QColor(255, 255, 255, 200));
        gleam.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gleam);
        p.drawEllipse(at, 12, 9);
      }
    }
  }
  ClickHint(p, r, t);
}

void PaintForestWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const Ring ring = WallRing(t);
    const double s = t.Seconds();
    // Two rows of trees, the outer a little taller.
    struct Tree { QPointF foot; double h, delay, tone; };
    std::vector<Tree> trees;
    for (int row = 0; row < 2; ++row) {
      // The outer row's ring is 10 wider and 6 deeper than the wall ring.
      const Ring at{ring.c, ring.rx + row * 10, ring.ry + row * 6};
      constexpr int kTrees = 30;
      for (int i = 0; i < kTrees; ++i) {
        // The outer row is shifted half a step, so its trees stand between those of the inner row.
        const double a = 2 * kPi * (i + row * 0.5) / kTrees;
        if (at.Hidden(a)) continue;
        const auto k = static_cast<uint32_t>(i + row * 100);
        // The size and shade keys depend only on i and row, not on t, so each tree keeps them from
        // frame to frame. The outer row is 15% taller and starts 0.2 s later.
        trees.push_back({at.At(a), (22 + 8 * Unit(k, 81)) * (1 + 0.15 * row), Delay(a, 1.6) + 0.2 * row, Unit(k, 82)});
      }
    }
    // Sorting trees by foot y paints far trees first, so nearer ones overlap them.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.foot.y() < b.foot.y(); });
    for (const Tree& tr : trees) {
      const double grown = EaseOut((s - tr.delay) / 0.7);
      if (grown > 0) Conifer(p, tr.foot, tr.h * grown, tr.tone);
    }
  }
  ClickHint(p, r, t);
}

void PaintMountainWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const Ring ring = WallRing(t);
    const double s = t.Seconds();
    // Peaks push up round the castle, tallest at the back corners; the
    // front is left open before the gate.
    struct Peak { QPointF foot; double h, w, delay; };
    std::vector<Peak> peaks;
    constexpr int kPeaks = 14;
    for (int i = 0; i < kPeaks; ++i) {
      const double a = 2 * kPi * (i + 0.5) / kPeaks;
      // The opening before the gate is 0.5 rad either side of pi / 2. With 14 peaks the steps are
      // 0.449 rad apart, so i = 3 lands on pi / 2 and i = 2 and i = 4 sit 0.449 rad off it. All
      // three are skipped.
      if (ring.Hidden(a) || std::abs(std::remainder(a - kPi / 2, 2 * kPi)) < 0.5) continue;
      const auto k = static_cast<uint32_t>(i);
      // Peaks on the near half are cut to 0.6 of their height so they do not hide the castle.
      const double back = std::sin(a) < 0 ? 1.0 : 0.6;
      peaks.push_back({ring.At(a), (34 + 16 * Unit(k, 83)) * back, 22 + 8 * Unit(k, 84), Delay(a, 1.2)});
    }
    std::sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.foot.y() < b.foot.y(); });
    for (const Peak& pk : peaks) {
      const double grown = EaseOut((s - pk.delay) / 0.9);
      if (grown <= 0) continue;
      const double h = pk.h * grown;
      QPolygonF rock;
      // The outline runs from the left foot to a summit left of centre, down to a slightly lower
      // right shoulder, then to the right foot.
      rock << QPointF(pk.foot.x() - pk.w, pk.foot.y()) << QPointF(pk.foot.x() - pk.w * 0.2, pk.foot.y() - h)
           << QPointF(pk.foot.x() + pk.w * 0.1, pk.foot.y() - h * 0.92) << QPointF(pk.foot.x() + pk.w, pk.foot.y());
      // The shading is light on the left and dark on the right, matching the left-lit block walls.
      QLinearGradient g(pk.foot.x() - pk.w, 0, pk.foot.x() + pk.w, 0);
      g.setColorAt(0, QColor(150, 130, 110));
      g.setColorAt(0.5, QColor(118, 100, 86));
      g.setColorAt(1, QColor(80, 68, 60));
      p.setPen(QPen(QColor(60, 50, 44), 0.8));
      p.setBrush(g);
      p.drawPolygon(rock);
      // Snow on the summit.
      QPolygonF cap;
      const QPointF top(pk.foot.x() - pk.w * 0.2, pk.foot.y() - h);
      // The snow cap starts at the summit and ends on the shoulder point, so it follows the rock's
      // top edge.
      cap << top << top + QPointF(-pk.w * 0.25, h * 0.25) << top + QPointF(0, h * 0.18)
          << top + QPointF(pk.w * 0.22, h * 0.28) << QPointF(pk.foot.x() + pk.w * 0.1, pk.foot.y() - h * 0.92);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(248, 250, 255));
      p.drawPolygon(cap);
    }
    BuildDust(p, t, 1.2);
  }
  ClickHint(p, r, t);
}

void PaintFireWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const Ring ring = WallRing(t);
    const double s = t.Seconds();
    QRadialGradient glow(ring.c, ring.rx * 1.3);
    glow.setColorAt(0, QColor(255, 120, 30, 0));
    // The glow peaks at 70% of its radius, so it forms a ring round the castle, and it strengthens
    // over the first 1.5 s.
    glow.setColorAt(0.7, QColor(255, 120, 30, static_cast<int>(90 * Smooth(s / 1.5))));
    glow.setColorAt(1, QColor(255, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow's ellipse is the ring's box widened by 30 at each side and 20 at top and bottom.
    p.drawEllipse(ring.Box().adjusted(-30, -20, 30, 20));
    for (const Piece& pc : Pieces(ring, 34)) {
      const double grown = EaseOut((s - Delay(pc.Mid(), 1.2)) / 0.6);
      if (grown <= 0) continue;
      // The key comes from the slice's angle alone, so each flame keeps its height. Its phase, s *
      // 10, is offset by the angle so neighbouring flames flicker out of step.
      const auto k = static_cast<uint32_t>(pc.Mid() * 100);
      Flame(p, ring.At(pc.Mid()), 16 * grown, (26 + 8 * Unit(k, 85)) * grown, s * 10 + pc.Mid() * 7);
    }
  }
  ClickHint(p, r, t);
}

void PaintMoat(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const Ring ring = WallRing(t);
    const double s = t.Seconds();
    // The water flows round from the gate both ways.
    const double reach = kPi * EaseOut(s / 1.8);
    QPainterPath band;
    constexpr int kSteps = 60;
    const double width = 9;
    auto edge = [&](double a, double grow) {
      return ring.c + QPointF(std::cos(a) * (ring.rx + grow), std::sin(a) * (ring.ry + grow * 0.5));
    };
    for (int i = 0; i <= kSteps; ++i) {
      // The outer edge, 9 beyond the ring, is traced forward. The inner edge is then traced
      // backward, so the path closes into a band 18 wide across and 9 deep.
      const double a = kPi / 2 - reach + 2 * reach * i / kSteps;
      if (i == 0) band.moveTo(edge(a, width));
      else band.lineTo(edge(a, width));
    }
    for (int i = kSteps; i >= 0; --i) band.lineTo(edge(kPi / 2 - reach + 2 * reach * i / kSteps, -width));
    band.closeSubpath();
    QLinearGradient water(0, ring.c.y() - ring.ry, 0, ring.c.y() + ring.ry);
    water.setColorAt(0, QColor(60, 120, 200, 200));
    water.setColorAt(1, QColor(30, 80, 170, 220));
    p.setPen(QPen(QColor(200, 230, 255, 200), 1));
    p.setBrush(water);
    p.drawPath(band);
    // Ripples on it, and reeds along its banks.
    for (int i = 0; i < 30; ++i) {
      const double a = 2 * kPi * i / 30 + s * 0.2;
      // Ripples drift round at 0.2 rad/s. A ripple is drawn only where water has already reached.
      if (std::abs(std::remainder(a - kPi / 2, 2 * kPi)) > reach) continue;
      const QPointF at = ring.At(a);
      p.setPen(QPen(QColor(220, 240, 255, 150), 0.8));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(at.x() - 4, at.y() - 1.2, 8, 2.4), 0, 180 * 16);
    }
    for (int i = 0; i < 26; ++i) {
      const double a = 2 * kPi * (i + 0.3) / 26;
      if (ring.Hidden(a) || std::abs(std::remainder(a - kPi / 2, 2 * kPi)) > reach) continue;
      // Reeds stand just outside the outer bank, 11 beyond the ring. They skip the hidden back and
      // any part still dry.
      const QPointF foot = edge(a, width + 2);
      const double sway = std::sin(s * 2 + i) * 1.5;
      p.setPen(QPen(QColor(70, 120, 50), 1.1, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(foot, foot + QPointF(sway - 1.5, -9));
      p.drawLine(foot, foot + QPointF(sway + 1.5, -7));
      p.setPen(QPen(QColor(110, 70, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
      // A 2.2-wide round-capped pen makes this point a dot, the reed's head.
      p.drawPoint(foot + QPointF(sway - 1.5, -9));
    }
  }
  ClickHint(p, r, t);
}

void PaintWindWall(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const Ring ring = WallRing(t);
    const double s = t.Seconds();
    const double rise = EaseOut(s / 1.6);
    // Bands of wind circling the castle at several heights.
    for (int band = 0; band < 5; ++band) {
      // Higher bands rise with the wall, up to 36 above the ground for the fifth band. Each band
      // is also slightly narrower and shallower.
      const double lift = band * 9 * rise;
      const Ring at{ring.c - QPointF(0, lift), ring.rx - band * 2, ring.ry - band};
      for (int streak = 0; streak < 5; ++streak) {
        // Five streaks per band are spread evenly round the ring. Each band moves faster than the
        // one below, by 0.2 rad/s, and starts at its own offset.
        const double head = s * (1.8 + band * 0.2) + streak * 2 * kPi / 5 + band;
        constexpr int kSegs = 12;
        for (int j = 0; j < kSegs; ++j) {
          // Twelve segments trail 0.07 rad each behind the head, 0.84 rad in all. Segments whose
          // start is hidden are skipped.
          const double a0 = head - j * 0.07, a1 = head - (j + 1) * 0.07;
          if (at.Hidden(a0)) continue;
          const bool back = std::sin(a0) < 0;
          // Alpha fades along the tail and grows in with rise. Back segments are fainter and
          // thinner, so the ring reads as going round behind the castle.
          const int alpha = static_cast<int>((back ? 110 : 210) * (1 - double(j) / kSegs) * rise);
          p.setPen(QPen(QColor(235, 245, 255, alpha), back ? 1.2 : 2.0, Qt::SolidLine, Qt::RoundCap));
          p.drawLine(at.At(a0), at.At(a1));
        }
      }
    }
  }
  ClickHint(p, r, t);
}

}  // namespace qm::movies
