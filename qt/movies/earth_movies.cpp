// The earth moving under a kingdom, and the tangle vine creeping over it.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;
constexpr double kW = kKingdomSize.width(), kH = kKingdomSize.height();

constexpr QColor kDust(160, 130, 90);

// A puff of dust `radius` of the screen's pixels across and three fifths
// of that down, wholly opaque; kept for each whole pixel of radius, as the
// puffs only grow and fade.
std::vector<QImage> keptPuffs;

const QImage& Puff(int radius) {
  if (keptPuffs.size() <= static_cast<size_t>(radius)) keptPuffs.resize(static_cast<size_t>(radius) + 1);
  QImage& puff = keptPuffs[static_cast<size_t>(radius)];
  if (puff.isNull()) {
    const double rx = radius, ry = radius * 0.6;
    puff = QImage(2 * radius + 2, static_cast<int>(std::ceil(2 * ry)) + 2, QImage::Format_ARGB32_Premultiplied);
    puff.fill(Qt::transparent);
    QPainter d(&puff);
    d.setRenderHint(QPainter::Antialiasing);
    d.setPen(Qt::NoPen);
    d.setBrush(kDust);
    d.drawEllipse(QPointF(puff.width() / 2.0, puff.height() / 2.0), rx, ry);
    d.end();
    puff = PixelsOf(puff);
  }
  return puff;
}

void Dust(QPainter& p, QPointF at, double s, double size, uint32_t seed) {
  // Each puff laid on as a kept picture, faded as far as it has.
  const double scale = DeviceScale(p);
  if (scale <= 0) return;
  p.save();
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double life = std::fmod(s * 0.8 + Unit(seed, k), 1.0);
    const int alpha = static_cast<int>(110 * (1 - life));
    if (alpha <= 0) continue;
    const QImage& puff = Puff(std::max(1, static_cast<int>(std::lround(size * (0.4 + life) * scale))));
    const QSizeF box = QSizeF(puff.size()) / scale;
    const QPointF c = at + QPointF((Unit(seed + 1, k) - 0.5) * size * 2, -life * size);
    p.setOpacity(alpha / 255.0);
    DrawOnScreenPixels(p, QRectF(c - QPointF(box.width() / 2, box.height() / 2), box), puff);
  }
  p.restore();
}

// What a Dust at `at` of the given size may cover.
QRectF DustBox(QPointF at, double size) {
  return {at.x() - 2.4 * size - 1, at.y() - 1.84 * size - 1, 4.8 * size + 2, 2.08 * size + 2};
}

// A crack from `from` heading at `angle`, grown to the given share.
QPainterPath Crack(QPointF from, double angle, double length, double grown, uint32_t seed) {
  QPainterPath crack(from);
  QPointF at = from;
  constexpr int kSteps = 7;
  for (int j = 1; j <= kSteps * grown; ++j) {
    const double a = angle + (Unit(seed, static_cast<uint32_t>(j)) - 0.5) * 0.9;
    at += QPointF(std::cos(a), std::sin(a) * 0.55) * (length / kSteps);
    crack.lineTo(at);
  }
  return crack;
}

// The cracks across the island, each grown as far as it has by second s.
constexpr int kCracks = 7;
constexpr double kCracksGrown = 0.15 * (kCracks - 1) + 1.4;  // when the last is done

QPainterPath CrackAt(const QRectF& rim, uint32_t k, double grown) {
  return Crack(rim.center() + QPointF(0, 18), k * 2 * std::numbers::pi / kCracks + Unit(k, 61), rim.width() * 0.45,
               grown, k + 62);
}

void Cracks(QPainter& p, const QRectF& rim, double s) {
  for (int i = 0; i < kCracks; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double grown = EaseOut((s - 0.15 * i) / 1.4);
    if (grown <= 0) continue;
    const QPainterPath crack = CrackAt(rim, k, grown);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 24, 10, 230), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack);
    p.setPen(QPen(QColor(200, 160, 110, 120), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack.translated(0.8, -1.4));
  }
}

