// The whirlwinds over the board: a funnel that wanders from one target to
// the next, offering each in turn (people, grain, buildings). The target on
// offer is lit, and the funnel stands over it; a click strikes it. Tornado's
// funnel is broader, darker and wilder, with lightning in its cloud.
#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <optional>

#include "qt/art/resource_icons.h"
#include "qt/art/type_faces.h"
#include "qt/movies/movie_kit.h"
#include "qt/pictures.h"

namespace qm::movies {

// Each target is offered for two seconds, the first at once.
const MovieCue kWhirlwindCues[3] = {
    {8, "People"},
    {8 + 2 * kFramesPerSecond, "Food"},
    {8 + 4 * kFramesPerSecond, "Money"},
};

namespace {

using namespace kit;
constexpr double kW = kBoardSize.width();
constexpr double kTipY = 298;  // where the funnel touches down

// The three targets, in the order of the cues, along the lower left of the
// board between the two kingdoms.
struct Target {
  double x;
  const char* label;
};
constexpr std::array<Target, 3> kTargets{{{86, "People"}, {172, "Grain"}, {258, "Buildings"}}};
constexpr double kMedallionY = 322, kMedallionR = 22;
constexpr int kGlowPeak = 230;  // the glow's alpha at its middle, at its brightest

struct Offer {
  int index = -1;       // the target on offer; -1 before the first
  double tipX = kW / 2;  // where the funnel stands now
};

int IndexOf(const MovieCue* cue) {
  for (size_t i = 0; i < std::size(kWhirlwindCues); ++i)
    if (cue == &kWhirlwindCues[i]) return static_cast<int>(i);
  return -1;
}

Offer OfferAt(const MovieTime& t) {
  const CueAt last = LastCue(kWhirlwindCues, t.tick, kWhirlwindFrames);
  Offer o;
  o.index = IndexOf(last.cue);
  if (o.index < 0) return o;
  // The funnel glides over from the target offered before.
  const bool first = last.tick < kWhirlwindCues[0].frame;
  const double from = first ? kW / 2 : kTargets[static_cast<size_t>((o.index + 2) % 3)].x;
  const double to = kTargets[static_cast<size_t>(o.index)].x;
  const double k = Smooth((t.tick - last.tick) / (0.7 * kFramesPerSecond));
  o.tipX = from + (to - from) * k;
  return o;
}

// A small house with a stepped gable, for the buildings.
void Buildings(QPainter& p, const QRectF& box) {
  const double u = box.width() / 10;
  const QPointF o = box.topLeft();
  QPainterPath town;
  town.moveTo(o + QPointF(0.5 * u, 9 * u));
  town.lineTo(o + QPointF(0.5 * u, 4.5 * u));
  town.lineTo(o + QPointF(3 * u, 2 * u));
  town.lineTo(o + QPointF(5.5 * u, 4.5 * u));
  town.lineTo(o + QPointF(5.5 * u, 3.5 * u));
  town.lineTo(o + QPointF(7.5 * u, 1 * u));
  town.lineTo(o + QPointF(9.5 * u, 3.5 * u));
  town.lineTo(o + QPointF(9.5 * u, 9 * u));
  town.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 24));
  p.drawPath(town);
  p.setBrush(QColor(250, 240, 210));
  p.drawRect(QRectF(o + QPointF(2.4 * u, 6 * u), QSizeF(1.2 * u, 3 * u)));   // door
  p.drawRect(QRectF(o + QPointF(6.9 * u, 4.5 * u), QSizeF(1.2 * u, 1.2 * u)));  // window
  p.drawRect(QRectF(o + QPointF(6.9 * u, 6.6 * u), QSizeF(1.2 * u, 1.2 * u)));
}

// A target's disc with its picture, lit or not, r design pixels across.
void DrawMedallion(QPainter& p, size_t i, QPointF c, double r, bool lit) {
  QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  face.setColorAt(0, QColor(255, 252, 240));
  face.setColorAt(1, QColor(214, 200, 170));
  p.setPen(QPen(lit ? QColor(200, 140, 20) : QColor(90, 80, 70), lit ? 2.6 : 1.4));
  p.setBrush(face);
  p.drawEllipse(c, r, r);
  const QRectF inner(c.x() - r * 0.68, c.y() - r * 0.68, r * 1.36, r * 1.36);
  if (i == 0) art::DrawResourceIcon(p, art::ResourceIcon::Farmer, inner);
  if (i == 1) art::DrawResourceIcon(p, art::ResourceIcon::GrainSack, inner);
  if (i == 2) Buildings(p, inner);
}

