// The movie kit's quicker ways of drawing give the pixels the plain way
// gives, at the scales and under the clips the movies are painted with.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "qt/movies/movie_kit.h"

namespace qm::test {
namespace {

using namespace movies::kit;

// Pixels of a and b more than `levels` apart in any channel.
int FarApart(const QImage& a, const QImage& b, int levels) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > levels || std::abs(qGreen(p) - qGreen(q)) > levels ||
          std::abs(qBlue(p) - qBlue(q)) > levels || std::abs(qAlpha(p) - qAlpha(q)) > levels)
        ++n;
    }
  return n;
}

// Pixels where a and b differ at all.
int Changed(const QImage& a, const QImage& b) { return FarApart(a, b, 0); }

// A busy ground to draw over, so that a wrong blend shows.
QImage Ground(double ratio) {
  QImage g(QSize(320, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
  g.setDevicePixelRatio(ratio);
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) g.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
  return g;
}

// A funnel's worth of drawing: a shaded body, thin strokes round it and a
// few turned chips.
QPainterPath Spout() {
  QPainterPath body;
  body.moveTo(40, 20);
  for (int i = 0; i <= 20; ++i) body.lineTo(60 + i * 2.3 + std::sin(i * 0.7) * 6, 20 + i * 9.5);
  for (int i = 20; i >= 0; --i) body.lineTo(150 - i * 1.9 + std::sin(i * 0.5) * 5, 20 + i * 9.5);
  body.closeSubpath();
  return body;
}

QLinearGradient Shade() {
  QLinearGradient shade(30, 0, 170, 0);
  shade.setColorAt(0, QColor(120, 110, 100, 225));
  shade.setColorAt(0.45, QColor(196, 190, 178, 200));
  shade.setColorAt(1, QColor(120, 110, 100, 225));
  return shade;
}

// within: the part drawn, in the painter's units; empty for all of it.
void Spin(QPainter& p, const QRectF& within = QRectF()) {
  p.setPen(Qt::NoPen);
  p.setBrush(Shade());
  p.drawPath(Spout());
  HairStrokes(p, StepsNear(Spout(), within, 2 + 3 / DeviceScale(p)), QColor(60, 50, 40, 240), 1.2, QPointF(1, 0));
  for (int j = 0; j < 6; ++j) {
    p.save();
    p.translate(70 + j * 11.3, 120 + j * 7.7);
    p.rotate(j * 37);
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(QRectF(-3, -1.5, 6, 3));
    p.restore();
  }
}

struct PaintedCase {
  const char* name;
  double scale;      // of the movie's units on the screen
  QPointF at;        // where the movie's corner lies
  double ratio;      // the screen's pixels for one of the window's
  enum { kNone, kOwnRect, kOwnRects, kHeldToRects } clip;  // the painter's own, or its engine held
};

const PaintedCase kPainted[] = {
    {"unscaled, unclipped", 1, {0, 0}, 1, PaintedCase::kNone},
    {"the board's scale on a 1080-line screen, parts repainted", 1.735, {3.4, 1.6}, 1, PaintedCase::kHeldToRects},
    {"the same, clipped by the painter", 1.735, {3.4, 1.6}, 1, PaintedCase::kOwnRects},
    {"a scale below one, within one rectangle", 0.8, {10.5, 7.25}, 1, PaintedCase::kOwnRect},
    {"twice the pixels, parts repainted", 1.1, {2, 3}, 2, PaintedCase::kHeldToRects},
};

// Parts of the ground, some apart and some side by side, in its pixels.
QRegion Parts(double ratio) {
  QRegion parts;
  for (int i = 0; i < 7; ++i)
    parts += QRect(QPoint(20 + i * 23, 10 + (i % 3) * 31) * ratio, QSize(40 + i * 5, 60 + i * 11) * ratio);
  return parts;
}

// A painter on `image` laid out as a movie's canvas over it, clipped as
// the case says; its engine let go of its parts at the end.
class Canvas {
 public:
  Canvas(QImage& image, const PaintedCase& c) : image_(image) {
    image.bits();  // its own pixels, so that the engine held is its own
    if (c.clip == PaintedCase::kHeldToRects) image.paintEngine()->setSystemClip(Parts(c.ratio));
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (c.clip == PaintedCase::kOwnRect) p.setClipRect(QRectF(30, 25, 200, 150));
    if (c.clip == PaintedCase::kOwnRects) p.setClipRegion(Parts(1));
    p.translate(c.at);
    p.scale(c.scale, c.scale);
  }
  ~Canvas() {
    p.end();
    image_.paintEngine()->setSystemClip(QRegion());
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  QPainter p;

 private:
  QImage& image_;
};

// For every painted case: what `plain` draws and what `quick` draws over
// the same ground are no more than `levels` apart, and something is drawn.
void ExpectTheSamePixels(const std::function<void(QPainter&)>& plain, const std::function<void(QPainter&)>& quick,
                         int levels) {
  for (const PaintedCase& c : kPainted) {
    SCOPED_TRACE(c.name);
    const QImage ground = Ground(c.ratio);
    QImage expected = ground, drawn = ground;
    {
      Canvas canvas(expected, c);
      plain(canvas.p);
    }
    {
      Canvas canvas(drawn, c);
      quick(canvas.p);
    }
    EXPECT_GT(Changed(expected, ground), 1000);
    EXPECT_EQ(FarApart(drawn, expected, levels), 0);
  }
}

TEST(MovieKit, ThinStrokesDrawnRectangleByRectangleLeaveThePixelsDrawingAtOnceLeaves) {
  ExpectTheSamePixels([](QPainter& p) { Spin(p); },
                      [](QPainter& p) { DrawRectByRect(p, Spout().boundingRect().adjusted(-4, -4, 4, 4), Spin); }, 2);
}

TEST(MovieKit, StepsNearAPartAreTakenAsLinesOfTheirOwn) {
  QPainterPath zigzag;  // down and across, steps of 10, apart after the fourth
  zigzag.moveTo(0, 0);
  for (int i = 1; i <= 4; ++i) zigzag.lineTo(i * 10, i % 2 * 10);
  zigzag.moveTo(100, 0);
  zigzag.lineTo(100, 50);
  QPainterPath curved = zigzag;
  curved.quadTo(120, 60, 140, 50);
  struct Case {
    const char* name;
    const QPainterPath& lines;
    QRectF within;
    double margin;
    std::vector<QPointF> points;  // of the steps taken, a line's first marked by -1, -1 before it
  };
  const QPointF apart(-1, -1);
  const Case cases[] = {
      {"all of it where no part is given", zigzag, QRectF(), 0,
       {apart, {0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, apart, {100, 0}, {100, 50}}},
      {"the step reaching the part", zigzag, QRectF(12, 2, 6, 1), 0, {apart, {10, 10}, {20, 0}}},
      {"and those within the margin round it", zigzag, QRectF(12, 2, 6, 1), 3,
       {apart, {0, 0}, {10, 10}, {20, 0}, {30, 10}}},
      {"an upright step, and not the one ending short of the part", zigzag, QRectF(95, 20, 10, 5), 0,
       {apart, {100, 0}, {100, 50}}},
      {"nothing where none comes near", zigzag, QRectF(50, 60, 10, 10), 2, {}},
      {"all of it where it has curves", curved, QRectF(12, 2, 6, 1), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPainterPath steps = StepsNear(c.lines, c.within, c.margin);
    if (&c.lines == &curved) {
      EXPECT_EQ(steps, curved);
      continue;
    }
    std::vector<QPointF> points;
    for (int i = 0; i < steps.elementCount(); ++i) {
      if (steps.elementAt(i).isMoveTo()) points.push_back(apart);
      points.emplace_back(steps.elementAt(i).x, steps.elementAt(i).y);
    }
    EXPECT_EQ(points, c.points);
  }
}

TEST(MovieKit, InkedTilesHoldEveryInkedPixelAndNoTileIsClear) {
  struct Case {
    const char* name;
    QImage picture;
    int side;
  };
  // A rim round a clear middle, as the hint's is, with sides no multiple
  // of the tiles'.
  QImage rim(77, 29, QImage::Format_ARGB32_Premultiplied);
  rim.fill(Qt::transparent);
  {
    QPainter p(&rim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 226, 150, 230), 1.5));
    p.drawRoundedRect(QRectF(2, 2, 73, 25), 12, 12);
  }
  QImage dot(40, 40, QImage::Format_ARGB32_Premultiplied);
  dot.fill(Qt::transparent);
  dot.setPixel(39, 39, qRgba(0, 0, 0, 1));  // the faintest ink in the last corner
  QImage clear(20, 20, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  QImage solid(30, 10, QImage::Format_RGB32);
  solid.fill(Qt::gray);
  const Case cases[] = {
      {"a rim", rim, 8}, {"a rim, larger tiles", rim, 16}, {"one faint pixel in the corner", dot, 16},
      {"nothing", clear, 8}, {"a picture with no clear pixel", solid, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QRect> tiles = InkedTiles(c.picture, c.side);
    QRegion covered;
    for (const QRect& t : tiles) {
      EXPECT_TRUE(c.picture.rect().contains(t));
      covered += t;
      // Each tile of a run holds ink.
      for (int left = t.left(); left <= t.right(); left += c.side) {
        bool ink = false;
        for (int y = t.top(); y <= t.bottom(); ++y)
          for (int x = left; x < std::min(left + c.side, t.right() + 1); ++x) ink |= qAlpha(c.picture.pixel(x, y)) != 0;
        EXPECT_TRUE(ink) << left << "," << t.top();
      }
    }
    int inkedPixels = 0;
    for (int y = 0; y < c.picture.height(); ++y)
      for (int x = 0; x < c.picture.width(); ++x)
        if (qAlpha(c.picture.pixel(x, y)) != 0) {
          ++inkedPixels;
          EXPECT_TRUE(covered.contains(QPoint(x, y))) << x << "," << y;
        }
    if (inkedPixels == 0) {
      EXPECT_TRUE(tiles.empty());
    }
  }
}

TEST(MovieKit, AShadeFilledRowByRowGivesThePixelsOfTheGradient) {
  ExpectTheSamePixels(
      [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Shade());
        p.drawPath(Spout());
      },
      [](QPainter& p) {
        p.setPen(Qt::NoPen);
        FillAcross(p, Spout(), Shade());
      },
      1);
}

}  // namespace
}  // namespace qm::test