// Once grown, the cracks only shake with the ground: they are drawn once,
// within the island's rim, at the screen's scale, and kept as the small
// pieces of that picture that hold any ink, as the cracks are thin and the
// rest of it is clear.
struct CrackPiece {
  QPoint at;  // in the whole picture's pixels
  QImage pixels;
};
struct KeptCracks {
  QRectF rim;
  double scale = 0;
  QSize size;  // the whole picture's pixels
  std::vector<CrackPiece> pieces;
};
KeptCracks keptCracks;

const KeptCracks& GrownCracks(const QRectF& rim, double scale) {
  KeptCracks& k = keptCracks;
  if (k.rim != rim || k.scale != scale) {
    k.size = QSize(static_cast<int>(std::ceil(rim.width() * scale)), static_cast<int>(std::ceil(rim.height() * scale)));
    QImage drawn(k.size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter c(&drawn);
    c.setRenderHint(QPainter::Antialiasing);
    c.scale(scale, scale);
    c.translate(-rim.topLeft());
    QPainterPath land;
    land.addEllipse(rim);
    c.setClipPath(land);
    Cracks(c, rim, kCracksGrown);
    c.end();
    // Each piece costs a call every frame: tiles no smaller than this.
    constexpr int kTile = 32;
    k.pieces.clear();
    for (const QRect& part : InkedTiles(drawn, kTile)) k.pieces.push_back({part.topLeft(), drawn.copy(part)});
    k.rim = rim;
    k.scale = scale;
  }
  return k;
}

// Lays the kept cracks over the rim: pixel for pixel where the painter only
// moves and scales; else the whole picture put together again and
// resampled, as pieces resampled apart would not meet.
void DrawGrownCracks(QPainter& p, const QRectF& rim, const KeptCracks& k) {
  if (const std::optional<QPoint> corner = OnScreenCorner(p, rim, k.size)) {
    p.save();
    p.resetTransform();
    for (const CrackPiece& piece : k.pieces) p.drawImage(*corner + piece.at, piece.pixels);
    p.restore();
    return;
  }
  QImage whole(k.size, QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::transparent);
  {
    QPainter w(&whole);
    w.setCompositionMode(QPainter::CompositionMode_Source);
    for (const CrackPiece& piece : k.pieces) w.drawImage(piece.at, piece.pixels);
  }
  p.drawImage(rim, whole);
}

// The ground's shake at second s; it is never more than kShake across.
constexpr double kShake = 2.4;
QPointF Shake(double s) {
  const double shake = kShake * (0.6 + 0.4 * std::sin(s * 2.1));
  return {std::sin(s * 47) * shake, std::cos(s * 61) * shake * 0.6};
}

// Where each grown crack runs, in two boxes, its start and its end; the
// pens' width and their light edge's offset beside it. Found once for as
// long as the rim lasts: the cracks are grown when it is asked.
const std::vector<QRectF>& CrackBoxes(const QRectF& rim) {
  static QRectF foundFor;
  static std::vector<QRectF> boxes;
  if (foundFor == rim && !boxes.empty()) return boxes;
  foundFor = rim;
  boxes.clear();
  for (int i = 0; i < kCracks; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const QPainterPath crack = CrackAt(rim, k, 1);
    QPolygonF start, end;
    for (int e = 0; e < crack.elementCount(); ++e) {
      const QPointF at = crack.elementAt(e);
      if (2 * e <= crack.elementCount()) start << at;
      if (2 * e + 2 >= crack.elementCount()) end << at;
    }
    for (const QPolygonF& part : {start, end}) boxes.push_back(part.boundingRect().adjusted(-2.5, -3, 3, 2.5));
  }
  return boxes;
}

// A stone shaken loose: where it has fallen to by second s, and how far
// through its fall it is.
constexpr int kStones = 10;
struct Stone {
  QPointF at;
  double life, size;
};
Stone StoneAt(const QRectF& rim, uint32_t k, double s) {
  const double life = std::fmod(s * 0.9 + Unit(k, 63), 1.0);
  return {QPointF(rim.left() + rim.width() * Unit(k, 64), rim.top() - 10 + life * life * (rim.height() * 0.9)), life,
          3 + 3 * Unit(k, 66)};
}

// A stone's shape, and the outline a pen of kRockEdge 0.8 wide strokes
// round it: the same for every frame of the stone, and far dearer to work
// out than to fill, so worked out once.
constexpr QColor kRockEdge(60, 56, 50);
struct Rock {
  QPolygonF shape;
  QPainterPath outline;
};
const Rock& RockOf(uint32_t k, double sz) {
  static std::array<std::optional<Rock>, kStones> rocks;
  std::optional<Rock>& rock = rocks[k];
  if (!rock) {
    QPolygonF shape;
    shape << QPointF(-sz, -sz * 0.4) << QPointF(-sz * 0.2, -sz) << QPointF(sz, -sz * 0.3) << QPointF(sz * 0.6, sz * 0.7)
          << QPointF(-sz * 0.7, sz * 0.6);
    QPainterPath closed;
    closed.addPolygon(shape);
    closed.closeSubpath();
    rock = Rock{shape, QPainterPathStroker(QPen(kRockEdge, 0.8)).createStroke(closed)};
  }
  return *rock;
}

// The dust rising over the island, from kDustClouds places.
constexpr int kDustClouds = 6;
constexpr double kQuakeDust = 14;
QPointF QuakeDustAt(const QRectF& rim, uint32_t k) {
  return {rim.left() + rim.width() * (0.15 + 0.7 * Unit(k, 67)), rim.center().y() + rim.height() * 0.3 * Unit(k, 68)};
}

}  // namespace