// A picture drawn once at the screen's scale and kept while it lasts.
struct KeptPicture {
  double scale = 0;
  QImage image;
};

// What the movie keeps between frames; let go of when it ends.
struct KeptPictures {
  KeptPicture medallions[3][2], glow;
  struct Tag : KeptPicture {
    double textPx = 0;
  } tags[3][2];
  struct Dust : KeptPicture {
    double width = 0;
  } dust[2];
};
KeptPictures kept;

// The discs never change: each is drawn once at the screen's scale.
const QImage& Medallion(size_t i, bool lit, double scale) {
  KeptPicture& k = kept.medallions[i][lit ? 1 : 0];
  if (k.scale != scale) {
    const double r = kMedallionR * (lit ? 1.12 : 0.92) + 2;
    const int side = static_cast<int>(std::ceil(2 * r * scale));
    k.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    k.image.fill(Qt::transparent);
    QPainter m(&k.image);
    m.setRenderHint(QPainter::Antialiasing);
    m.scale(side / (2 * r), side / (2 * r));
    DrawMedallion(m, i, QPointF(r, r), r - 2, lit);
    m.end();
    k.image = PixelsOf(k.image);
    k.scale = scale;
  }
  return k.image;
}

const QString kStrikeHint = QStringLiteral("click to strike");

// The lit disc's radius, and the glow's round it.
constexpr double kLitR = kMedallionR * 1.12, kGlowR = kLitR * 2.1;

// The glow round target i when it is on offer, with a unit's margin.
QRectF GlowBox(size_t i) {
  const double half = kGlowR + 1;
  return {kTargets[i].x - half, kMedallionY - half, 2 * half, 2 * half};
}

// The glow at its brightest; it pulses by being drawn fainter. Kept at the
// screen's scale.
const QImage& Glow(double scale) {
  KeptPicture& k = kept.glow;
  if (k.scale != scale) {
    const int side = static_cast<int>(std::ceil(2 * kGlowR * scale));
    k.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    k.image.fill(Qt::transparent);
    QPainter g(&k.image);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(side / (2 * kGlowR), side / (2 * kGlowR));
    QRadialGradient glow(QPointF(kGlowR, kGlowR), kGlowR);
    glow.setColorAt(0, QColor(255, 220, 120, kGlowPeak));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(glow);
    g.drawEllipse(QPointF(kGlowR, kGlowR), kGlowR, kGlowR);
    g.end();
    k.image = PixelsOf(k.image);
    k.scale = scale;
  }
  return k.image;
}

// The face of a target's name, the one on offer's a little larger.
QFont TagFont(bool lit, double textPx) { return art::SansFont(textPx * (lit ? 1.1 : 1.0), true); }

// The size of target i's name tag, measured once for as long as the
// names' size lasts.
QSizeF TagSize(size_t i, bool lit, double textPx) {
  static double measuredPx = 0;
  static QSizeF sizes[3][2];
  if (measuredPx != textPx) {
    for (auto& pair : sizes) pair[0] = pair[1] = QSizeF();
    measuredPx = textPx;
  }
  QSizeF& size = sizes[i][lit ? 1 : 0];
  if (size.isEmpty()) {
    const QFontMetricsF fm(TagFont(lit, textPx));
    size = QSizeF(std::max(60.0, fm.horizontalAdvance(QString::fromLatin1(kTargets[i].label)) + textPx), fm.height() + 2);
  }
  return size;
}

// Target i's name in its opaque dark tag, filling `tag`; the one on offer
// in gold and a little larger.
void DrawTag(QPainter& p, size_t i, bool lit, const QRectF& tag, const QFont& font) {
  p.setPen(lit ? QPen(QColor(255, 226, 140), 1) : Qt::NoPen);
  p.setBrush(kHintPill);
  p.drawRoundedRect(tag, tag.height() / 2, tag.height() / 2);
  p.setFont(font);
  p.setPen(lit ? QColor(255, 226, 140) : QColor(214, 214, 226));
  p.drawText(tag, Qt::AlignCenter, QString::fromLatin1(kTargets[i].label));
}

