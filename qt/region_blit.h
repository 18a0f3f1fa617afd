#pragma once
// Laying a kept picture on a widget within the area being painted.
#include <QPainter>
#include <QRegion>

#include <type_traits>

namespace qm {

// Draws picture at `at` within region one rectangle at a time. Within a
// single rectangle the raster engine copies the picture straight; within a
// region of several, it blends it span by span and hands each batch of
// spans to its pool of threads, at far greater cost.
template <class Picture>
void DrawWithin(QPainter& p, const QRegion& region, QPoint at, const Picture& picture) {
  p.save();
  for (const QRect& r : region) {
    p.setClipRect(r);
    if constexpr (std::is_same_v<Picture, QPixmap>)
      p.drawPixmap(at, picture);
    else
      p.drawImage(at, picture);
  }
  p.restore();
}

// Fills region with brush one rectangle at a time, for the same reason.
inline void FillWithin(QPainter& p, const QRegion& region, const QBrush& brush) {
  for (const QRect& r : region) p.fillRect(r, brush);
}

}  // namespace qm
