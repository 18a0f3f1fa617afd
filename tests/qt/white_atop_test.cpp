// White laid atop premultiplied pixels, four at a time and one by one alike:
// every channel rounded from the exact blend, alpha kept.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qt/movies/white_atop.h"

namespace qm::test {

namespace {

using movies::WhiteAtop;

// Every alpha under every strength, its channels at the alpha, half of it
// and a third of it: row a, column w.
QImage Letters() {
  QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t w = 0; w < 256; ++w)
      reinterpret_cast<uint32_t*>(img.scanLine(static_cast<int>(a)))[w] = a << 24 | a << 16 | (a / 2) << 8 | a / 3;
  return img;
}

TEST(WhiteAtop, LaysWhiteAsTheToolkitsSourceAtopFillDoesFourAtATimeAndOneByOne) {
  const QImage letters = Letters();
  std::vector<uint8_t> white(256);
  for (int w = 0; w < 256; ++w) white[static_cast<size_t>(w)] = static_cast<uint8_t>(w);
  QImage filled = letters;
  {
    QPainter p(&filled);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (int w = 0; w < 256; ++w) p.fillRect(QRect(w, 0, 1, 256), QColor(255, 255, 255, w));
  }
  QImage laid(letters.size(), letters.format());
  for (int y = 0; y < 256; ++y)
    WhiteAtop(reinterpret_cast<const uint32_t*>(letters.constScanLine(y)), reinterpret_cast<uint32_t*>(laid.scanLine(y)),
              white.data(), 256);
  int wrong = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) wrong += laid.pixel(x, y) != filled.pixel(x, y);
  EXPECT_EQ(wrong, 0);
  // Rows of every length up to 9 from every start give the same pixels.
  for (int start = 0; start < 5; ++start)
    for (int n = 1; n <= 9; ++n) {
      std::vector<uint32_t> part(static_cast<size_t>(n));
      const int y = 37 * start + n;
      WhiteAtop(reinterpret_cast<const uint32_t*>(letters.constScanLine(y)) + start * 41, part.data(),
                white.data() + start * 41, n);
      for (int i = 0; i < n; ++i) EXPECT_EQ(part[static_cast<size_t>(i)], laid.pixel(start * 41 + i, y));
    }
}

}  // namespace
}  // namespace qm::test