// The tags never change either: each is drawn once at the screen's scale,
// with a unit's margin for its rim, for as long as the names' size lasts.
const QImage& Tag(QPainter& p, size_t i, bool lit, const QRectF& tag, double textPx) {
  KeptPictures::Tag& k = kept.tags[i][lit ? 1 : 0];
  const double scale = DeviceScale(p);
  if (k.textPx != textPx || k.scale != scale) {
    k.image = QImage(static_cast<int>(std::ceil((tag.width() + 2) * scale)),
                     static_cast<int>(std::ceil((tag.height() + 2) * scale)), QImage::Format_ARGB32_Premultiplied);
    k.image.fill(Qt::transparent);
    // Its words laid out for the same resolution as where it is laid on.
    if (const QPaintDevice* d = p.device()) LayWordsOutAsOn(k.image, *d);
    QPainter t(&k.image);
    t.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    t.scale(scale, scale);
    t.translate(1 - tag.x(), 1 - tag.y());
    DrawTag(t, i, lit, tag, TagFont(lit, textPx));
    t.end();
    k.image = PixelsOf(k.image);
    k.textPx = textPx;
    k.scale = scale;
  }
  return k.image;
}

// textPx: the names' size, in the movie's units.
void Medallions(QPainter& p, const Offer& offer, double s, double textPx) {
  const double scale = DeviceScale(p);
  for (size_t i = 0; i < kTargets.size(); ++i) {
    const bool lit = static_cast<int>(i) == offer.index;
    const double r = lit ? kLitR : kMedallionR * 0.92;
    const QPointF c(kTargets[i].x, kMedallionY);
    // The name below, in an opaque dark tag so that it reads over any
    // picture.
    const QSizeF size = TagSize(i, lit, textPx);
    const QRectF tag(c.x() - size.width() / 2, c.y() + r + 3, size.width(), size.height());
    if (!Exposed(p, GlowBox(i) | tag.adjusted(-1, -1, 1, 1))) continue;
    if (lit) {
      const double pulse = 0.5 + 0.5 * std::sin(s * 6);
      p.setOpacity((150 + 80 * pulse) / kGlowPeak);
      DrawOnScreenPixels(p, GlowBox(i).adjusted(1, 1, -1, -1), Glow(scale));
    }
    p.setOpacity(lit ? 1.0 : 0.55);
    const double half = r + 2;
    DrawOnScreenPixels(p, QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), Medallion(i, lit, scale));
    p.setOpacity(1);
    DrawOnScreenPixels(p, tag.adjusted(-1, -1, 1, 1), Tag(p, i, lit, tag, textPx));
  }
}

struct Fury {
  double width;    // of the funnel's mouth
  double spin;     // turns a second
  int debris;
  QColor body, edge;
  bool lightning;
};
constexpr Fury kBreezy{82, 0.9, 14, QColor(196, 190, 178, 200), QColor(120, 110, 100, 225), false};
constexpr Fury kFierce{120, 1.5, 34, QColor(104, 90, 84, 225), QColor(46, 36, 36, 240), true};

double FunnelWidth(const Fury& f, double k) { return f.width * std::pow(1 - k, 1.5) + 5; }

constexpr double kTopY = 34;  // where the funnel leaves its cloud
constexpr double kDebrisTop = 0.35;  // how far down the funnel its debris begins
constexpr int kRings = 28;

// Where the funnel stands at second s: its axis sways from the cloud down
// to its tip.
struct Column {
  double s, topX, tipX;
  Column(double seconds, double tip) : s(seconds), topX(kW / 2 + std::sin(seconds * 0.5) * 30), tipX(tip) {}
  QPointF Centre(double k) const {
    const double sway = std::sin(s * 1.6 + k * 3.5) * 16 * std::sin(k * std::numbers::pi);
    return {topX + (tipX - topX) * k * k + sway, kTopY + (kTipY - kTopY) * k};
  }
};

