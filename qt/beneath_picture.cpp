#include "qt/beneath_picture.h"

#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace qm {

namespace {

// Panel pictures whose pixels are all opaque as stored, or may be checked.
bool Shareable(QImage::Format format) {
  return format == QImage::Format_RGB888 || format == QImage::Format_RGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

#if defined(__x86_64__) || defined(__i386__)
__m128i Load16(const uchar* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// The first four pixels of `bytes`, reordered and made opaque, stored at `to`.
__attribute__((target("ssse3"))) inline void Put4(quint32* to, __m128i bytes, __m128i order, __m128i alpha) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(_mm_shuffle_epi8(bytes, order), alpha));
}

// Turns three-byte pixels into opaque 32-bit ones sixteen at a time, about
// as fast as a plain copy (a byte at a time costs several times more, at
// every frame); returns how many it turned, leaving the last few, which a
// step of four would read past.
__attribute__((target("ssse3"))) int ExpandSsse3(const uchar* from, quint32* out, int count) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 16 <= count; i += 16) {  // sixteen pixels from three loads
    const __m128i a = Load16(from + 3 * i), b = Load16(from + 3 * i + 16), c = Load16(from + 3 * i + 32);
    Put4(out + i, a, order, alpha);
    Put4(out + i + 4, _mm_alignr_epi8(b, a, 12), order, alpha);
    Put4(out + i + 8, _mm_alignr_epi8(c, b, 8), order, alpha);
    Put4(out + i + 12, _mm_srli_si128(c, 4), order, alpha);
  }
  for (; 3 * i + 16 <= 3 * count; i += 4) Put4(out + i, Load16(from + 3 * i), order, alpha);
  return i;
}
#endif

// `count` pixels of the panel's row y from x on, as 32-bit pixels (opaque
// ones lie alike in every format it is copied into).
void ReadPanel(const QImage& panel, int x, int y, int count, uchar* to) {
  const uchar* from = panel.constScanLine(y);
  if (panel.format() != QImage::Format_RGB888) {
    std::memcpy(to, from + x * 4, static_cast<size_t>(count) * 4);
    return;
  }
  from += x * 3;
  auto* out = reinterpret_cast<quint32*>(to);
  int i = 0;
#if defined(__x86_64__) || defined(__i386__)
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  if (ssse3) i = ExpandSsse3(from, out, count);
#endif
  for (; i < count; ++i)
    out[i] = 0xff000000u | quint32(from[3 * i]) << 16 | quint32(from[3 * i + 1]) << 8 | quint32(from[3 * i + 2]);
}

}  // namespace

BeneathPicture::BeneathPicture(const QImage& taken, const QImage& panel, QPoint panelAt, const QRegion& own) {
  const QRect onPanel = QRect(QPoint(0, 0), panel.size()).translated(-panelAt);
  if (panel.isNull() || !Shareable(panel.format()) || taken.depth() != 32 || !onPanel.intersects(taken.rect())) {
    whole_ = taken;
    return;
  }
  size_ = taken.size();
  columns_ = (size_.width() + kTile - 1) / kTile;
  rows_ = (size_.height() + kTile - 1) / kTile;
  slots_ = QList<int>(qsizetype(columns_) * rows_, -1);
  // Tiles the panel does not wholly lie under, or that are to be drawn on,
  // are kept apart; the others where any pixel differs, row by row.
  std::vector<bool> apart(slots_.size());
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & taken.rect();
      apart[row * columns_ + column] = !onPanel.contains(tile) || own.intersects(tile);
    }
  const QRect span = onPanel & taken.rect();
  const bool clearOnes = panel.hasAlphaChannel();
  std::vector<quint32> line(static_cast<size_t>(size_.width()));
  for (int y = span.top(); y <= span.bottom(); ++y) {
    ReadPanel(panel, span.left() + panelAt.x(), y + panelAt.y(), span.width(),
              reinterpret_cast<uchar*>(line.data() + span.left()));
    const auto* mine = reinterpret_cast<const quint32*>(taken.constScanLine(y));
    const int row = y / kTile;
    for (int column = span.left() / kTile; column <= span.right() / kTile; ++column) {
      const size_t at = static_cast<size_t>(row) * columns_ + column;
      if (apart[at]) continue;
      const int from = column * kTile, count = qMin(kTile, size_.width() - from);
      bool same = std::memcmp(mine + from, line.data() + from, static_cast<size_t>(count) * 4) == 0;
      // Only an opaque pixel lies alike in every format it is copied into.
      for (int i = 0; same && clearOnes && i < count; ++i) same = qAlpha(line[from + i]) == 255;
      apart[at] = !same;
    }
  }
  int kept = 0;
  for (qsizetype i = 0; i < slots_.size(); ++i)
    if (apart[i]) slots_[i] = kept++;
  if (kept == columns_ * rows_) {  // nothing shared: kept as it is
    *this = BeneathPicture(taken);
    return;
  }
  panel_ = panel;
  panelAt_ = panelAt;
  format_ = taken.format();
  ratio_ = taken.devicePixelRatio();
  if (kept == 0) return;
  tiles_ = QImage(kTile, kept * kTile, format_);
  tiles_.setDevicePixelRatio(ratio_);
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const int slot = Slot(column, row);
      if (slot < 0) continue;
      const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & taken.rect();
      for (int y = tile.top(); y <= tile.bottom(); ++y)
        std::memcpy(tiles_.scanLine(slot * kTile + y - tile.top()), taken.constScanLine(y) + tile.left() * 4,
                    static_cast<size_t>(tile.width()) * 4);
    }
}

