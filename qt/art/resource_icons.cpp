#include "qt/art/resource_icons.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <QPen>
#include <QPolygonF>

namespace qm::art {

namespace {

// Every icon is drawn on a 100 x 100 grid; strokes are sized for icons of
// about 40 pixels, where one grid unit is under half a pixel.
constexpr double kGrid = 100.0;

QPen Ink(double width) {
  QPen pen(Qt::black, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QPen Chalk(double width) {
  QPen pen = Ink(width);
  pen.setColor(Qt::white);
  return pen;
}

void Outlined(QPainter& p, const QPainterPath& path, double width = 5) {
  p.setPen(Ink(width));
  p.setBrush(Qt::white);
  p.drawPath(path);
}

void Solid(QPainter& p, const QPainterPath& path) {
  p.setPen(Ink(2));
  p.setBrush(Qt::black);
  p.drawPath(path);
}

// One ear of wheat from its foot to its tip, kernels along the upper part.
void WheatEar(QPainter& p, QPointF foot, QPointF tip) {
  p.setPen(Ink(3));
  p.drawLine(foot, tip);
  const QPointF d = tip - foot;
  const double angle = std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int i = 0; i < 3; ++i) {
    const QPointF at = foot + d * (0.55 + 0.16 * i);
    for (int side : {-1, 1}) {
      p.save();
      p.translate(at);
      p.rotate(angle + side * 35);
      p.drawEllipse(QPointF(3.5, 0), 4.2, 2.2);
      p.restore();
    }
  }
  p.save();
  p.translate(tip);
  p.rotate(angle);
  p.drawEllipse(QPointF(1.5, 0), 4, 2);
  p.restore();
}

void GrainSack(QPainter& p) {
  WheatEar(p, {50, 26}, {35, 6});
  WheatEar(p, {50, 26}, {50, 3});
  WheatEar(p, {50, 26}, {65, 6});

  QPainterPath body;
  body.moveTo(39, 37);
  body.cubicTo(16, 44, 6, 70, 16, 90);
  body.quadTo(50, 99, 84, 90);
  body.cubicTo(94, 70, 84, 44, 61, 37);
  body.closeSubpath();
  Outlined(p, body);

  QPainterPath mouth;
  mouth.moveTo(40, 36);
  mouth.cubicTo(28, 30, 27, 21, 34, 19);
  mouth.quadTo(50, 24, 66, 19);
  mouth.cubicTo(73, 21, 72, 30, 60, 36);
  mouth.closeSubpath();
  Outlined(p, mouth, 4);

  // The cord round the neck, its loose end hanging.
  p.setPen(Ink(2));
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(35, 32, 30, 7), 3, 3);
  p.setPen(Ink(3));
  p.setBrush(Qt::NoBrush);
  QPainterPath cord;
  cord.moveTo(62, 38);
  cord.quadTo(70, 46, 66, 54);
  p.drawPath(cord);

  // Folds of the cloth and a patch.
  QPainterPath folds;
  folds.moveTo(30, 52);
  folds.quadTo(25, 68, 30, 84);
  folds.moveTo(72, 50);
  folds.quadTo(77, 62, 74, 74);
  p.drawPath(folds);
  // A stitched seam low across the sack.
  QPainterPath seam;
  seam.moveTo(24, 78);
  seam.quadTo(50, 86, 76, 78);
  p.setPen(Ink(2.5));
  p.drawPath(seam);
  for (int i = 1; i < 8; ++i) {
    const QPointF at = seam.pointAtPercent(i / 8.0);
    p.drawLine(at + QPointF(-1.5, -3), at + QPointF(1.5, 3));
  }
}

// One coin of a stack, seen from slightly above: a rim and a face.
void StackedCoin(QPainter& p, double cx, double cy, double rx, double ry, double thick) {
  QPainterPath side;
  side.moveTo(cx - rx, cy);
  side.lineTo(cx - rx, cy + thick);
  side.arcTo(QRectF(cx - rx, cy + thick - ry, 2 * rx, 2 * ry), 180, 180);
  side.lineTo(cx + rx, cy);
  side.closeSubpath();
  Outlined(p, side, 4);
  p.setPen(Ink(2));
  for (int i = 1; i < 8; ++i) {
    const double x = cx - rx + 2 * rx * i / 8.0;
    const double u = (x - cx) / rx;
    const double drop = ry * std::sqrt(std::max(0.0, 1 - u * u));
    p.drawLine(QPointF(x, cy + drop + 1.5), QPointF(x, cy + thick + drop - 1.5));
  }
  p.setPen(Ink(4));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(cx, cy), rx, ry);
  p.setPen(Ink(2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(cx, cy), rx * 0.72, ry * 0.66);
}

void Coins(QPainter& p) {
  for (int i = 0; i < 5; ++i) StackedCoin(p, 38, 82 - i * 11.0, 30, 9, 10);
  // A coin standing on its edge in front of the stack, its face stamped with a star.
  const QPointF c(74, 70);
  p.setPen(Ink(5));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 22, 22);
  p.setPen(Ink(2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 16, 16);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? 11 : 4.5;
    star << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(star);
}

void Armour(QPainter& p) {
  QPainterPath plate;
  plate.moveTo(36, 12);
  plate.lineTo(20, 17);
  plate.cubicTo(26, 26, 26, 38, 21, 46);
  plate.cubicTo(25, 58, 27, 66, 27, 74);
  plate.lineTo(73, 74);
  plate.cubicTo(73, 66, 75, 58, 79, 46);
  plate.cubicTo(74, 38, 74, 26, 80, 17);
  plate.lineTo(64, 12);
  plate.quadTo(50, 26, 36, 12);
  plate.closeSubpath();
  Outlined(p, plate);

  // The plate's ridge and the curve of the chest.
  p.setPen(Ink(3));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(50, 22), QPointF(50, 72));
  QPainterPath chest;
  chest.moveTo(28, 40);
  chest.quadTo(50, 52, 72, 40);
  p.drawPath(chest);