void ReleaseEarth() {
  keptCracks = KeptCracks();
  keptPuffs = {};
}

void PaintEarthTide(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    QPainterPath land;
    land.addEllipse(rim);
    p.setClipPath(land);
    // Swells of earth rolling out from the middle, one after another.
    constexpr int kSwells = 4;
    for (int i = 0; i < kSwells; ++i) {
      const double life = std::fmod(s * 0.55 + double(i) / kSwells, 1.0);
      const double grow = 0.1 + life * 1.0;
      const QRectF ring(rim.center().x() - rim.width() / 2 * grow, rim.center().y() - rim.height() / 2 * grow,
                        rim.width() * grow, rim.height() * grow);
      const int a = static_cast<int>(200 * std::sin(life * std::numbers::pi));
      p.setPen(QPen(QColor(120, 84, 44, a), 9 * (1 - life) + 3));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(ring);
      p.setPen(QPen(QColor(200, 160, 100, a / 2), 2));
      p.drawEllipse(ring.adjusted(-4, -3, 4, 3));
    }
    p.setClipping(false);
    for (int i = 0; i < 5; ++i) {
      const auto k = static_cast<uint32_t>(i);
      const double a = Unit(k, 51) * 2 * std::numbers::pi;
      Dust(p, rim.center() + QPointF(std::cos(a) * rim.width() * 0.4, std::sin(a) * rim.height() * 0.4), s,
           12, k + 52);
    }
  }
  ClickHint(p, r, t);
}

void PaintEarthquake(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    // Everything drawn here shakes with the ground.
    p.translate(Shake(s));
    if (s >= kCracksGrown) {
      DrawGrownCracks(p, rim, GrownCracks(rim, DeviceScale(p)));
    } else {
      QPainterPath land;
      land.addEllipse(rim);
      p.setClipPath(land);
      Cracks(p, rim, s);
      p.setClipping(false);
    }
    // Stones shaken loose tumble down.
    for (int i = 0; i < kStones; ++i) {
      const auto k = static_cast<uint32_t>(i);
      const Stone stone = StoneAt(rim, k, s);
      const Rock& rock = RockOf(k, stone.size);
      p.save();
      p.translate(stone.at);
      p.rotate(stone.life * 400 * (Unit(k, 65) - 0.5));
      // Filled, then its outline laid over it, as a pen would draw it.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(130, 122, 110, static_cast<int>(255 * (1 - stone.life * 0.5))));
      p.drawPolygon(rock.shape);
      p.fillPath(rock.outline, kRockEdge);
      p.restore();
    }
    for (int i = 0; i < kDustClouds; ++i) {
      const auto k = static_cast<uint32_t>(i);
      Dust(p, QuakeDustAt(rim, k), s, kQuakeDust, k + 69);
    }
  }
  ClickHint(p, r, t);
}

