#include "qt/movies/movie_kit.h"

#include <QFontMetricsF>
#include <QPaintEngine>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "qt/art/art_hash.h"
#include "qt/art/kingdom_art.h"
#include "qt/art/type_faces.h"

namespace qm::movies::kit {

Canvas::Canvas(QPainter& p, const QRectF& r, QSizeF design) : p_(p) {
  p_.save();
  p_.translate(r.topLeft());
  p_.scale(r.width() / design.width(), r.height() / design.height());
  p_.setRenderHint(QPainter::Antialiasing);
}

double DeviceScale(const QPainter& p) {
  const double ratio = p.device() != nullptr ? p.device()->devicePixelRatio() : 1.0;
  return std::sqrt(std::abs(p.worldTransform().determinant())) * ratio;
}

double EaseOut(double x) {
  x = Clamp01(x);
  return 1 - (1 - x) * (1 - x) * (1 - x);
}

double Smooth(double x) {
  x = Clamp01(x);
  return x * x * (3 - 2 * x);
}

double Unit(uint32_t i, uint32_t salt) { return art::ArtUnit(i, salt, 97); }

QColor Faded(QColor c, double k) {
  c.setAlphaF(static_cast<float>(c.alphaF() * Clamp01(k)));
  return c;
}

QPointF IslandFocus(const MovieTime& t, QSizeF design) {
  if (t.place.isEmpty()) return {design.width() * 0.52, design.height() * 0.5};
  const QPointF* nearest = &art::kIslandCentres[0];
  for (const QPointF& c : art::kIslandCentres)
    if (QLineF(c, t.place.center()).length() < QLineF(*nearest, t.place.center()).length()) nearest = &c;
  const QPointF local = *nearest - t.place.topLeft();
  return {local.x() * design.width() / t.place.width(), local.y() * design.height() / t.place.height()};
}

QRectF IslandRim(const MovieTime& t, QSizeF design) {
  const QPointF c = IslandFocus(t, design);
  const double sx = t.place.isEmpty() ? 1.0 : design.width() / t.place.width();
  const double sy = t.place.isEmpty() ? 1.0 : design.height() / t.place.height();
  const double rx = art::kIslandRx * sx, ry = art::kIslandRy * sy;
  return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry};
}

bool Exposed(const QPainter& p, const QRectF& r) {
  if (p.hasClipping() && !p.clipBoundingRect().intersects(r)) return false;
  // Where a picture in memory is drawn on straight, its engine's parts are
  // in its pixels; a pixel more round r for its edges' smoothing.
  const QPaintEngine* engine = p.paintEngine();
  if (engine == nullptr || p.device() == nullptr || p.device()->devType() != QInternal::Image ||
      engine->systemClip().isEmpty())
    return true;
  return engine->systemClip().intersects(p.deviceTransform().mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1));
}

std::optional<QPoint> OnScreenCorner(const QPainter& p, const QRectF& at, QSizeF size) {
  return OnScreenCorner(p.worldTransform(), at, size);
}

std::optional<QPoint> OnScreenCorner(const QTransform& m, const QRectF& at, QSizeF size) {
  const QRectF onScreen = m.mapRect(at);
  if (m.type() > QTransform::TxScale || std::abs(onScreen.width() - size.width()) > 1 ||
      std::abs(onScreen.height() - size.height()) > 1)
    return std::nullopt;
  return QPoint(static_cast<int>(std::round(onScreen.x())), static_cast<int>(std::round(onScreen.y())));
}

void DrawOnScreenPixels(QPainter& p, const QRectF& at, const QImage& picture,
                        std::span<const QRect> parts) {
  const std::optional<QPoint> corner = OnScreenCorner(p, at, picture.deviceIndependentSize());
  if (!corner) return p.drawImage(at, picture);
  p.save();
  p.resetTransform();
  if (parts.empty()) p.drawImage(*corner, picture);
  for (const QRect& part : parts) p.drawImage(*corner + part.topLeft(), picture, part);
  p.restore();
}

