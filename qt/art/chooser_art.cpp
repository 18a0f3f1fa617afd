// The kingdom chooser: player 1's castle on the left, player 2's on the
// right, each as the board draws it, and a signpost between them pointing
// each way; a ribbon below the title carries the prompt.
#include <QPainterPath>

#include "qt/art/drawing.h"
#include "qt/art/kingdom_art.h"
#include "qt/art/painted.h"
#include "qt/art/type_faces.h"

namespace qm::art {

namespace {

// Drawn in the chooser's own twips / 15, so that the signpost's post stands
// where the press divides the kingdoms.
constexpr double kW = 9660.0 / 15, kH = 5745.0 / 15;
constexpr double kPostX = 4020.0 / 15;  // where the left side ends
constexpr double kGround = 330;

void NightSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(8, 10, 36));
  sky.setColorAt(0.7, QColor(30, 28, 76));
  sky.setColorAt(1, QColor(50, 40, 90));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  p.setPen(Qt::NoPen);
  for (unsigned i = 0; i < 160; ++i) {
    const double b = Scatter(i, 43);
    p.setBrush(QColor(255, 252, 235, static_cast<int>(80 + 150 * b)));
    p.drawEllipse(QPointF(Scatter(i, 41) * kW, Scatter(i, 42) * kH * 0.8), 0.5 + b, 0.5 + b);
  }
}

void Hill(QPainter& p, double cx, double width) {
  QPainterPath hill(QPointF(cx - width, kH));
  hill.cubicTo(cx - width * 0.6, kGround - 24, cx + width * 0.6, kGround - 24, cx + width, kH);
  hill.closeSubpath();
  QLinearGradient g(0, kGround - 30, 0, kH);
  g.setColorAt(0, QColor(92, 160, 72));
  g.setColorAt(1, QColor(36, 92, 40));
  p.setPen(QPen(QColor(30, 70, 30), 1.2));
  p.setBrush(g);
  p.drawPath(hill);
}

// A board of the signpost from the post towards dir (-1 left, +1 right).
void Sign(QPainter& p, double y, int dir, const QString& text, QColor mark) {
  const double len = 96, h = 26;
  QPolygonF board;
  const double x0 = kPostX + dir * 4, x1 = kPostX + dir * (len - 14), tip = kPostX + dir * len;
  board << QPointF(x0, y) << QPointF(x1, y) << QPointF(tip, y + h / 2) << QPointF(x1, y + h)
        << QPointF(x0, y + h);
  p.setPen(QPen(QColor(80, 50, 20), 1.5));
  p.setBrush(QColor(206, 160, 98));
  p.drawPolygon(board);
  p.setPen(Qt::NoPen);
  p.setBrush(mark);
  p.drawEllipse(QPointF(x1 + dir * 2, y + h / 2), 3.2, 3.2);
  p.setPen(QColor(60, 30, 10));
  p.setFont(SansFont(13, true));
  const QRectF r(std::min(x0, x1), y, std::abs(x1 - x0), h);
  p.drawText(r, Qt::AlignCenter, text);
}

// The ribbon the prompt is written on.
void Ribbon(QPainter& p, const QRectF& r) {
  const double fold = 16;
  for (int side : {-1, 1}) {
    const double x = side < 0 ? r.left() : r.right();
    QPolygonF tail;
    tail << QPointF(x, r.top() + 8) << QPointF(x + side * (fold + 12), r.top() + 8)
         << QPointF(x + side * 18, r.center().y() + 4) << QPointF(x + side * (fold + 12), r.bottom() + 8)
         << QPointF(x, r.bottom() + 8);
    p.setPen(QPen(QColor(120, 84, 40), 1.2));
    p.setBrush(QColor(196, 160, 104));
    p.drawPolygon(tail);
  }
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, QColor(252, 240, 206));
  g.setColorAt(1, QColor(226, 200, 148));
  p.setPen(QPen(QColor(120, 84, 40), 1.4));
  p.setBrush(g);
  p.drawRect(r);
}

}  // namespace

QImage PaintKingdomChooser(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    NightSky(p);
    const double left = kPostX / 2, right = (kPostX + kW) / 2;
    Hill(p, left, kPostX * 0.62);
    Hill(p, right, (kW - kPostX) * 0.6);
    DrawCastle(p, QPointF(left, kGround), QColor::fromRgb(kPlayerRgb[0]));
    DrawCastle(p, QPointF(right, kGround), QColor::fromRgb(kPlayerRgb[1]));

    // The title, in gold.
    p.setPen(QColor(236, 200, 110));
    p.setFont(SerifFont(28));
    p.drawText(QRectF(0, 6, kW, 46), Qt::AlignCenter, QStringLiteral("Select a Kingdom"));
    Ribbon(p, QRectF(44, 58, kW - 88, 46));

    // The signpost, each board marked with its kingdom's colour.
    p.setPen(QPen(QColor(70, 45, 20), 1.5));
    p.setBrush(QColor(140, 96, 50));
    p.drawRect(QRectF(kPostX - 5, 170, 10, kH - 170));
    Sign(p, 190, -1, QStringLiteral("Player 1"), QColor::fromRgb(kPlayerRgb[0]));
    Sign(p, 232, +1, QStringLiteral("Player 2"), QColor::fromRgb(kPlayerRgb[1]));

    // A gold frame round it all.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 172, 80), 3));
    p.drawRect(QRectF(1.5, 1.5, kW - 3, kH - 3));
  });
}

QImage PaintWindowIcon(QSize px) {
  return Render(px, {64, 64}, [](QPainter& p) {
    // A shield of the game's blue, a quill laid across it.
    QPainterPath shield(QPointF(32, 4));
    shield.cubicTo(42, 9, 52, 9, 58, 8);
    shield.cubicTo(58, 36, 48, 52, 32, 61);
    shield.cubicTo(16, 52, 6, 36, 6, 8);
    shield.cubicTo(12, 9, 22, 9, 32, 4);
    QLinearGradient g(0, 4, 0, 61);
    g.setColorAt(0, QColor(70, 100, 180));
    g.setColorAt(1, QColor(30, 44, 100));
    p.setPen(QPen(QColor(230, 190, 80), 3));
    p.setBrush(g);
    p.drawPath(shield);
    QPainterPath quill(QPointF(16, 52));
    quill.cubicTo(26, 36, 38, 20, 52, 10);
    quill.cubicTo(46, 24, 36, 36, 16, 52);
    QPainterPath vane(QPointF(20, 46));
    vane.cubicTo(24, 30, 40, 14, 52, 10);
    vane.cubicTo(48, 26, 36, 40, 20, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 236));
    p.drawPath(vane);
    p.setPen(QPen(QColor(200, 160, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 54), QPointF(50, 12));
  });
}

}  // namespace qm::art
