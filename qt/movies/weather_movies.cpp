// Weather over a kingdom: wind, gale, thunderstorm, rain, heavy rain and
// blizzard.
#include <cmath>
#include <numbers>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;
// The kingdom canvas size, which every effect here is laid out in.
constexpr double kW = kKingdomSize.width(), kH = kKingdomSize.height();

// One gust: a wavy streak whose head is at `head`, fading towards its tail.
void Streak(QPainter& p, QPointF head, double length, double wave, double phase, double alpha,
            double width) {
  constexpr int kSegments = 10;
  QPointF prev = head;
  for (int i = 1; i <= kSegments; ++i) {
    const double k = double(i) / kSegments;
    // The streak trails to the left of its head, the way it came. Over its length the tail curves
    // through 4.2 rad of a sine.
    const QPointF at(head.x() - length * k, head.y() + wave * std::sin(phase + k * 4.2));
    // Alpha falls to 0 at the tail and width falls to 40%, so the last segment is invisible.
    p.setPen(QPen(QColor(240, 248, 255, static_cast<int>(alpha * (1 - k) * 255)), width * (1 - 0.6 * k),
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(prev, at);
    prev = at;
  }
}

// Gusts blowing from left to right across the canvas.
void Gusts(QPainter& p, double s, int count, double speed, double alpha, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double span = kW * 1.6;
    // x wraps over a span of 1.6 canvas widths, shifted left by 0.2 of a width. A gust therefore
    // re-enters from off the left edge instead of appearing mid-canvas. Each gust's speed factor
    // and start come from Unit keyed by seed and index.
    const double x = std::fmod(s * speed * (0.8 + 0.4 * Unit(seed, k)) + Unit(seed + 1, k) * span, span) - kW * 0.2;
    const double y = kH * (0.1 + 0.8 * Unit(seed + 2, k));
    Streak(p, {x, y}, 50 + 40 * Unit(seed + 3, k), 4 + 4 * Unit(seed + 4, k), s * 3 + i, alpha,
           1.4 + 1.2 * Unit(seed + 5, k));
  }
}

// Leaves and bits of straw carried along by the wind.
void Litter(QPainter& p, double s, int count, double speed, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double span = kW * 1.3;
    // Litter uses the same wraparound as Gusts over a span of 1.3 widths, and bobs up and down by
    // 8.
    const double x = std::fmod(s * speed * (0.7 + 0.6 * Unit(seed, k)) + Unit(seed + 1, k) * span, span) - kW * 0.15;
    const double y = kH * (0.2 + 0.7 * Unit(seed + 2, k)) + std::sin(s * 3 + i) * 8;
    p.save();
    p.translate(x, y);
    // Unit - 0.5 gives the spin a sign, so some pieces turn each way.
    p.rotate(s * 200 * (Unit(seed + 3, k) - 0.5) + i * 40);
    p.setPen(Qt::NoPen);
    const bool straw = Unit(seed + 4, k) < 0.35;
    p.setBrush(straw ? QColor(232, 200, 90) : QColor::fromHsv(80 + static_cast<int>(40 * Unit(seed + 5, k)), 170, 190));
    if (straw)
      p.drawRect(QRectF(-4, -0.6, 8, 1.2));
    else
      p.drawEllipse(QPointF(0, 0), 3.2, 1.6);
    p.restore();
  }
}

// A forked bolt from the cloud down to `foot`, its shape fixed by `seed`.
void Bolt(QPainter& p, QPointF top, QPointF foot, uint32_t seed, double alpha) {
  QPainterPath bolt(top);
  constexpr int kJags = 9;
  QPointF fork;
  for (int i = 1; i <= kJags; ++i) {
    const double k = double(i) / kJags;
    QPointF at = top + (foot - top) * k;
    // Every jag but the last is pushed sideways by (Unit - 0.5) * 26. The last point stays on
    // foot, so the bolt lands exactly there.
    if (i < kJags) at.rx() += (Unit(seed, static_cast<uint32_t>(i)) - 0.5) * 26;
    bolt.lineTo(at);
    if (i == 4) fork = at;
  }
  QPainterPath branch(fork);
  // One Unit value sets the side for both branch points, so the branch bends one way instead of
  // zigzagging.
  branch.lineTo(fork + QPointF(18 * (Unit(seed, 40) < 0.5 ? -1 : 1), 16));
  branch.lineTo(fork + QPointF(12 * (Unit(seed, 40) < 0.5 ? -1 : 1), 34));
  // Two passes are drawn: a wide, faint blue glow first, then a thin white core over it.
  for (const auto& [w, c] : {std::pair{7.0, QColor(170, 190, 255, 90)}, std::pair{2.4, QColor(255, 255, 255)}}) {
    p.setPen(QPen(Faded(c, alpha), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bolt);
    p.drawPath(branch);
  }
}

// Rings of splashes where drops land on the island.
void Splashes(QPainter& p, const MovieTime& t, int count, QColor colour, uint32_t seed) {
  const QRectF rim = IslandRim(t, kKingdomSize);
  const double s = t.Seconds();
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    // Each ring's life restarts every 1 / 1.4 s, about 0.71 s, with a per-index offset so rings do
    // not pulse together. Position depends only on seed and index, so each splash returns to the
    // same place.
    const double life = std::fmod(s * 1.4 + Unit(seed, k), 1.0);
    const QPointF at(rim.left() + rim.width() * (0.15 + 0.7 * Unit(seed + 1, k)),
                     rim.top() + rim.height() * (0.35 + 0.6 * Unit(seed + 2, k)));
    p.setPen(QPen(Faded(colour, 1 - life), 0.9));
    p.drawEllipse(at, 1 + 5 * life, 0.5 + 2 * life);
  }
}

}  // namespace

