// The march movie: a small army under its banner; the March button below
// sends it off. It plays 49 x 57 pixels beside a figure frame that reaches
// over its lowest 9, so it draws nothing there.
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/art/type_faces.h"
#include "qt/movies/movie_kit.h"
#include "qt/movies/movie_table.h"

namespace qm::movies {

namespace {

constexpr double kW = 49, kH = 57;  // design pixels
constexpr double kButtonTop = 31, kButtonBottom = 47;  // the March button
constexpr double kMarchSeconds = 3.0;  // sent off, the army marches this long

// A soldier standing at x, `stride` (-1 .. 1) into his step: one leg
// forward, the other back, and lifted by as much either way.
void Soldier(QPainter& p, double x, double ground, double stride) {
  const double lift = std::abs(stride) * 1.2;
  p.setPen(QPen(QColor(60, 40, 20), 0.9));
  p.drawLine(QPointF(x + 3.2, ground - 17 - lift), QPointF(x + 3.2, ground - 3 - lift));  // spear
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 210));
  QPolygonF tip;
  tip << QPointF(x + 3.2, ground - 20 - lift) << QPointF(x + 4.3, ground - 17 - lift)
      << QPointF(x + 2.1, ground - 17 - lift);
  p.drawPolygon(tip);
  p.setBrush(QColor(150, 30, 30));
  p.drawRoundedRect(QRectF(x - 2.5, ground - 11 - lift, 5, 7), 1.5, 1.5);  // tunic
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QPointF(x, ground - 13 - lift), 1.9, 1.9);  // head
  p.setBrush(QColor(120, 120, 130));
  p.drawChord(QRectF(x - 2.2, ground - 15.6 - lift, 4.4, 4), 0, 180 * 16);  // helmet
  p.setPen(QPen(QColor(50, 30, 20), 1.1));
  const double swing = stride * 1.6;
  p.drawLine(QPointF(x - 1, ground - 4 - lift), QPointF(x - 1 - swing, ground));
  p.drawLine(QPointF(x + 1, ground - 4 - lift), QPointF(x + 1 + swing, ground));
}

void Sky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kButtonTop);
  sky.setColorAt(0, QColor(40, 60, 110));
  sky.setColorAt(1, QColor(110, 140, 90));
  p.fillRect(QRectF(0, 0, kW, kButtonTop), sky);
  p.fillRect(QRectF(0, kButtonTop - 4, kW, 4), QColor(90, 120, 50));
}

// The banner's pole, beside the first soldier at x; it touches no soldier.
void Pole(QPainter& p, double x) {
  p.setPen(QPen(QColor(80, 60, 30), 0.9));
  p.drawLine(QPointF(x - 4, kButtonTop - 2), QPointF(x - 4, 5));
}

// Its flag, `wave` (-1 .. 1) into its flutter, over the first soldier's spear.
void Flag(QPainter& p, double x, double wave) {
  QPolygonF flag;
  flag << QPointF(x - 4, 5) << QPointF(x + 6, 6.5 + wave * 1.2) << QPointF(x - 4, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 60));
  p.drawPolygon(flag);
}

// Design pixels on the screen's pixels, `shift` off whole ones.
QTransform OnScreen(QSizeF scale, QPointF shift) {
  return QTransform::fromTranslate(shift.x(), shift.y()).scale(scale.width(), scale.height());
}

// A kept picture and where it lies on the screen's pixels, less the whole
// pixels of the painter's offset.
struct Piece {
  QImage image;
  QPoint at;
  bool made = false;
};

// The part of an image that is not clear; empty where it all is.
QRect Inked(const QImage& image) {
  int top = image.height(), bottom = -1, left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 0) {
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  }
  return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A picture on the screen's pixels px, drawn by `draw` in design pixels;
