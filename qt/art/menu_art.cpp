// The main menu's slate.
#include <QPainterPath>

#include "qt/art/drawing.h"
#include "qt/art/painted.h"
#include "qt/art/type_faces.h"

namespace qm::art {

namespace {

// Design size passed to Render; all of the slate's coordinates are in these pixels.
constexpr double kW = 800, kH = 600;

void Slate(QPainter& p) {
  QLinearGradient g(0, 0, kW, kH);
  g.setColorAt(0, QColor(84, 90, 98));
  g.setColorAt(1, QColor(58, 62, 70));
  p.fillRect(QRectF(0, 0, kW, kH), g);
  p.setPen(Qt::NoPen);
  // 1400 blotches, each using salts 1 to 5 on the same index for position, shade and size; the
  // shade adds 0 to 60 to every channel at alpha 40.
  for (unsigned i = 0; i < 1400; ++i) {
    const double x = Scatter(i, 1) * kW, y = Scatter(i, 2) * kH;
    const int shade = static_cast<int>(Scatter(i, 3) * 60);
    p.setBrush(QColor(40 + shade, 44 + shade, 52 + shade, 40));
    p.drawEllipse(QPointF(x, y), 2 + Scatter(i, 4) * 9, 1 + Scatter(i, 5) * 4);
  }
  // The stone's grain.
  for (unsigned i = 0; i < 26; ++i) {
    // 26 grain lines cross the full width; the right end drifts up to 20 pixels above or below the
    // left.
    const double y = Scatter(i, 6) * kH;
    p.setPen(QPen(QColor(30, 32, 38, 60), 1));
    p.drawLine(QPointF(0, y), QPointF(kW, y + 40 * (Scatter(i, 7) - 0.5)));
  }
}

// A light panel set into the slate.
void Inlay(QPainter& p, const QRectF& r) {
  // The shadow, offset 3 right and 4 down, is drawn first so the panel covers all but its lower
  // right edge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(r.translated(3, 4), 6, 6);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(232, 234, 236));
  g.setColorAt(1, QColor(206, 210, 214));
  p.setBrush(g);
  p.setPen(QPen(QColor(250, 250, 250), 1.2));
  p.drawRoundedRect(r, 6, 6);
}

void Emblem(QPainter& p, QPointF c, double r) {
  QPolygonF diamond;
  diamond << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r, c.y()) << QPointF(c.x(), c.y() + r)
          << QPointF(c.x() - r, c.y());
  QLinearGradient g(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
  g.setColorAt(0, QColor(250, 220, 120));
  g.setColorAt(1, QColor(170, 120, 30));
  p.setPen(QPen(QColor(110, 70, 10), 1.2));
  p.setBrush(g);
  p.drawPolygon(diamond);
  QPolygonF inner;
  // The inner blue diamond has 0.45 of the outer one's reach.
  const double k = 0.45 * r;
  inner << QPointF(c.x(), c.y() - k) << QPointF(c.x() + k, c.y()) << QPointF(c.x(), c.y() + k)
        << QPointF(c.x() - k, c.y());
  p.setBrush(QColor(60, 80, 140));
  p.drawPolygon(inner);
}

}  // namespace

QImage PaintMenuSlate(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    // The slate goes first, since each inlay, the emblem and the words are painted over it.
    Slate(p);
    // The bar across the top with its emblem and words.
    Inlay(p, QRectF(10, 10, kW - 20, 52));
    Emblem(p, QPointF(40, 36), 17);
    p.setPen(QColor(50, 54, 62));
    p.setFont(SerifFont(30));
    // The words start at x 70, to the right of the emblem, which spans 23 to 57.
    p.drawText(QRectF(70, 10, 400, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Main Menu"));
    // The column behind the buttons, the field behind the instructions.
    Inlay(p, QRectF(10, 76, 104, 404));
    Inlay(p, QRectF(152, 100, 506, 400));
    // The gold bar.
    QLinearGradient gold(0, 492, 0, 498);
    gold.setColorAt(0, QColor(250, 214, 110));
    gold.setColorAt(1, QColor(170, 120, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(10, 492, 132, 6), 2, 2);
  });
}

}  // namespace qm::art
