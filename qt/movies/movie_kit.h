#pragma once
// What the spell movies share: their canvas, easing, fixed scatter, the
// click hint, and the shapes several families draw (clouds, flames, water).
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "qt/movies/movie_table.h"

namespace qm::movies::kit {

// A spell movie over one kingdom (5365 x 3088 twips) and over the whole
// board (8000 x 6000), in design pixels.
inline constexpr QSizeF kKingdomSize{358, 206};
inline constexpr QSizeF kBoardSize{533, 400};

// The painter laid out in the movie's own design units for its lifetime:
// (0, 0) .. design fills r.
class Canvas {
 public:
  Canvas(QPainter& p, const QRectF& r, QSizeF design);
  ~Canvas() { p_.restore(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

 private:
  QPainter& p_;
};

// The screen's pixels for one unit of the painter's drawing, its device's
// pixel ratio included: what a picture kept for the painter is drawn at.
double DeviceScale(const QPainter& p);

inline double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Fast at first, settling at 1.
double EaseOut(double x);
// Slow at both ends.
double Smooth(double x);
// A fixed number in [0, 1) for item i of a scatter.
double Unit(uint32_t i, uint32_t salt);
// c with its alpha scaled by k (0..1).
QColor Faded(QColor c, double k);

// The middle of the island the movie plays over, in the movie's design
// units (the movie covers most of one island); the movie's middle when its
// place is not known.
QPointF IslandFocus(const MovieTime& t, QSizeF design);
// The island's rim as an ellipse round that middle, in the same units.
QRectF IslandRim(const MovieTime& t, QSizeF design);

// box, in a movie's design units, as a share of the movie (0..1 across and
// down): the terms a movie's changes are given in.
inline QRectF ShareOf(const QRectF& box, QSizeF design) {
  return {box.x() / design.width(), box.y() / design.height(), box.width() / design.width(),
          box.height() / design.height()};
}

// Whether any of r (in the painter's units) is being drawn: what lies
// wholly outside the painter's clip, or outside the parts its engine is
// held to, need not be drawn at all.
bool Exposed(const QPainter& p, const QRectF& r);

// The top left corner, in the screen's whole pixels, of a picture `size`
// large drawn over `at` (in the painter's units) where the painter only
// moves and scales and the picture is at the screen's scale there; none
// where it would have to be resampled.
std::optional<QPoint> OnScreenCorner(const QPainter& p, const QRectF& at, QSizeF size);
// The same for a painter whose world is `world`.
std::optional<QPoint> OnScreenCorner(const QTransform& world, const QRectF& at, QSizeF size);

// The picture to keep once it is drawn: an image keeps the engine that drew
// on it, with its buffers grown to the shapes drawn, for as long as it
// lasts; its copy holds the pixels alone.
inline QImage PixelsOf(const QImage& drawn) { return drawn.copy(); }

// Draws a picture made at the screen's scale over `at` (in the painter's
// units): pixel for pixel where the painter only moves and scales, which is
// a plain copy instead of a resampling; there, only the given parts of the
// picture (in its pixels) where some are given, as the rest is clear.
void DrawOnScreenPixels(QPainter& p, const QRectF& at, const QImage& picture,
                        std::span<const QRect> parts = {});

// The tiles, `side` pixels square (less along the right and bottom edges),
// of a picture that hold any ink, those side by side in a row joined: what
// of it is worth laying on. All of it where it has no clear pixel.
std::vector<QRect> InkedTiles(const QImage& picture, int side);

// The size of the window's captions in the units of a movie laid out in
// `design` units over r: no word a movie writes is smaller.
double CaptionUnits(const QRectF& r, const MovieTime& t, QSizeF design);

// The quiet hint along the bottom edge that a click goes on; it fades in
// after the movie's first moments. Drawn in r's own pixels.
// The hint's pill and words.
inline constexpr QColor kHintPill{20, 17, 34};
inline constexpr QColor kHintInk{255, 246, 220};
void ClickHint(QPainter& p, const QRectF& r, const MovieTime& t,
               const QString& text = QStringLiteral("click to continue"));
// Where that hint lies once faded in, as a share of the movie (0..1 across
// and down), with room for its rim; all of it when the movie's place is not
// known.
QRectF ClickHintShare(const MovieTime& t, const QString& text = QStringLiteral("click to continue"));

// A soft shadow or glow over the middle of the canvas, fading out well
// before its edges, so that the movie's bounds never show.
void Wash(QPainter& p, QSizeF design, QColor colour);
// A heap of cloud: overlapping puffs across `box`, darkest at the bottom.
void Cloud(QPainter& p, const QRectF& box, QColor top, QColor bottom, uint32_t seed);
// Lets go of the pictures kept of the clouds drawn with `seed`.
void ReleaseCloud(uint32_t seed);
// The size, in the screen's pixels, of the picture a cloud `size` large is
// laid on from at the screen's `scale`.
QSize CloudPixels(QSizeF size, double scale);
// Clouds across the top of a canvas of the given width, swaying with drift.
void CloudBank(QPainter& p, double width, double height, QColor top, QColor bottom, double drift,
               uint32_t seed);
// One tongue of flame standing on `base`, flickering with `phase`.
void Flame(QPainter& p, QPointF base, double width, double height, double phase);
// A body of water from a wavy surface at `level` down to `bottom`.
QPainterPath WaterBody(double left, double right, double level, double bottom, double amplitude,
                       double wavelength, double phase);
// Strokes `path` `width` units wide as hair-thin lines of the screen's own
// pixel, the quick kind: as many as the width covers, each a pixel along
// `across` (a unit step) from the last. Worth it for thin strokes drawn
// every frame, made of straight steps.
void HairStrokes(QPainter& p, const QPainterPath& path, QColor colour, double width, QPointF across);
// Fills `path` with `shade`, a gradient that changes across only (its two
// points level): through one row of its colours made for the screen's
// pixels and laid down every row, which is a copy where working out the
// gradient pixel by pixel is not. The same pixels as a fill with the
// gradient, give or take a level; drawn so where the painter turns or
// shears, or draws on other than a picture in memory.
void FillAcross(QPainter& p, const QPainterPath& path, const QLinearGradient& shade);
// Draws what `draw` draws within `box` (in the painter's units) once for
// each of the rectangles its engine is held to that box meets, clipped to
// that one alone and told where it lies (in the painter's units): under a
// clip of many rectangles every stroke and fill is cut to it span by span,
// which for thin strokes, a span a pixel, costs more than the drawing
// itself; one rectangle cuts them for next to nothing. Draws once, told of
// no rectangle (an empty one), where the painter is clipped by its own
// clip, is held to one rectangle or none, or draws on other than a
// picture in memory.
using DrawnWithin = std::function<void(QPainter&, const QRectF& within)>;
void DrawRectByRect(QPainter& p, const QRectF& box, const DrawnWithin& draw);
// The steps of `lines` (made of straight steps only) that come within
// `margin` of `within`, as lines of their own; all of it where within is
// empty, or where it has curves.
QPainterPath StepsNear(const QPainterPath& lines, const QRectF& within, double margin);
// Falling streaks: rain (or snow, with round flakes) across `area`.
void Precipitation(QPainter& p, const QRectF& area, int count, double seconds, double speed,
                   double slant, QColor colour, double length, bool flakes, uint32_t seed);

}  // namespace qm::movies::kit
