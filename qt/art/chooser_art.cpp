// The kingdom chooser: player 1's castle on the left, player 2's on the
// right, and a signpost between them pointing each way.
#include <QPainterPath>

#include "qt/art/drawing.h"
#include "qt/art/painted.h"
#include "qt/art/type_faces.h"

namespace qm::art {

namespace {

constexpr double kW = 640, kH = 379;
constexpr double kPostX = 4020.0 / 15;  // where the left side ends

void Castle(QPainter& p, double cx, double ground, const QColor& flag) {
  const QColor stone(150, 150, 158), dark(110, 110, 118);
  auto crenels = [&](double left, double top, double width) {
    for (double x = left; x < left + width - 1; x += 10) p.drawRect(QRectF(x, top - 7, 6, 7));
  };
  p.setPen(QPen(QColor(70, 70, 78), 1.2));
  p.setBrush(stone);
  p.drawRect(QRectF(cx - 70, ground - 90, 140, 90));  // curtain wall
  crenels(cx - 70, ground - 90, 140);
  for (double tx : {cx - 90, cx + 55}) {
    p.setBrush(dark);
    p.drawRect(QRectF(tx, ground - 130, 35, 130));
    crenels(tx, ground - 130, 35);
  }
  p.setBrush(stone);
  p.drawRect(QRectF(cx - 25, ground - 160, 50, 70));  // keep
  crenels(cx - 25, ground - 160, 50);
  p.setBrush(QColor(60, 40, 30));
  QPainterPath gate(QPointF(cx - 16, ground));
  gate.lineTo(cx - 16, ground - 30);
  gate.arcTo(QRectF(cx - 16, ground - 46, 32, 32), 180, -180);
  gate.lineTo(cx + 16, ground);
  gate.closeSubpath();
  p.drawPath(gate);
  p.setBrush(QColor(40, 30, 30));
  for (double wx : {cx - 78, cx + 67}) p.drawRect(QRectF(wx, ground - 110, 8, 14));
  p.drawRect(QRectF(cx - 4, ground - 145, 8, 14));
  p.setPen(QPen(QColor(60, 50, 40), 1.5));
  p.drawLine(QPointF(cx, ground - 167), QPointF(cx, ground - 200));
  p.setPen(Qt::NoPen);
  p.setBrush(flag);
  QPolygonF pennant;
  pennant << QPointF(cx, ground - 200) << QPointF(cx + 28, ground - 193) << QPointF(cx, ground - 186);
  p.drawPolygon(pennant);
}

// A board of the signpost from the post towards dir (-1 left, +1 right).
void Sign(QPainter& p, double y, int dir, const QString& text) {
  const double len = 96, h = 26;
  QPolygonF board;
  const double x0 = kPostX + dir * 4, x1 = kPostX + dir * (len - 14), tip = kPostX + dir * len;
  board << QPointF(x0, y) << QPointF(x1, y) << QPointF(tip, y + h / 2) << QPointF(x1, y + h)
        << QPointF(x0, y + h);
  p.setPen(QPen(QColor(80, 50, 20), 1.5));
  p.setBrush(QColor(196, 150, 90));
  p.drawPolygon(board);
  p.setPen(QColor(60, 30, 10));
  p.setFont(SansFont(13, true));
  const QRectF r(std::min(x0, x1), y, std::abs(x1 - x0), h);
  p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QImage PaintKingdomChooser(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    QLinearGradient sky(0, 0, 0, kH);
    sky.setColorAt(0, QColor(90, 130, 200));
    sky.setColorAt(0.7, QColor(200, 220, 240));
    p.fillRect(QRectF(0, 0, kW, kH), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 70));
    p.drawEllipse(QPointF(130, 370), 260, 60);
    p.drawEllipse(QPointF(520, 372), 260, 58);
    p.fillRect(QRectF(0, 345, kW, kH - 345), QColor(80, 140, 60));
    // Title band.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(120, 8, kW - 240, 48), 10, 10);
    p.setPen(QColor(40, 40, 70));
    p.setFont(SerifFont(30));
    p.drawText(QRectF(0, 8, kW, 48), Qt::AlignCenter, QStringLiteral("Select a Kingdom"));

    Castle(p, 120, 350, QColor(40, 80, 200));
    Castle(p, 520, 350, QColor(200, 40, 40));

    // The signpost.
    p.setPen(QPen(QColor(70, 45, 20), 1.5));
    p.setBrush(QColor(140, 96, 50));
    p.drawRect(QRectF(kPostX - 5, 170, 10, 185));
    Sign(p, 190, -1, QStringLiteral("Player 1"));
    Sign(p, 232, +1, QStringLiteral("Player 2"));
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