// only its inked part is kept.
template <class Draw>
Piece Picture(const QRect& px, QSizeF scale, QPointF shift, double ratio, Draw draw) {
  QImage picture(px.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter k(&picture);
  k.setRenderHint(QPainter::Antialiasing);
  k.translate(-px.topLeft());
  k.setTransform(OnScreen(scale, shift), true);
  draw(k);
  k.end();
  // The image keeps the engine that drew on it, with its buffers grown to
  // the shapes drawn (several times the picture's own size): a copy keeps
  // the pixels alone.
  const QRect inked = Inked(picture);
  Piece piece{inked.isEmpty() ? QImage() : picture.copy(inked), px.topLeft() + inked.topLeft(), true};
  piece.image.setDevicePixelRatio(ratio);  // laid on the screen pixel for pixel
  return piece;
}

// The army at rest, marking time, drawn from pictures made once at the
// screen's scale, so that a frame costs a few copies instead of some thirty
// antialiased shapes: the sky with the pole, each soldier at each of kPoses
// points of his stride, evenly spaced from one foot forward to the other,
// and the flag likewise (a leg or the flag's tip then lies within about a
// tenth of a pixel of where it would be drawn afresh).
constexpr int kPoses = 25;
// The pose of kPoses nearest to `at` (-1 .. 1), and back.
size_t PoseOf(double at) { return static_cast<size_t>(std::lround((at + 1) / 2 * (kPoses - 1))); }
double PoseAt(size_t pose) { return 2.0 * static_cast<double>(pose) / (kPoses - 1) - 1; }
constexpr double kGround = kButtonTop - 2;
constexpr double kRestX[] = {11, 23, 35};
const QRectF kSoldierBox(-3.6, -21.7, 8.4,
                         22.8);  // round a soldier's foot point, his stride and spear in it
const QRectF kFlagBox(kRestX[0] - 4.5, 4.5, 11, 7.5);

// A picture's rows that are wholly opaque, kept without an alpha channel
// so that they are copied instead of blended, and the rows above and below
// them, as they were.
std::array<Piece, 3> ApartOpaque(const Piece& piece) {
  const QImage& image = piece.image;
  auto opaque = [&](int y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::all_of(line, line + image.width(), [](QRgb c) { return qAlpha(c) == 255; });
  };
  int top = 0;
  while (top < image.height() && !opaque(top)) ++top;
  int bottom = top;
  while (bottom < image.height() && opaque(bottom)) ++bottom;
  auto rows = [&](int from, int to, QImage::Format format) {
    Piece part{QImage(), piece.at + QPoint(0, from), true};
    if (to > from) part.image = image.copy(0, from, image.width(), to - from).convertToFormat(format);
    part.image.setDevicePixelRatio(image.devicePixelRatio());
    return part;
  };
  return {rows(0, top, image.format()), rows(top, bottom, QImage::Format_RGB32),
          rows(bottom, image.height(), image.format())};
}

// A soldier's picture laid once on the opaque sky behind it, where it lies
// wholly within it: copied thereafter, the same pixels as blended each
// frame. Soldiers' boxes do not meet, and only the flag is laid over them.
Piece OnSky(const Piece& soldier, const Piece& sky) {
  const QRect box(soldier.at, soldier.image.size());
  if (soldier.image.isNull() || !QRect(sky.at, sky.image.size()).contains(box)) return soldier;
  QImage tile = sky.image.copy(box.translated(-sky.at));
  tile.setDevicePixelRatio(1);
  QImage figure = soldier.image;
  figure.setDevicePixelRatio(1);
  QPainter(&tile).drawImage(0, 0, figure);
  // Copied, so that the engine that drew on it goes (as in Picture).
  QImage kept = tile.copy();
  kept.setDevicePixelRatio(soldier.image.devicePixelRatio());
  return {kept, soldier.at, true};
}

struct Kept {
  QSizeF scale;   // the screen's pixels per design pixel, across and down
  QPointF shift;  // the painter's offset from whole pixels of the screen
  int used = 0;   // when last drawn from
  std::array<Piece, 3> sky;  // the sky with the pole, apart where opaque
  std::array<std::array<Piece, kPoses>, std::size(kRestX)> poses;  // made as first needed
  std::array<QRect, std::size(kRestX)> posePx;  // round each soldier's poses
  std::array<Piece, kPoses> flags;              // made as first needed
  QRect flagPx;
};
// One for each march on the screen: their sizes may differ by a pixel.
std::array<Kept, 2> kept;
int drawn = 0;

// The pictures for this scale and offset, made anew in place of the ones
// drawn from longest ago where there are none.
Kept& KeptFor(QSizeF scale, QPointF shift, double ratio) {
  auto it = std::find_if(kept.begin(), kept.end(),
                         [&](const Kept& k) { return k.scale == scale && k.shift == shift; });
  if (it == kept.end()) {
    it = std::min_element(kept.begin(), kept.end(),
                          [](const Kept& a, const Kept& b) { return a.used < b.used; });
    *it = Kept();
    it->scale = scale;
    it->shift = shift;
    const QRect skyPx = OnScreen(scale, shift).mapRect(QRectF(0, 0, kW, kButtonTop)).toAlignedRect();
    it->sky = ApartOpaque(Picture(skyPx, scale, shift, ratio, [](QPainter& k) {
      Sky(k);
      Pole(k, kRestX[0]);
    }));
    for (size_t i = 0; i < std::size(kRestX); ++i)
      it->posePx[i] = OnScreen(scale, shift)
                          .mapRect(kSoldierBox.translated(kRestX[i], kGround))
                          .toAlignedRect();
    it->flagPx = OnScreen(scale, shift).mapRect(kFlagBox).toAlignedRect();
  }
  it->used = ++drawn;
  return *it;
}

// Draws the army at rest from the kept pictures; false where the painter
// turns or skews, so that it must be drawn afresh.
bool AtRest(QPainter& p, double seconds) {
  const QTransform m = p.worldTransform();
  if (m.type() > QTransform::TxScale || p.device() == nullptr) return false;
  const double ratio = p.device()->devicePixelRatio();
  const QSizeF scale(m.m11() * ratio, m.m22() * ratio);
  const QPointF origin(m.dx() * ratio, m.dy() * ratio);
  const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
  const QPointF shift = origin - whole;
  Kept& k = KeptFor(scale, shift, ratio);
  // Lays a picture made on the screen's pixels (less the painter's whole offset).
  auto lay = [&](const Piece& piece) {
    if (!piece.image.isNull()) p.drawImage((QPointF(piece.at) + whole) / ratio, piece.image);
  };
  p.save();
  p.resetTransform();
  for (const Piece& part : k.sky) lay(part);
  for (size_t i = 0; i < std::size(kRestX); ++i) {
    const size_t pose = PoseOf(std::sin(seconds * 4 + static_cast<double>(i) * 1.3));
    Piece& soldier = k.poses[i][pose];
    if (!soldier.made)
      soldier = OnSky(Picture(k.posePx[i], scale, shift, ratio,
                              [&](QPainter& q) { Soldier(q, kRestX[i], kGround, PoseAt(pose)); }),
                      k.sky[1]);
    lay(soldier);
  }
  const size_t wave = PoseOf(std::sin(seconds * 6));
  Piece& flag = k.flags[wave];
  if (!flag.made)
    flag = Picture(k.flagPx, scale, shift, ratio,
                   [&](QPainter& q) { Flag(q, kRestX[0], PoseAt(wave)); });
  lay(flag);
  p.restore();
  return true;
}

}  // namespace