std::span<const QRectF> EarthquakeChanges(const MovieTime& t) {
  // Once the cracks are grown, the island between them lies still: only
  // the cracks shaking, the stones, the dust and the hint change.
  const double before = t.Previous().Seconds(), s = t.Seconds();
  if (before < kCracksGrown) return {};
  const QRectF rim = IslandRim(t, kKingdomSize);
  // The ground's shake at most, and the pens and smoothing round each part.
  const double dx = kShake + 2.5, dy = kShake * 0.6 + 2.5;
  static std::vector<QRectF> changes;
  changes.clear();
  auto add = [&](const QRectF& box) { changes.push_back(ShareOf(box.adjusted(-dx, -dy, dx, dy), kKingdomSize)); };
  for (const QRectF& box : CrackBoxes(rim)) add(box & rim);
  for (int i = 0; i < kStones; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const Stone was = StoneAt(rim, k, before), now = StoneAt(rim, k, s);
    const double reach = now.size * 1.1 + 1;  // the rock's farthest corner, any way up
    const QRectF box(now.at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    // A stone that has fallen its way starts again at the top.
    if (now.life >= was.life) add(box | box.translated(was.at - now.at));
    else add(box), add(box.translated(was.at - now.at));
  }
  for (int i = 0; i < kDustClouds; ++i) add(DustBox(QuakeDustAt(rim, static_cast<uint32_t>(i)), kQuakeDust));
  changes.push_back(ClickHintShare(t));
  return changes;
}

void PaintTangleVine(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    const QRectF rim = IslandRim(t, kKingdomSize);
    constexpr int kVines = 9;
    for (int i = 0; i < kVines; ++i) {
      const auto k = static_cast<uint32_t>(i);
      const double grown = EaseOut((s - 0.12 * i) / 2.2);
      if (grown <= 0) continue;
      // From the rim in towards the middle, winding as it goes.
      const double a = (i + Unit(k, 71) * 0.6) * 2 * std::numbers::pi / kVines;
      const QPointF from(rim.center().x() + std::cos(a) * rim.width() * 0.52, rim.center().y() + std::sin(a) * rim.height() * 0.5);
      const QPointF to = rim.center() + QPointF((Unit(k, 72) - 0.5) * 60, (Unit(k, 73) - 0.5) * 40 + 20);
      constexpr int kSteps = 40;
      const int shown = static_cast<int>(kSteps * grown);
      QPainterPath vine;
      QPointF tip = from;
      std::vector<QPointF> along;
      for (int j = 0; j <= shown; ++j) {
        const double f = double(j) / kSteps;
        const QPointF straight = from + (to - from) * f;
        const QPointF normal(-(to - from).y(), (to - from).x());
        const double len = std::hypot(normal.x(), normal.y());
        tip = straight + normal / len * std::sin(f * 9 + i + s * 0.8) * 9 * (1 - f * 0.5);
        if (j == 0) vine.moveTo(tip);
        else vine.lineTo(tip);
        along.push_back(tip);
      }
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(30, 80, 24), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(vine);
      p.setPen(QPen(QColor(90, 160, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(vine);
      // Leaves and thorns along it, and a curl at its tip.
      for (size_t j = 4; j < along.size(); j += 5) {
        const QPointF at = along[j];
        const QPointF d = along[j] - along[j - 1];
        const double ang = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
        p.save();
        p.translate(at);
        p.rotate(ang + (j % 10 == 4 ? 50 : -50));
        p.setPen(QPen(QColor(20, 70, 20), 0.6));
        p.setBrush(QColor(70, 150, 50));
        p.drawEllipse(QPointF(5, 0), 5, 2.2);
        p.setBrush(QColor(120, 90, 60));
        p.setPen(Qt::NoPen);
        QPolygonF thorn;
        thorn << QPointF(-1, 0) << QPointF(1, 0) << QPointF(0, -3.5);
        p.drawPolygon(thorn);
        p.restore();
      }
      p.setPen(QPen(QColor(60, 130, 40), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(tip.x() - 3, tip.y() - 3, 6, 6), static_cast<int>(s * 90) * 16, 270 * 16);
    }
  }
  ClickHint(p, r, t);
}

}  // namespace qm::movies
