// The plain animation: a ring of sparks turning over whatever lies below;
// a click ends it.
#include <cmath>
#include <numbers>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

// Each frame is built from t.Seconds() alone, so the same tick always draws the same picture. The
// painter's state is saved and restored round the ring so that ClickHint draws with the painter as
// it was handed in.
void PaintPlain(QPainter& p, const QRectF& r, const MovieTime& t) {
  const double s = t.Seconds();
  const QPointF c = r.center();
  const double radius = std::min(r.width(), r.height()) * 0.36;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(c, radius * 1.5);
  // The glow's alpha swings between 30 and 110 as the sine runs from -1 to 1.
  const int pulse = static_cast<int>(70 + 40 * std::sin(s * 3));
  glow.setColorAt(0, QColor(255, 240, 190, pulse));
  glow.setColorAt(1, QColor(255, 240, 190, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, radius * 1.5, radius * 1.5);
  constexpr int kSparks = 24;
  for (int i = 0; i < kSparks; ++i) {
    const double a = s * 1.6 + i * 2 * std::numbers::pi / kSparks;
    const double wobble = 1 + 0.12 * std::sin(s * 4 + i);
    // The ring is squashed to 0.6 of its height, and each spark wobbles in and out by up to 12% on
    // its own phase i.
    const QPointF at(c.x() + std::cos(a) * radius * wobble, c.y() + std::sin(a) * radius * 0.6 * wobble);
    const double size = radius * (0.035 + 0.02 * std::sin(s * 5 + i * 0.7));
    // Because 72 / 24 is exactly 3, the hue is 30 + 3i, running from 30 for the first spark to 99
    // for the last.
    p.setBrush(QColor::fromHsv(30 + i * 72 / kSparks, 140, 255, 215));
    p.drawEllipse(at, size, size);
  }
  p.restore();
  kit::ClickHint(p, r, t);
}

}  // namespace qm::movies