std::vector<QRect> InkedTiles(const QImage& picture, int side) {
  std::vector<QRect> inked;
  if (!picture.hasAlphaChannel()) {
    if (!picture.isNull()) inked.push_back(picture.rect());
    return inked;
  }
  const QImage argb = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
                          ? picture
                          : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int top = 0; top < argb.height(); top += side) {
    const int rows = std::min(side, argb.height() - top);
    int runFrom = -1;  // the first tile of the run of inked tiles this row has open
    // One step past the last tile, which closes any run still open.
    for (int left = 0; left < argb.width() + side; left += side) {
      bool ink = false;
      for (int y = top; y < top + rows && !ink && left < argb.width(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = left; x < std::min(left + side, argb.width()) && !ink; ++x) ink = qAlpha(line[x]) != 0;
      }
      if (ink && runFrom < 0) runFrom = left;
      if (!ink && runFrom >= 0) {
        inked.emplace_back(runFrom, top, std::min(left, argb.width()) - runFrom, rows);
        runFrom = -1;
      }
    }
  }
  return inked;
}

double CaptionUnits(const QRectF& r, const MovieTime& t, QSizeF design) {
  // The board's scale is the movie's size on the screen over its size in the design.
  const double onScreen = t.place.isEmpty() ? art::kCaptionPx : art::kCaptionPx * r.height() / t.place.height();
  return r.height() > 0 ? onScreen * design.height() / r.height() : art::kCaptionPx;
}

namespace {

struct Hint {
  double px;  // its words' size
  QRectF pill;
};

Hint HintAt(const QRectF& r, const MovieTime& t, const QString& text) {
  const double px = CaptionUnits(r, t, r.size()) * 1.1;
  // The words are measured once for as long as they and their size last;
  // a movie's hint is both drawn and found at two sizes.
  struct Measured {
    double px = 0;
    QString text;
    QSizeF size;
  };
  static std::array<Measured, 2> measured;
  static size_t next = 0;
  auto it = std::find_if(measured.begin(), measured.end(),
                         [&](const Measured& m) { return m.px == px && m.text == text; });
  if (it == measured.end()) {
    const QFontMetricsF fm(art::SansFont(px, true));
    it = measured.begin() + static_cast<std::ptrdiff_t>(next);
    next = (next + 1) % measured.size();
    *it = {px, text, QSizeF(fm.horizontalAdvance(text) + px * 1.4, fm.height() + px * 0.35)};
  }
  const QSizeF size = it->size;
  return {px, QRectF(r.center().x() - size.width() / 2, r.bottom() - size.height() - px * 0.5, size.width(),
                     size.height())};
}

// The hint's rim: at least a pixel wide.
double RimWidth(double px) { return std::max(1.0, px / 10); }

// The hint's pill: its fill and words, or its rim at its brightest.
void DrawHint(QPainter& p, const Hint& hint, const QString& text, QColor rim, bool body) {
  p.setPen(QPen(rim, RimWidth(hint.px)));
  p.setBrush(body ? QBrush(kHintPill) : Qt::NoBrush);
  p.drawRoundedRect(hint.pill, hint.pill.height() / 2, hint.pill.height() / 2);
  if (!body) return;
  p.setFont(art::SansFont(hint.px, true));
  p.setPen(kHintInk);
  p.drawText(hint.pill, Qt::AlignCenter, text);
}

constexpr int kRimPeak = 230;  // the rim's alpha at the top of its pulse

}  // namespace

