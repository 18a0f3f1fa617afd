// The open grey book of the spy report and the spell book.
#include <QPainterPath>

#include "qt/art/drawing.h"
#include "qt/art/painted.h"

namespace qm::art {

namespace {

constexpr double kW = 320, kH = 256;

void Page(QPainter& p, const QRectF& r, bool left) {
  QPainterPath page;
  const double curl = 6;
  if (left) {
    page.moveTo(r.right(), r.top() + curl);
    page.quadTo(r.center().x(), r.top() - curl, r.left(), r.top());
    page.lineTo(r.left(), r.bottom());
    page.quadTo(r.center().x(), r.bottom() - curl * 2, r.right(), r.bottom() + curl * 0.5);
  } else {
    page.moveTo(r.left(), r.top() + curl);
    page.quadTo(r.center().x(), r.top() - curl, r.right(), r.top());
    page.lineTo(r.right(), r.bottom());
    page.quadTo(r.center().x(), r.bottom() - curl * 2, r.left(), r.bottom() + curl * 0.5);
  }
  page.closeSubpath();
  QLinearGradient g(left ? r.right() : r.left(), 0, left ? r.left() : r.right(), 0);
  g.setColorAt(0, QColor(150, 152, 156));
  g.setColorAt(0.12, QColor(208, 210, 212));
  g.setColorAt(1, QColor(226, 228, 230));
  p.setPen(QPen(QColor(120, 122, 126), 1));
  p.setBrush(g);
  p.drawPath(page);
}

}  // namespace

QImage PaintBook(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    // The cover, a little larger than the pages.
    QLinearGradient cover(0, 0, 0, kH);
    cover.setColorAt(0, QColor(96, 98, 104));
    cover.setColorAt(1, QColor(62, 64, 70));
    p.setPen(QPen(QColor(40, 40, 44), 1.5));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2, 6, kW - 4, kH - 10), 8, 8);
    // Stacked page edges below each page.
    for (int i = 3; i >= 1; --i) {
      p.setPen(QPen(QColor(170, 172, 176), 1));
      p.setBrush(QColor(196 - i * 8, 198 - i * 8, 202 - i * 8));
      p.drawRoundedRect(QRectF(12 - i, 14 + i * 2, kW / 2 - 12, kH - 34), 3, 3);
      p.drawRoundedRect(QRectF(kW / 2 + i, 14 + i * 2, kW / 2 - 12, kH - 34), 3, 3);
    }
    Page(p, QRectF(12, 14, kW / 2 - 12, kH - 36), true);
    Page(p, QRectF(kW / 2, 14, kW / 2 - 12, kH - 36), false);
    // The gutter.
    QLinearGradient gutter(kW / 2 - 8, 0, kW / 2 + 8, 0);
    gutter.setColorAt(0, QColor(0, 0, 0, 0));
    gutter.setColorAt(0.5, QColor(0, 0, 0, 90));
    gutter.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(kW / 2 - 8, 12, 16, kH - 32), gutter);
    // Faint writing on the right page.
    p.setPen(QPen(QColor(120, 124, 130, 120), 1.2));
    for (int line = 0; line < 12; ++line) {
      const double y = 40 + line * 14;
      const double end = kW - 34 - Scatter(static_cast<unsigned>(line), 21) * 40;
      p.drawLine(QPointF(kW / 2 + 18, y), QPointF(end, y));
    }
  });
}

}  // namespace qm::art