  // Skirt of lames below the waist.
  for (int i = 0; i < 2; ++i) {
    const double y = 75 + i * 9.0;
    const double inset = i * 3.0;
    QPainterPath lame;
    lame.moveTo(27 - 2 + inset, y);
    lame.lineTo(73 + 2 - inset, y);
    lame.lineTo(74 + 3 - inset, y + 8);
    lame.lineTo(26 - 3 + inset, y + 8);
    lame.closeSubpath();
    Outlined(p, lame, 4);
  }

  // Rounded shoulder guards, each of two plates.
  for (int side : {-1, 1}) {
    p.save();
    p.translate(50 + side * 31, 22);
    p.scale(side, 1);
    QPainterPath guard;
    guard.moveTo(-9, 3);
    guard.cubicTo(-9, -12, 14, -12, 16, 12);
    guard.lineTo(9, 16);
    guard.quadTo(4, 5, -9, 3);
    guard.closeSubpath();
    Solid(p, guard);
    p.setPen(Chalk(1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath lame;
    lame.moveTo(-5, -1);
    lame.quadTo(8, -6, 12, 8);
    p.drawPath(lame);
    p.restore();
  }

  // Rivets along the neck.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (double x : {38.0, 44.0, 56.0, 62.0}) {
    const double y = 19 + 0.11 * (x - 50) * (x - 50) / 4.0;
    p.drawEllipse(QPointF(x, y), 1.8, 1.8);
  }
  p.drawRect(QRectF(26, 66, 48, 6));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(46, 67, 8, 4));
}

void Warrior(QPainter& p) {
  // Sword raised in the right hand.
  QPainterPath blade;
  blade.moveTo(24, 30);
  blade.lineTo(10, 6);
  blade.lineTo(9, 1);
  blade.lineTo(13, 4);
  blade.lineTo(28, 28);
  blade.closeSubpath();
  Outlined(p, blade, 3);
  p.setPen(Ink(5));
  p.drawLine(QPointF(18, 34), QPointF(32, 25));  // cross-guard
  p.setPen(Ink(6));
  p.drawLine(QPointF(26, 31), QPointF(30, 38));  // grip

  QPainterPath body;
  // Helmet with a crest.
  body.addEllipse(QPointF(48, 17), 9, 9);
  body.moveTo(38, 18);
  body.lineTo(58, 18);
  body.lineTo(57, 24);
  body.lineTo(39, 24);
  body.closeSubpath();
  body.moveTo(44, 8);
  body.quadTo(50, -1, 60, 6);
  body.quadTo(52, 6, 50, 11);
  body.closeSubpath();
  // Torso and tunic.
  body.moveTo(36, 30);
  body.lineTo(60, 30);
  body.lineTo(58, 60);
  body.lineTo(63, 72);
  body.lineTo(33, 72);
  body.lineTo(38, 60);
  body.closeSubpath();
  Solid(p, body);
  // Arm up to the sword's grip, legs.
  p.setPen(Ink(8));
  p.drawLine(QPointF(38, 33), QPointF(29, 34));
  p.drawLine(QPointF(42, 70), QPointF(39, 92));
  p.drawLine(QPointF(54, 70), QPointF(58, 92));
  p.setPen(Ink(6));
  p.drawLine(QPointF(35, 94), QPointF(42, 94));
  p.drawLine(QPointF(56, 94), QPointF(63, 94));
  // A white stripe across the neck keeps the helmet apart from the torso.
  p.setPen(Chalk(2));
  p.drawLine(QPointF(40, 26), QPointF(56, 26));

  // Shield on the left arm, in front of the body.
  QPainterPath shield;
  shield.moveTo(50, 36);
  shield.quadTo(65, 32, 82, 36);
  shield.cubicTo(83, 58, 76, 70, 66, 80);
  shield.cubicTo(56, 70, 49, 58, 50, 36);
  shield.closeSubpath();
  Outlined(p, shield, 5);
  p.setPen(Ink(5));
  p.drawLine(QPointF(66, 38), QPointF(66, 74));
  p.drawLine(QPointF(52, 50), QPointF(80, 50));
}

void Farmer(QPainter& p) {
  // Pitchfork: a long handle and three tines.
  p.setPen(Ink(5));
  p.drawLine(QPointF(74, 98), QPointF(74, 26));
  QPainterPath fork;
  fork.moveTo(64, 4);
  fork.lineTo(64, 20);
  fork.quadTo(64, 27, 74, 27);
  fork.quadTo(84, 27, 84, 20);
  fork.lineTo(84, 4);
  fork.moveTo(74, 27);
  fork.lineTo(74, 4);
  p.setPen(Ink(4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(fork);

  QPainterPath body;
  // Wide-brimmed hat and head.
  body.addEllipse(QPointF(44, 17), 18, 4.5);
  body.moveTo(35, 16);
  body.cubicTo(35, 2, 53, 2, 53, 16);
  body.closeSubpath();
  body.addEllipse(QPointF(44, 24), 7.5, 8);
  // Smock and trousers.
  body.moveTo(32, 34);
  body.lineTo(56, 34);
  body.lineTo(60, 64);
  body.lineTo(28, 64);
  body.closeSubpath();
  body.moveTo(31, 62);
  body.lineTo(57, 62);
  body.lineTo(56, 93);
  body.lineTo(48, 93);
  body.lineTo(44, 70);
  body.lineTo(40, 93);
  body.lineTo(32, 93);
  body.closeSubpath();
  Solid(p, body);
  // Boots, and the arm reaching to the handle.
  p.setPen(Ink(6));
  p.drawLine(QPointF(30, 95), QPointF(40, 95));
  p.drawLine(QPointF(48, 95), QPointF(58, 95));
  p.setPen(Ink(7));
  p.drawLine(QPointF(54, 38), QPointF(72, 48));
  p.drawLine(QPointF(34, 38), QPointF(28, 56));
  p.setPen(Ink(5));
  p.drawLine(QPointF(28, 56), QPointF(40, 58));
  // The belt, white on the dark smock.
  p.setPen(Chalk(2.5));
  p.drawLine(QPointF(30, 57), QPointF(58, 57));
  p.drawLine(QPointF(38, 34), QPointF(38, 56));
  // Hatband.
  p.drawLine(QPointF(36, 13), QPointF(52, 13));
}

}  // namespace

void DrawResourceIcon(QPainter& p, ResourceIcon icon, const QRectF& box) {
  const double scale = std::min(box.width(), box.height()) / kGrid;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.center());
  p.scale(scale, scale);
  p.translate(-kGrid / 2, -kGrid / 2);
  switch (icon) {
    case ResourceIcon::GrainSack: GrainSack(p); break;
    case ResourceIcon::Coins: Coins(p); break;
    case ResourceIcon::Armour: Armour(p); break;
    case ResourceIcon::Warrior: Warrior(p); break;
    case ResourceIcon::Farmer: Farmer(p); break;
  }
  p.restore();
}

}  // namespace qm::art