// The dust where a funnel touches down, drawn once at the screen's scale
// for each kind of funnel and kept: it only moves with the funnel's tip.
const QImage& Dust(const Fury& f, double scale) {
  KeptPictures::Dust& k = kept.dust[f.lightning ? 1 : 0];
  if (k.width != f.width || k.scale != scale) {
    const double w = f.width * 0.55, h = f.width * 0.2;
    k.image = QImage(static_cast<int>(std::ceil(2 * w * scale)), static_cast<int>(std::ceil(2 * h * scale)),
                     QImage::Format_ARGB32_Premultiplied);
    k.image.fill(Qt::transparent);
    QPainter d(&k.image);
    d.setRenderHint(QPainter::Antialiasing);
    d.scale(k.image.width() / 2.0, k.image.height() / 2.0);
    d.translate(1, 1);
    QRadialGradient dust(QPointF(0, 0), 1);
    dust.setColorAt(0, QColor(150, 120, 90, 150));
    dust.setColorAt(1, QColor(150, 120, 90, 0));
    d.setPen(Qt::NoPen);
    d.setBrush(dust);
    d.drawEllipse(QPointF(0, 0), 1, 1);
    d.end();
    k.image = PixelsOf(k.image);
    k.width = f.width;
    k.scale = scale;
  }
  return k.image;
}

// Piece j of a funnel's debris: where it is, how far down the funnel it
// whirls (0 at the cloud, 1 at the tip), its size, and whether it passes
// in front.
struct Chip {
  QPointF at;
  double k, size;
  bool front;
};
Chip ChipOf(const Fury& f, const Column& col, int j) {
  const auto u = static_cast<uint32_t>(j);
  const double k = kDebrisTop + 0.6 * Unit(u, 71);
  const QPointF c = col.Centre(k);
  const double w = FunnelWidth(f, k) * 1.35;
  const double a = col.s * f.spin * 2 * std::numbers::pi * (0.8 + 0.5 * Unit(u, 72)) + j;
  const double depth = std::sin(a);
  const bool front = depth > 0;
  return {{c.x() + std::cos(a) * w, c.y() + depth * w * 0.25}, k, (front ? 3.2 : 2.0) * (0.7 + 0.6 * Unit(u, 74)), front};
}

// The cloud the funnel hangs from, its top at topX.
constexpr uint32_t kCloudSeed = 81;
QRectF CloudBox(double topX) { return {topX - 150, 2, 300, 60}; }
// Whether a tornado's lightning lights its cloud at second s.
bool Flashing(double s) { return std::fmod(s, 1.7) < 0.12; }