void ClickHint(QPainter& p, const QRectF& r, const MovieTime& t, const QString& text) {
  const double in = Smooth((t.Seconds() - 0.8) / 0.6);
  if (in <= 0) return;
  // Light on an opaque dark pill, so that it reads over any movie; only
  // its rim pulses.
  const double pulse = 0.5 + 0.5 * std::sin(t.Seconds() * 2.4);
  const int rimAlpha = static_cast<int>(kRimPeak - 120 + 120 * pulse);
  const Hint hint = HintAt(r, t, text);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (in < 1) {
    p.setOpacity(in);
    DrawHint(p, hint, text, QColor(255, 226, 150, rimAlpha), true);
    return p.restore();
  }
  // Faded in, it only pulses: the pill and the rim at its brightest are
  // drawn once at the screen's scale, and the rim laid on fainter or not.
  struct Kept {
    double px = 0, scale = 0;
    QString text;
    QImage pill, rim;
    std::vector<QRect> rimInked;
  };
  static Kept kept;
  const double scale = DeviceScale(p), margin = RimWidth(hint.px) + 1;
  const QRectF at = hint.pill.adjusted(-margin, -margin, margin, margin);
  if (kept.px != hint.px || kept.scale != scale || kept.text != text) {
    const QSize px(static_cast<int>(std::ceil(at.width() * scale)), static_cast<int>(std::ceil(at.height() * scale)));
    for (const bool body : {true, false}) {
      QImage& image = body ? kept.pill : kept.rim;
      image = QImage(px, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter k(&image);
      k.setRenderHint(QPainter::Antialiasing);
      k.scale(scale, scale);
      k.translate(-at.topLeft());
      DrawHint(k, hint, text, body ? QColor(Qt::transparent) : QColor(255, 226, 150, kRimPeak), body);
      k.end();
      image = PixelsOf(image);
    }
    kept = {hint.px, scale, text, std::move(kept.pill), std::move(kept.rim), InkedTiles(kept.rim, 8)};
  }
  DrawOnScreenPixels(p, at, kept.pill);
  p.setOpacity(rimAlpha / double(kRimPeak));
  // Only round its edge: its middle is clear.
  DrawOnScreenPixels(p, at, kept.rim, kept.rimInked);
  p.restore();
}

QRectF ClickHintShare(const MovieTime& t, const QString& text) {
  if (t.place.isEmpty()) return {0, 0, 1, 1};
  // The hint grows with the board, so its share of the movie is the same
  // at any scale: laid out over the movie at twice its design size, it
  // lies where it does on the screen, give or take its words' rounding,
  // which the margin holds.
  const QRectF r(QPointF(0, 0), t.place.size() * 2);
  const Hint hint = HintAt(r, t, text);
  const double across = RimWidth(hint.px) + 2 + hint.pill.width() * 0.05, down = RimWidth(hint.px) + 2;
  return ShareOf(hint.pill.adjusted(-across, -down, across, down), r.size());
}

void Wash(QPainter& p, QSizeF design, QColor colour) {
  const QPointF c(design.width() / 2, design.height() / 2);
  QRadialGradient g(c, design.height() / 2);
  g.setColorAt(0, colour);
  g.setColorAt(0.6, Faded(colour, 0.7));
  g.setColorAt(1, Faded(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // Stretched to the canvas's shape.
  p.translate(c);
  p.scale(design.width() / design.height(), 1);
  p.translate(-c);
  p.drawEllipse(c, design.height() / 2, design.height() / 2);
  p.restore();
}

namespace {

// A heaped cloud filling box: round billows over a flat underside, lit
// from above.
void DrawBillows(QPainter& p, const QRectF& box, QColor top, QColor bottom, uint32_t seed) {
  const double w = box.width(), h = box.height();
  QPainterPath cloud;
  cloud.addRoundedRect(QRectF(box.left() + w * 0.06, box.bottom() - h * 0.42, w * 0.88, h * 0.36), h * 0.18,
                       h * 0.18);
  constexpr int kBillows = 5;
  for (int i = 0; i < kBillows; ++i) {
    const double across = 0.16 + 0.68 * i / (kBillows - 1);
    const double hump = std::sin(across * std::numbers::pi);
    const double r = h * (0.2 + 0.17 * hump) * (0.85 + 0.3 * Unit(seed, static_cast<uint32_t>(i)));
    QPainterPath billow;
    billow.addEllipse(QPointF(box.left() + w * across, box.bottom() - h * 0.36 - r * 0.55), r * 1.15, r);
    cloud = cloud.united(billow);
  }
  QLinearGradient shade(0, box.top(), 0, box.bottom());
  shade.setColorAt(0, top);
  shade.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(cloud);
}

struct KeptCloud {
  QSize px;
  QRgb top, bottom;
  uint32_t seed;
  QImage image;
};
std::vector<KeptCloud> keptClouds;

}  // namespace

void Cloud(QPainter& p, const QRectF& box, QColor top, QColor bottom, uint32_t seed) {
  // Clouds only move about: each is drawn once at the screen's scale and
  // kept, which spares its many soft puffs at every frame.
  const QSize px = CloudPixels(box.size(), DeviceScale(p));
  if (px.isEmpty()) return;
  auto& kept = keptClouds;
  auto it = std::find_if(kept.begin(), kept.end(), [&](const KeptCloud& k) {
    return k.px == px && k.top == top.rgba() && k.bottom == bottom.rgba() && k.seed == seed;
  });
  if (it == kept.end()) {
    if (kept.size() >= 24) kept.erase(kept.begin());
    // Drawn small and enlarged smoothly, which softens its edge.
    const QSize rough((QSizeF(px) / 4).toSize().expandedTo(QSize(1, 1)));
    QImage small(rough, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter c(&small);
    c.setRenderHint(QPainter::Antialiasing);
    c.scale(rough.width() / box.width(), rough.height() / box.height());
    DrawBillows(c, QRectF(QPointF(0, 0), box.size()), top, bottom, seed);
    c.end();
    QImage image = small.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kept.push_back({px, top.rgba(), bottom.rgba(), seed, std::move(image)});
    it = kept.end() - 1;
  }
  DrawOnScreenPixels(p, box, it->image);
}

void ReleaseCloud(uint32_t seed) {
  std::erase_if(keptClouds, [&](const KeptCloud& k) { return k.seed == seed; });
}

QSize CloudPixels(QSizeF size, double scale) { return (size * scale).toSize(); }

void CloudBank(QPainter& p, double width, double height, QColor top, QColor bottom, double drift,
               uint32_t seed) {
  // Three clouds that sway in place, kept clear of the canvas's sides so
  // that none is ever cut off by its edge.
  const double w = width * 0.4, pad = w * 0.12 + 8;
  for (int i = 0; i < 3; ++i) {
    const double sway = std::sin(drift / 40 + i * 2.1) * 8;
    const double x = pad + 8 + i * (width - 2 * pad - 16 - w) / 2 + sway;
    const double y = 1 + height * 0.1 * Unit(seed + 7, static_cast<uint32_t>(i));
    Cloud(p, QRectF(x, y, w, height * 0.9), top, bottom, seed + static_cast<uint32_t>(i));
  }
}

void Flame(QPainter& p, QPointF base, double width, double height, double phase) {
  const double sway = std::sin(phase * 1.7) * width * 0.35;
  const double h = height * (0.85 + 0.15 * std::sin(phase * 2.3));
  QPainterPath tongue;
  tongue.moveTo(base.x() - width / 2, base.y());
  tongue.cubicTo(base.x() - width * 0.6, base.y() - h * 0.45, base.x() + sway - width * 0.1, base.y() - h * 0.6,
                 base.x() + sway, base.y() - h);
  tongue.cubicTo(base.x() + sway + width * 0.15, base.y() - h * 0.55, base.x() + width * 0.6,
                 base.y() - h * 0.4, base.x() + width / 2, base.y());
  tongue.closeSubpath();
  QLinearGradient g(0, base.y(), 0, base.y() - h);
  g.setColorAt(0, QColor(255, 90, 20, 230));
  g.setColorAt(0.5, QColor(255, 150, 30, 210));
  g.setColorAt(1, QColor(255, 230, 120, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(tongue);
  // The hot heart of the flame.
  QTransform inner;
  inner.translate(base.x(), base.y());
  inner.scale(0.5, 0.55);
  inner.translate(-base.x(), -base.y());
  p.setBrush(QColor(255, 236, 150, 200));
  p.drawPath(inner.map(tongue));
}

QPainterPath WaterBody(double left, double right, double level, double bottom, double amplitude,
                       double wavelength, double phase) {
  QPainterPath water;
  water.moveTo(left, bottom);
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = left + (right - left) * i / kSteps;
    const double y = level + amplitude * std::sin(x / wavelength * 2 * std::numbers::pi + phase) +
                     amplitude * 0.4 * std::sin(x / wavelength * 5.1 - phase * 1.6);
    water.lineTo(x, y);
  }
  water.lineTo(right, bottom);
  water.closeSubpath();
  return water;
}

void HairStrokes(QPainter& p, const QPainterPath& path, QColor colour, double width, QPointF across) {
  const double scale = DeviceScale(p);
  const int lines = std::max(1, static_cast<int>(std::lround(width * scale)));
  QPen hair(colour, 1, Qt::SolidLine, Qt::FlatCap);
  hair.setCosmetic(true);
  p.save();
  p.setPen(hair);
  p.setBrush(Qt::NoBrush);
  // Side by side round the stroke's middle.
  const QPointF step = across / scale;
  p.translate(-step * (lines - 1) / 2.0);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) p.translate(step);
    p.drawPath(path);
  }
  p.restore();
}

void FillAcross(QPainter& p, const QPainterPath& path, const QLinearGradient& shade) {
  const QTransform toDevice = p.deviceTransform();
  const QRect px = toDevice.mapRect(path.controlPointRect()).toAlignedRect().adjusted(-1, 0, 1, 0);
  // Only on a picture in memory is the painter's mapping all there is
  // between its units and the pixels.
  if (toDevice.type() > QTransform::TxScale || shade.start().y() != shade.finalStop().y() || px.isEmpty() ||
      p.device() == nullptr || p.device()->devType() != QInternal::Image) {
    p.setBrush(shade);
    return p.drawPath(path);
  }
  QImage row(px.width(), 1, QImage::Format_ARGB32_Premultiplied);
  {
    QBrush colours(shade);
    colours.setTransform(toDevice * QTransform::fromTranslate(-px.x(), -px.y()));
    QPainter r(&row);
    r.setCompositionMode(QPainter::CompositionMode_Source);
    r.fillRect(row.rect(), colours);
  }
  // Drawn in the screen's pixels, so that the row lies on them unscaled.
  const qreal ratio = p.device()->devicePixelRatio();
  QBrush rows(row);
  rows.setTransform(QTransform::fromTranslate(px.x(), 0));
  p.save();
  p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  p.setBrush(rows);
  p.drawPath(toDevice.map(path));
  p.restore();
}

void DrawRectByRect(QPainter& p, const QRectF& box, const DrawnWithin& draw) {
  const QPaintEngine* engine = p.paintEngine();
  const QRegion held = engine != nullptr ? engine->systemClip() : QRegion();
  const QTransform world = p.worldTransform();
  // Only on a picture in memory are the engine's parts in its own pixels.
  if (held.rectCount() < 2 || p.hasClipping() || p.device() == nullptr ||
      p.device()->devType() != QInternal::Image || !world.isInvertible())
    return draw(p, QRectF());
  const QTransform toDevice = p.deviceTransform();
  const QTransform fromDevice = toDevice.inverted();
  const QRect px = toDevice.mapRect(box).toAlignedRect();
  const qreal ratio = p.device()->devicePixelRatio();
  for (const QRect& r : held) {
    if (!r.intersects(px)) continue;
    p.save();
    // The rectangle in the screen's pixels, as the engine holds it.
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    p.setClipRect(QRectF(r));
    p.setWorldTransform(world);
    draw(p, fromDevice.mapRect(QRectF(r)));
    p.restore();
  }
}

QPainterPath StepsNear(const QPainterPath& lines, const QRectF& within, double margin) {
  if (within.isEmpty()) return lines;
  const double left = within.left() - margin, right = within.right() + margin;
  const double top = within.top() - margin, bottom = within.bottom() + margin;
  QPainterPath steps;
  bool open = false;  // the last step taken ends where the next begins
  QPointF from;
  for (int i = 0, n = lines.elementCount(); i < n; ++i) {
    const QPainterPath::Element& e = lines.elementAt(i);
    if (e.isCurveTo()) return lines;
    const QPointF to(e.x, e.y);
    const bool moved = e.isMoveTo();
    const QPointF start = std::exchange(from, to);
    if (moved || std::max(start.x(), to.x()) < left || std::min(start.x(), to.x()) > right ||
        std::max(start.y(), to.y()) < top || std::min(start.y(), to.y()) > bottom) {
      open = false;
      continue;
    }
    if (!open) steps.moveTo(start);
    steps.lineTo(to);
    open = true;
  }
  return steps;
}

void Precipitation(QPainter& p, const QRectF& area, int count, double seconds, double speed, double slant,
                   QColor colour, double length, bool flakes, uint32_t seed) {
  // Gathered and drawn in one go: a storm has hundreds of drops.
  std::vector<QLineF> streaks;
  std::vector<QPointF> small, large;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const double fall = Unit(seed, k) * area.height() + seconds * speed * (0.8 + 0.4 * Unit(seed + 1, k));
    const double y = area.top() + std::fmod(fall, area.height());
    double x = area.left() + Unit(seed + 2, k) * area.width() + (y - area.top()) * slant;
    if (flakes) x += std::sin(seconds * 2 + i) * 3;
    x = area.left() + std::fmod(x - area.left() + area.width() * 4, area.width());
    if (flakes)
      (Unit(seed + 3, k) < 0.5 ? small : large).emplace_back(x, y);
    else
      streaks.emplace_back(QPointF(x, y), QPointF(x - slant * length, y - length));
  }
  if (flakes) {
    p.setPen(QPen(colour, length * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(small.data(), static_cast<int>(small.size()));
    p.setPen(QPen(colour, length * 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPoints(large.data(), static_cast<int>(large.size()));
  } else {
    // Hair-thin strokes of the screen's own width are the quick kind; on a
    // large screen each drop is two of them side by side.
    QPen hair(colour, 1, Qt::SolidLine, Qt::FlatCap);
    hair.setCosmetic(true);
    p.setPen(hair);
    p.drawLines(streaks.data(), static_cast<int>(streaks.size()));
    const double scale = DeviceScale(p);
    if (scale > 1.3) {
      for (QLineF& l : streaks) l.translate(1 / scale, 0);
      p.drawLines(streaks.data(), static_cast<int>(streaks.size()));
    }
  }
}

}  // namespace qm::movies::kit