const char* ClickMarch(const MovieTime&, QPointF pos) {
  const double y = pos.y() * kH;
  return y >= kButtonTop && y <= kButtonBottom ? "march" : nullptr;
}

std::span<const QRectF> MarchChanges(const MovieTime& t) {
  // At rest only the soldiers and the flag move, each within the box its
  // kept pictures are cut to, over a sky that stays: the rest of the sky,
  // the pole and whatever lies under the movie need not be painted again.
  // Sent off, the army crosses the whole picture and the button darkens
  // until it is back.
  static const std::array<QRectF, 1> kArmyAtRest = [] {
    QRectF moving = kFlagBox;
    for (double x : kRestX) moving |= kSoldierBox.translated(x, kGround);
    return std::array<QRectF, 1>{QRectF(moving.x() / kW, moving.y() / kH, moving.width() / kW, moving.height() / kH)};
  }();
  const double since = t.SinceAct(), frame = 1.0 / kFramesPerSecond;
  if (since >= 0 && since <= kMarchSeconds + 2 * frame) return {};
  return kArmyAtRest;
}

void ReleaseMarch() { kept = {}; }

void PaintMarch(QPainter& p, const QRectF& r, const MovieTime& t) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
  p.setClipRect(QRectF(0, 0, kW, kButtonBottom), Qt::IntersectClip);
  // Sent off: the army marches across and round again; else it marks time.
  const double since = t.SinceAct();
  const bool marching = since >= 0 && since < kMarchSeconds;
  const double s = t.Seconds();
  if (marching || !AtRest(p, s)) {
    Sky(p);
    const double shift = marching ? std::fmod(since * 22, kW + 20) : 0;
    // Where one standing at x has got to, coming round again from the left.
    auto across = [&](double x) { return x + shift > kW + 6 ? x + shift - kW - 20 : x + shift; };
    const double step = s * (marching ? 9 : 4);
    for (int i = 0; i < 3; ++i) Soldier(p, across(kRestX[i]), kGround, std::sin(step + i * 1.3));
    const double banner = across(kRestX[0]);
    Pole(p, banner);
    Flag(p, banner, std::sin(s * 6));
  }

  // The March button; it changes only as the march begins and ends.
  const QRectF button(1.5, kButtonTop + 1.5, kW - 3, kButtonBottom - kButtonTop - 2);
  // Its rim's half width: the part of it the army's frames leave alone.
  if (!kit::Exposed(p, button.adjusted(-0.4, -0.4, 0.4, 0.4))) return p.restore();
  QLinearGradient face(0, button.top(), 0, button.bottom());
  face.setColorAt(0, marching ? QColor(120, 30, 20) : QColor(200, 60, 40));
  face.setColorAt(1, marching ? QColor(80, 20, 10) : QColor(130, 30, 20));
  p.setPen(QPen(QColor(60, 10, 5), 0.8));
  p.setBrush(face);
  p.drawRoundedRect(button, 3, 3);
  p.setPen(QColor(255, 235, 200));
  p.setFont(art::ControlFont(kit::CaptionUnits(r, t, {kW, kH}), true));
  p.drawText(button, Qt::AlignCenter, QStringLiteral("MARCH"));
  p.restore();
}

}  // namespace qm::movies
