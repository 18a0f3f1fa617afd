// What lies beneath a movie, kept as what differs from the panel's picture:
// every pixel it gives back is the pixel it was given.
#include <QPainter>

#include <gtest/gtest.h>

#include "qt/beneath_picture.h"

namespace qm::test {
namespace {

// A panel picture of gradients and noise, so that every pixel is told apart.
QImage Panel(QSize size, QImage::Format format) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      img.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 5 + x * 3) & 255, (x * y) & 255));
  return img.convertToFormat(format);
}

// What lies under a movie at `at` on the panel: the panel there, with a
// control or two drawn over it.
QImage Taken(const QImage& panel, const QRect& at, QImage::Format format, const std::vector<QRect>& controls) {
  QImage taken(at.size(), format);
  taken.fill(Qt::black);
  QPainter p(&taken);
  p.drawImage(QPoint(0, 0), panel, at);
  for (const QRect& c : controls) p.fillRect(c, QColor(200, 30, 90));
  return taken;
}

struct Case {
  const char* name;
  QImage::Format panelFormat;
  QImage::Format takenFormat;
  QRect at;                   // where the movie lies on the panel
  std::vector<QRect> controls;  // on the movie's picture
  bool shares;                // the panel's picture can stand in for some of it
};

TEST(BeneathPicture, GivesBackEveryPixelItWasGivenAndKeepsOnlyWhatDiffersFromThePanel) {
  const Case cases[] = {
      {"a three-byte panel, controls on it", QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied,
       QRect(40, 24, 200, 130), {QRect(10, 10, 30, 20), QRect(150, 90, 49, 39)}, true},
      {"a 32-bit panel, into the window's format", QImage::Format_RGB32, QImage::Format_RGB32,
       QRect(31, 33, 97, 65), {QRect(0, 0, 5, 5)}, true},
      {"a panel with clear pixels shares none of them", QImage::Format_ARGB32_Premultiplied,
       QImage::Format_ARGB32_Premultiplied, QRect(0, 0, 96, 64), {}, false},
      {"the movie reaching past the panel's edge", QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied,
       QRect(200, 100, 120, 90), {}, true},
      {"a panel in a format it cannot share", QImage::Format_RGB16, QImage::Format_ARGB32_Premultiplied,
       QRect(8, 8, 64, 64), {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage panel = Panel(QSize(260, 170), c.panelFormat);
    if (c.panelFormat == QImage::Format_ARGB32_Premultiplied) panel.fill(QColor(10, 20, 30, 128));
    const QImage taken = Taken(panel, c.at, c.takenFormat, c.controls);
    const BeneathPicture kept(taken, panel, c.at.topLeft(), QRegion());
    EXPECT_EQ(kept.size(), taken.size());
    EXPECT_EQ(kept.format(), taken.format());
    EXPECT_EQ(kept.Whole(), taken);
    // Taken again, the rows that differ, wherever in them they differ.
    EXPECT_EQ(kept.RowsDifferingFrom(taken), std::make_pair(-1, -2));
    auto changed = [&](std::initializer_list<QPoint> pixels) {
      QImage again = taken.copy();
      for (const QPoint px : pixels) again.setPixel(px, again.pixel(px) ^ 0x00010101u);
      return kept.RowsDifferingFrom(again);
    };
    const int w = taken.width(), h = taken.height();
    EXPECT_EQ(changed({QPoint(w / 2, h / 2)}), std::make_pair(h / 2, h / 2));
    EXPECT_EQ(changed({QPoint(w - 1, 3), QPoint(0, h - 2), QPoint(w / 3, 40)}), std::make_pair(3, h - 2));
    if (c.shares) {
      // Only the 32-pixel tiles a control or the panel's edge touches.
      QRegion touched;
      for (const QRect& r : c.controls) touched += r;
      touched += QRegion(QRect(QPoint(0, 0), taken.size())) - QRect(-c.at.topLeft(), panel.size());
      qsizetype tiles = 0;
      for (int y = 0; y < taken.height(); y += 32)
        for (int x = 0; x < taken.width(); x += 32) tiles += touched.intersects(QRect(x, y, 32, 32));
      EXPECT_LE(kept.OwnBytes(), tiles * 32 * 32 * 4);
    } else {
      EXPECT_EQ(kept.OwnBytes(), taken.sizeInBytes());
    }

    // Copied into a window within a clip of several rectangles, some reaching
    // past the picture: its pixels there, the window's elsewhere.
    QImage window(400, 300, c.takenFormat);
    window.fill(QColor(1, 2, 3));
    const QImage before = window;
    const QPoint at(17, 9);
    const QRegion clip = QRegion(0, 0, 60, 50) + QRegion(50, 40, 300, 33) + QRegion(100, 120, 7, 200);
    kept.CopyWithin(window, clip, at);
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x) {
        const QPoint px(x, y);
        const bool inside = clip.contains(px) && QRect(at, taken.size()).contains(px);
        const QRgb want = inside ? taken.pixel(px - at) : before.pixel(px);
        if (window.pixel(px) != want) {
          ADD_FAILURE() << "pixel " << x << "," << y;
          y = window.height();
          break;
        }
      }
  }
}

// Where something moves beneath the movie it is drawn again in place: tiles
// kept apart take it, whatever they first held, and the panel's own picture
// is never written to.
TEST(BeneathPicture, APartPutOverWhatMovesIsGivenBackAndThePanelStaysAsItWas) {
  const QImage panel = Panel(QSize(300, 200), QImage::Format_RGB888);
  const QImage panelBefore = panel.copy();
  const QRect at(20, 30, 256, 160);
  const QImage taken = Taken(panel, at, QImage::Format_RGB32, {});
  const QRect moving(70, 40, 57, 49);
  BeneathPicture kept(taken, panel, at.topLeft(), QRegion(moving));
  EXPECT_LT(kept.OwnBytes(), taken.sizeInBytes() / 4);
  EXPECT_EQ(kept.Whole(), taken);

  QImage part(moving.size(), QImage::Format_RGB32);
  part.fill(QColor(250, 250, 0));
  kept.Put(part, moving.topLeft());
  QImage expected = taken.copy();
  QPainter(&expected).drawImage(moving.topLeft(), part);
  EXPECT_EQ(kept.Whole(), expected);
  EXPECT_EQ(panel, panelBefore);

  // Turned to the window's format, the same picture.
  kept.ConvertTo(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(kept.Whole(), expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
}  // namespace qm::test