void Funnel(QPainter& p, const Fury& f, const Column& col) {
  const double s = col.s, topX = col.topX, tipX = col.tipX;
  auto centre = [&](double k) { return col.Centre(k); };

  // Dust thrown up where it touches down.
  const double dustW = f.width * 0.55, dustH = f.width * 0.2;
  DrawOnScreenPixels(p, QRectF(tipX - dustW, kTipY - dustH, 2 * dustW, 2 * dustH),
                     Dust(f, DeviceScale(p)));

  // The body: one outline down the left side and up the right.
  QPainterPath body;
  for (int i = 0; i < kRings; ++i) {
    const double k = double(i) / (kRings - 1);
    const QPointF c = centre(k);
    const QPointF at(c.x() - FunnelWidth(f, k), c.y());
    if (i == 0) body.moveTo(at);
    else body.lineTo(at);
  }
  for (int i = kRings - 1; i >= 0; --i) {
    const double k = double(i) / (kRings - 1);
    const QPointF c = centre(k);
    body.lineTo(c.x() + FunnelWidth(f, k), c.y());
  }
  body.closeSubpath();
  QLinearGradient shade(topX - f.width, 0, topX + f.width, 0);
  shade.setColorAt(0, f.edge);
  shade.setColorAt(0.45, f.body);
  shade.setColorAt(1, f.edge);
  p.setPen(Qt::NoPen);
  FillAcross(p, body, shade);

  // Bands of wind turning round it, on its near side, drawn in one go.
  QPainterPath bands;
  for (int i = 1; i < kRings; i += 2) {
    const double k = double(i) / (kRings - 1);
    const QPointF c = centre(k);
    const double w = FunnelWidth(f, k);
    const double start = 180 + std::fmod(s * f.spin * 360 + i * 47, 180);
    const double sweep = std::min(70.0, 360 - start);
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 5)));
    for (int j = 0; j <= steps; ++j) {
      const double a = (start + sweep * j / steps) * std::numbers::pi / 180;
      const QPointF at(c.x() + w * std::cos(a), c.y() - w * 0.18 * std::sin(a));
      if (j == 0) bands.moveTo(at);
      else bands.lineTo(at);
    }
  }
  // The body's outline runs mostly up and down: its hairs lie side by
  // side across. Thin strokes, cut to the repainted parts one at a time.
  // Each step is drawn a few pixels beyond the one it is cut to.
  const double near = 2 + 3 / DeviceScale(p);
  DrawRectByRect(p, (body.controlPointRect() | bands.controlPointRect()).adjusted(-near, -near, near, near),
                 [&](QPainter& q, const QRectF& within) {
                   HairStrokes(q, StepsNear(body, within, near), f.edge.darker(140), 1.2, QPointF(1, 0));
                   HairStrokes(q, StepsNear(bands, within, near), QColor(240, 236, 228, 120), 1.3, QPointF(0, 1));
                 });

  // Debris whirling round the lower funnel; what passes behind is smaller.
  p.setPen(Qt::NoPen);
  for (int j = 0; j < f.debris; ++j) {
    const Chip chip = ChipOf(f, col, j);
    p.save();
    p.translate(chip.at);
    p.rotate(s * 300 + j * 50);
    p.setBrush(QColor::fromHsv(25 + static_cast<int>(20 * Unit(static_cast<uint32_t>(j), 73)), 120,
                               chip.front ? 120 : 80));
    p.drawRect(QRectF(-chip.size, -chip.size * 0.5, chip.size * 2, chip.size));
    p.restore();
  }

  // The cloud it hangs from, lit from within when it is a tornado's.
  Cloud(p, CloudBox(topX), f.edge.lighter(150), f.edge, kCloudSeed);
  if (f.lightning) {
    if (Flashing(s)) {
      QRadialGradient flash(QPointF(topX + 40 * std::sin(s * 7), 20), 120);
      flash.setColorAt(0, QColor(220, 220, 255, 170));
      flash.setColorAt(1, QColor(220, 220, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(flash);
      p.drawEllipse(QPointF(topX, 20), 160, 50);
    }
  }
}

// The parts of the board the funnel covers at one moment: its cloud (and
// the lightning in it), its dust, and its body with its bands and debris in
// stretches from top to tip, each as a box in the movie's design units.
constexpr int kStretches = 8;
using Reach = std::array<QRectF, kStretches + 2>;

Reach ReachOf(const Fury& f, const Column& col) {
  Reach reach;
  // A tornado's lightning lights its cloud and round it.
  reach[0] = f.lightning ? QRectF(col.topX - 162, 0, 324, 72) : QRectF(col.topX - 152, 0, 304, 64);
  const double dustW = f.width * 0.55 + 2, dustH = f.width * 0.2 + 2;
  reach[1] = QRectF(col.tipX - dustW, kTipY - dustH, 2 * dustW, 2 * dustH);
  constexpr int kSamples = 6;
  // Round the body's edge and its bands, the pens and the edges' smoothing
  // need a little more.
  constexpr double kPen = 3;
  for (int j = 0; j < kStretches; ++j) {
    QRectF box;
    for (int i = 0; i <= kSamples; ++i) {
      const double k = (j + double(i) / kSamples) / kStretches;
      const QPointF c = col.Centre(k);
      const double across = FunnelWidth(f, k) + kPen;
      // Only the bands hang below the middle.
      box |= QRectF(c.x() - across, c.y() - kPen, 2 * across, 2 * kPen + FunnelWidth(f, k) * 0.18);
    }
    reach[static_cast<size_t>(j) + 2] = box;
  }
  // Each piece of debris where it whirls now, turned any way.
  for (int j = 0; j < f.debris; ++j) {
    const Chip chip = ChipOf(f, col, j);
    const double half = chip.size * 1.12 + kPen;
    const auto stretch = static_cast<size_t>(std::clamp(static_cast<int>(chip.k * kStretches), 0, kStretches - 1));
    reach[stretch + 2] |= QRectF(chip.at.x() - half, chip.at.y() - half, 2 * half, 2 * half);
  }
  return reach;
}

// The painter's world as the whirl was last painted, for each kind of
// funnel: the cloud is laid on at whole pixels, so whether it moves from
// one frame to the next is known only in the screen's pixels.
struct LastPainted {
  QRectF place;
  QTransform world;
  double scale = 0;  // the screen's pixels for one unit
};
std::array<LastPainted, 2> lastPainted;
// Painted on whichever thread draws the frame, asked on the clock's.
std::mutex lastPaintedLock;

// Whether the cloud, and the lightning in it, lie on the same pixels at
// second `from` with the funnel's top at fromX as at `to` with it at toX,
// when painted at the place and scale of the last frame.
bool CloudStill(const Fury& f, const MovieTime& t, double from, double fromX, double to, double toX) {
  const LastPainted last = [&] {
    const std::lock_guard<std::mutex> hold(lastPaintedLock);
    return lastPainted[f.lightning ? 1 : 0];
  }();
  if (last.scale <= 0 || last.place != t.place || (f.lightning && (Flashing(from) || Flashing(to)))) return false;
  const QSizeF px(CloudPixels(CloudBox(fromX).size(), last.scale));
  const std::optional<QPoint> was = OnScreenCorner(last.world, CloudBox(fromX), px),
                              now = OnScreenCorner(last.world, CloudBox(toX), px);
  return was && now && *was == *now;
}

void PaintWhirl(QPainter& p, const QRectF& r, const MovieTime& t, const Fury& f) {
  const Offer offer = OfferAt(t);
  {
    Canvas c(p, r, kBoardSize);
    {
      const std::lock_guard<std::mutex> hold(lastPaintedLock);
      lastPainted[f.lightning ? 1 : 0] = {t.place, p.worldTransform(), DeviceScale(p)};
    }
    const double s = t.Seconds();
    p.setOpacity(Smooth(s / 0.4));
    Funnel(p, f, Column(s, offer.tipX));
    p.setOpacity(1);
    Medallions(p, offer, s, CaptionUnits(r, t, kBoardSize));
  }
  if (offer.index >= 0) ClickHint(p, r, t, kStrikeHint);
}

std::span<const QRectF> WhirlChanges(const MovieTime& t, const Fury& f) {
  // While it fades in, and as the offer passes on, all of it changes; else
  // only the funnel, the glow round the target on offer and the hint.
  const MovieTime before = t.Previous();
  const Offer was = OfferAt(before), now = OfferAt(t);
  if (before.Seconds() < 0.4 || was.index != now.index) return {};
  static std::array<QRectF, kStretches + 4> changes;
  const Column colFrom(before.Seconds(), was.tipX), colTo(t.Seconds(), now.tipX);
  Reach from = ReachOf(f, colFrom), to = ReachOf(f, colTo);
  // The cloud and the dust are laid on at whole pixels: where they stay
  // put, nothing of them changes.
  if (CloudStill(f, t, colFrom.s, colFrom.topX, colTo.s, colTo.topX)) from[0] = to[0] = QRectF();
  if (was.tipX == now.tipX) from[1] = to[1] = QRectF();
  size_t n = 0;
  for (size_t i = 0; i < from.size(); ++i)
    if (const QRectF box = from[i] | to[i]; !box.isEmpty()) changes[n++] = ShareOf(box, kBoardSize);
  if (now.index >= 0) changes[n++] = ShareOf(GlowBox(static_cast<size_t>(now.index)), kBoardSize);
  changes[n++] = ClickHintShare(t, kStrikeHint);
  return std::span(changes).first(n);
}

}  // namespace

void PaintWhirlwind(QPainter& p, const QRectF& r, const MovieTime& t) { PaintWhirl(p, r, t, kBreezy); }
void PaintTornado(QPainter& p, const QRectF& r, const MovieTime& t) { PaintWhirl(p, r, t, kFierce); }
std::span<const QRectF> WhirlwindChanges(const MovieTime& t) { return WhirlChanges(t, kBreezy); }
std::span<const QRectF> TornadoChanges(const MovieTime& t) { return WhirlChanges(t, kFierce); }

void ReleaseWhirlwind() {
  kept = {};
  ReleaseCloud(kCloudSeed);
}

// Nothing is on offer before the first target: a click then is not taken.
const char* ClickWhirlwind(const MovieTime& t, QPointF) {
  return LastCue(kWhirlwindCues, t.tick, kWhirlwindFrames).cue != nullptr ? "clicked" : nullptr;
}

}  // namespace qm::movies
