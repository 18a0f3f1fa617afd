// The open grey book of the spy report, and the spell book, which the deal
// panel shows only in part.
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

// The gutter's shadow, straddling x.
void Gutter(QPainter& p, double x, double top, double height) {
  QLinearGradient gutter(x - 8, 0, x + 8, 0);
  gutter.setColorAt(0, QColor(0, 0, 0, 0));
  gutter.setColorAt(0.5, QColor(0, 0, 0, 90));
  gutter.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(x - 8, top, 16, height), gutter);
}

// The spell book lies at 9000 twips on the deal panel, which ends at 11895:
// of its 4860 x 3900 twips (324 x 260 design pixels) the left 193 pixels
// show. The book is drawn whole within them, its right half lifted towards
// the player and so foreshortened, its left page flat and wide enough for
// the list (600 .. 2295 twips across).
constexpr double kSpellW = 324, kSpellH = 260;
constexpr double kShownW = (11895.0 - 9000.0) / 15.0;
constexpr double kSpellGutter = 160;

}  // namespace

QImage PaintSpellBook(QSize px) {
  return Render(px, {kSpellW, kSpellH}, [](QPainter& p) {
    const double g = kSpellGutter, edge = kShownW - 4;
    // The covers: the left one flat, the right one rising to its edge.
    QLinearGradient leather(0, 0, 0, kSpellH);
    leather.setColorAt(0, QColor(96, 98, 104));
    leather.setColorAt(1, QColor(62, 64, 70));
    p.setPen(QPen(QColor(40, 40, 44), 1.5));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(3, 8, g, kSpellH - 14), 8, 8);
    QPolygonF raised;
    raised << QPointF(g - 2, 8) << QPointF(edge, 1) << QPointF(edge, kSpellH - 1) << QPointF(g - 2, kSpellH - 6);
    p.drawPolygon(raised);
    // Stacked page edges under the left page.
    for (int i = 3; i >= 1; --i) {
      p.setPen(QPen(QColor(170, 172, 176), 1));
      p.setBrush(QColor(196 - i * 8, 198 - i * 8, 202 - i * 8));
      p.drawRoundedRect(QRectF(12 - i, 16 + i * 2, g - 12, kSpellH - 38), 3, 3);
    }
    Page(p, QRectF(12, 16, g - 12, kSpellH - 40), true);
    // The right page, turned up and seen edge on: narrow and tall.
    QPolygonF page;
    page << QPointF(g, 16) << QPointF(edge - 6, 8) << QPointF(edge - 6, kSpellH - 10) << QPointF(g, kSpellH - 22);
    QLinearGradient light(g, 0, edge, 0);
    light.setColorAt(0, QColor(150, 152, 156));
    light.setColorAt(1, QColor(214, 216, 220));
    p.setPen(QPen(QColor(120, 122, 126), 1));
    p.setBrush(light);
    p.drawPolygon(page);
    p.setPen(QPen(QColor(120, 124, 130, 110), 1));
    for (int line = 0; line < 12; ++line) {
      const double y0 = 40 + line * 15, y1 = y0 - 6 + line * 0.9;
      p.drawLine(QPointF(g + 5, y0), QPointF(edge - 10, y1));
    }
    Gutter(p, g, 14, kSpellH - 34);
  });
}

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
    Gutter(p, kW / 2, 12, kH - 32);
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