void BeneathPicture::ConvertTo(QImage::Format format) {
  if (!whole_.isNull()) whole_ = whole_.convertToFormat(format);
  else format_ = format;
  if (!tiles_.isNull()) tiles_ = tiles_.convertToFormat(format);
}

void BeneathPicture::CopyRow(int x, int y, int count, uchar* to) const {
  if (!whole_.isNull()) {
    std::memcpy(to, whole_.constScanLine(y) + x * 4, static_cast<size_t>(count) * 4);
    return;
  }
  const int row = y / kTile;
  while (count > 0) {
    const int column = x / kTile, slot = Slot(column, row);
    int end = (column + 1) * kTile;
    // The panel's tiles side by side are read as one.
    if (slot < 0)
      while (end < x + count && Slot(end / kTile, row) < 0) end += kTile;
    const int n = qMin(count, end - x);
    if (slot < 0) ReadPanel(panel_, x + panelAt_.x(), y + panelAt_.y(), n, to);
    else std::memcpy(to, tiles_.constScanLine(slot * kTile + y % kTile) + (x % kTile) * 4, static_cast<size_t>(n) * 4);
    x += n;
    count -= n;
    to += n * 4;
  }
}

void BeneathPicture::CopyWithin(QImage& target, const QRegion& clip, QPoint at) const {
  for (const QRect& r : clip) {
    const QRect part = r & target.rect() & QRect(at, size());
    for (int y = part.top(); y <= part.bottom(); ++y)
      CopyRow(part.left() - at.x(), y - at.y(), part.width(), target.scanLine(y) + part.left() * 4);
  }
}

QImage BeneathPicture::Whole() const {
  if (!whole_.isNull() || isNull()) return whole_;
  QImage whole(size_, format_);
  whole.setDevicePixelRatio(ratio_);
  for (int y = 0; y < size_.height(); ++y) CopyRow(0, y, size_.width(), whole.scanLine(y));
  return whole;
}

std::pair<int, int> BeneathPicture::RowsDifferingFrom(const QImage& other) const {
  const int width = size().width();
  std::vector<quint32> line(whole_.isNull() ? static_cast<size_t>(width) : 0);
  int first = -1, last = -2;
  for (int y = 0; y < size().height(); ++y) {
    // Row by row, with no whole picture made to compare.
    const uchar* mine = whole_.isNull() ? reinterpret_cast<const uchar*>(line.data()) : whole_.constScanLine(y);
    if (whole_.isNull()) CopyRow(0, y, width, reinterpret_cast<uchar*>(line.data()));
    if (std::memcmp(mine, other.constScanLine(y), static_cast<size_t>(width) * 4) == 0) continue;
    if (first < 0) first = y;
    last = y;
  }
  return {first, last};
}

void BeneathPicture::Put(const QImage& part, QPoint at) {
  const QRect within = QRect(at, part.size()) & QRect(QPoint(0, 0), size());
  for (int y = within.top(); y <= within.bottom(); ++y) {
    const uchar* from = part.constScanLine(y - at.y());
    if (!whole_.isNull()) {
      std::memcpy(whole_.scanLine(y) + within.left() * 4, from + (within.left() - at.x()) * 4,
                  static_cast<size_t>(within.width()) * 4);
      continue;
    }
    for (int x = within.left(); x <= within.right();) {
      const int column = x / kTile, slot = Slot(column, y / kTile);
      const int n = qMin(within.right() + 1, (column + 1) * kTile) - x;
      if (slot >= 0)
        std::memcpy(tiles_.scanLine(slot * kTile + y % kTile) + (x % kTile) * 4, from + (x - at.x()) * 4,
                    static_cast<size_t>(n) * 4);
      x += n;
    }
  }
}

}  // namespace qm