void PaintBreeze(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const double in = Smooth(s / 0.8);
    // All of the breeze fades in through the painter's opacity over the first 0.8 s.
    p.setOpacity(in);
    Gusts(p, s, 14, 110, 0.55, 11);
    Litter(p, s, 10, 90, 12);
  }
  ClickHint(p, r, t);
}

void PaintGale(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const double in = Smooth(s / 0.6);
    p.setOpacity(in);
    Wash(p, kKingdomSize, QColor(30, 40, 60, 70));  // the sky darkens under the gale
    Gusts(p, s, 30, 230, 0.75, 21);
    Litter(p, s, 28, 210, 22);
  }
  ClickHint(p, r, t);
}

void PaintLightning(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const double in = Smooth(s / 0.7);
    p.setOpacity(in);
    Precipitation(p, QRectF(0, kH * 0.2, kW, kH * 0.8), 70, s, 260, 0.15, QColor(180, 200, 230, 130), 9,
                  false, 31);
    CloudBank(p, kW, kH * 0.34, QColor(84, 86, 106, 190), QColor(36, 36, 52, 200), s * 6, 32);
    // A strike about every second, each in its own place.
    constexpr double kEvery = 1.15;
    // The strike number is used as the Unit seed, so the bolt keeps one shape and place through
    // its flash and moves for the next. Example: at s = 2.4, strike = 2 and since = 0.1, so flash
    // = 0.667 and the wash alpha is 110 × 0.444 ≈ 48.
    const auto strike = static_cast<uint32_t>(s / kEvery);
    const double since = std::fmod(s, kEvery);
    // Each flash lasts 0.3 s. No strike is drawn in the first 0.4 s while the storm fades in.
    if (s > 0.4 && since < 0.3) {
      const QPointF focus = IslandFocus(t, kKingdomSize);
      const QPointF foot = focus + QPointF((Unit(strike, 50) - 0.5) * 120, (Unit(strike, 51) - 0.3) * 40);
      const QPointF top(foot.x() + (Unit(strike, 52) - 0.5) * 60, kH * 0.22);
      const double flash = 1 - since / 0.3;
      Wash(p, kKingdomSize, QColor(230, 235, 255, static_cast<int>(110 * flash * flash)));
      Bolt(p, top, foot, strike, flash);
    }
  }
  ClickHint(p, r, t);
}

void PaintRain(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    p.setOpacity(Smooth(s / 0.8));
    Precipitation(p, QRectF(0, kH * 0.15, kW, kH * 0.85), 90, s, 200, 0.08, QColor(170, 205, 255, 150), 8,
                  false, 41);
    // Splashes come after the rain but before the clouds, so the cloud bank is painted last, over
    // the tops of the falling drops.
    Splashes(p, t, 18, QColor(200, 225, 255, 170), 42);
    CloudBank(p, kW, kH * 0.3, QColor(206, 212, 226, 160), QColor(126, 134, 152, 170), s * 4, 43);
  }
  ClickHint(p, r, t);
}

void PaintHeavyRain(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    p.setOpacity(Smooth(s / 0.6));
    Wash(p, kKingdomSize, QColor(20, 30, 50, 80));
    Precipitation(p, QRectF(0, kH * 0.15, kW, kH * 0.85), 240, s, 330, 0.3, QColor(160, 190, 240, 160), 12,
                  false, 51);
    Splashes(p, t, 40, QColor(190, 215, 255, 190), 52);
    CloudBank(p, kW, kH * 0.34, QColor(104, 110, 130, 185), QColor(46, 50, 66, 205), s * 9, 53);
  }
  ClickHint(p, r, t);
}

void PaintBlizzard(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    p.setOpacity(Smooth(s / 0.6));
    // The land whitens as the snow settles.
    const QRectF rim = IslandRim(t, kKingdomSize);
    QRadialGradient frost(rim.center(), rim.width() * 0.55);
    // The frost's alpha strengthens over about 3 s. The gradient fades it to nothing at 55% of the
    // island's width from the centre.
    const int settle = static_cast<int>(110 * Smooth(s / 3));
    frost.setColorAt(0, QColor(240, 246, 255, settle));
    frost.setColorAt(1, QColor(240, 246, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(frost);
    p.drawEllipse(rim.adjusted(-10, -10, 10, 10));
    Precipitation(p, QRectF(0, kH * 0.1, kW, kH * 0.9), 160, s, 120, 1.1, QColor(250, 252, 255, 220), 1.5,
                  true, 61);
    // Fainter, faster gusts are drawn over the snow for the blizzard's wind.
    Gusts(p, s, 10, 260, 0.35, 62);
    CloudBank(p, kW, kH * 0.3, QColor(238, 242, 250, 170), QColor(166, 174, 192, 185), s * 12, 63);
  }
  ClickHint(p, r, t);
}

}  // namespace qm::movies
