// The four season scenes, each with its name across the top. The report box
// covers their lower part, so the scenery lives mostly above it.
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "qt/art/drawing.h"
#include "qt/art/painted.h"

namespace qm::art {

namespace {

// All scenes are drawn in these 450 x 297 units.
constexpr double kW = 450, kH = 297;

void Name(QPainter& p, const char* name) {
  // The title box runs from x 60 to 390, centred on the 450-unit width.
  BlackletterTitle(p, QString::fromLatin1(name), QRectF(60, 6, kW - 120, 58), QColor(255, 255, 255));
}

void Sky(QPainter& p, QColor top, QColor bottom) {
  // One vertical gradient from top at y 0 to bottom at y 297 covers the scene.
  QLinearGradient g(0, 0, 0, kH);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, kW, kH), g);
}

// A trunk from (x, ground) up to height h, with a few boughs.
void Tree(QPainter& p, double x, double ground, double h, double w, const QColor& bark,
          double reach = 0.32) {
  // The trunk tapers from half-width w at the ground to 0.2 w at the top.
  QPainterPath trunk;
  trunk.moveTo(x - w, ground);
  trunk.cubicTo(x - w * 0.6, ground - h * 0.5, x - w * 0.4, ground - h * 0.8, x - w * 0.2, ground - h);
  trunk.lineTo(x + w * 0.2, ground - h);
  trunk.cubicTo(x + w * 0.4, ground - h * 0.8, x + w * 0.6, ground - h * 0.5, x + w, ground);
  trunk.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(bark);
  p.drawPath(trunk);
  // Boughs start at 0.45, 0.59, 0.73 and 0.87 of h, left and right in turn; with h 110 and reach
  // 0.32 each ends 35.2 across and 21.1 up. The bark pen stays set afterwards.
  p.setPen(QPen(bark, w * 0.5, Qt::SolidLine, Qt::RoundCap));
  for (int b = 0; b < 4; ++b) {
    const double y = ground - h * (0.45 + b * 0.14);
    const double dir = (b % 2 == 0) ? -1 : 1;
    p.drawLine(QPointF(x, y), QPointF(x + dir * h * reach, y - h * reach * 0.6));
  }
}

void Blossoms(QPainter& p, QPointF c, double r, unsigned salt) {
  p.setPen(Qt::NoPen);
  for (unsigned i = 0; i < 260; ++i) {
    // Separate salts keep angle, distance and colour apart for one i; the square root pushes
    // distance fractions outward so dots do not crowd the centre.
    const double a = Scatter(i, salt) * 2 * std::numbers::pi;
    const double d = std::sqrt(Scatter(i, salt + 1)) * r;
    const QPointF at(c.x() + std::cos(a) * d * 1.3, c.y() + std::sin(a) * d * 0.8);
    const bool white = Scatter(i, salt + 2) < 0.35;
    p.setBrush(white ? QColor(255, 250, 252, 210) : QColor(244, 160, 196, 200));
    p.drawEllipse(at, 2.6, 2.6);
  }
}

void Flower(QPainter& p, QPointF c, double r) {
  // Five petals of radius 0.8 r sit r from c under a 0.6 r centre; the pen is left to the caller.
  p.setBrush(QColor(255, 214, 30));
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * std::numbers::pi / 5;
    p.drawEllipse(QPointF(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r), r * 0.8, r * 0.8);
  }
  p.setBrush(QColor(200, 120, 0));
  p.drawEllipse(c, r * 0.6, r * 0.6);
}

void Leaf(QPainter& p, QPointF c, double len, double angle, const QColor& color) {
  // Drawn along x from -len/2 to len/2 and then turned about c; controls at 0.35 len make it 0.175
  // len wide each side.
  QPainterPath leaf(QPointF(-len / 2, 0));
  leaf.quadTo(0, -len * 0.35, len / 2, 0);
  leaf.quadTo(0, len * 0.35, -len / 2, 0);
  p.save();
  p.translate(c);
  p.rotate(angle);
  p.setPen(QPen(color.darker(140), 0.6));
  p.setBrush(color);
  p.drawPath(leaf);
  p.drawLine(QPointF(-len / 2, 0), QPointF(len / 2, 0));
  p.restore();
}

}  // namespace

QImage PaintSpring(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    Sky(p, QColor(120, 180, 240), QColor(210, 236, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 100));
    // Hill tops reach y 130 and 145; the meadow from y 160 hides the rest.
    p.drawEllipse(QPointF(120, 190), 260, 60);
    p.drawEllipse(QPointF(380, 195), 200, 50);
    // Meadow and flowers.
    QLinearGradient meadow(0, 150, 0, kH);
    meadow.setColorAt(0, QColor(96, 170, 70));
    meadow.setColorAt(1, QColor(50, 120, 40));
    p.fillRect(QRectF(0, 160, kW, kH - 160), meadow);
    const double xs[] = {70, 190, 300, 405};
    for (int i = 0; i < 4; ++i) Tree(p, xs[i], 175, 110 + i % 2 * 15, 6, QColor(90, 60, 45));
    // Blossom clouds are centred over the trunks at y 85, or 90 for odd ones, with salts 30, 33,
    // 36 and 39.
    for (int i = 0; i < 4; ++i) Blossoms(p, QPointF(xs[i], 85 + i % 2 * 5), 48, 30u + 3u * static_cast<unsigned>(i));
    // Cleared because Tree leaves its bark pen set and Flower sets none.
    p.setPen(Qt::NoPen);
    for (unsigned i = 0; i < 420; ++i) {
      const double y = 165 + Scatter(i, 41) * (kH - 165);
      // Flowers grow towards the viewer: radius 1.2 at y 165, 1.2 + 132/60 = 3.4 at y 297.
      Flower(p, QPointF(Scatter(i, 42) * kW, y), 1.2 + (y - 165) / 60);
    }
    Name(p, "Spring");
  });
}

QImage PaintSummer(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    Sky(p, QColor(18, 44, 20), QColor(8, 26, 12));
    // Sun breaking through the canopy.
    QRadialGradient sun(QPointF(330, 40), 140);
    sun.setColorAt(0, QColor(255, 250, 200, 255));
    sun.setColorAt(0.25, QColor(255, 230, 120, 180));
    sun.setColorAt(1, QColor(255, 230, 120, 0));
    p.fillRect(QRectF(0, 0, kW, kH), sun);
    p.setPen(Qt::NoPen);
    for (unsigned i = 0; i < 900; ++i) {
      const QPointF at(Scatter(i, 51) * kW, Scatter(i, 52) * kH);
      const double distSun = std::hypot(at.x() - 330, at.y() - 40);
      if (distSun < 40 + Scatter(i, 53) * 30) continue;  // the gap the light comes through
      // Green grows from 50 with Scatter, and blue follows at 25 + g/5, so g 100 gives (20, 100,
      // 45).
      const int g = 50 + static_cast<int>(Scatter(i, 54) * 90);
      Leaf(p, at, 10 + Scatter(i, 55) * 14, Scatter(i, 56) * 360, QColor(20, g, 25 + g / 5));
    }
    // Beams.
    for (int b = 0; b < 6; ++b) {
      QPolygonF beam;
      // Beam bottoms sit at x 190, 232, and so on up to 400, each 28 wide, fading from alpha 110
      // at the sun to clear.
      const double spread = -140 + b * 42;
      beam << QPointF(330, 40) << QPointF(330 + spread - 14, kH) << QPointF(330 + spread + 14, kH);
      QLinearGradient g(330, 40, 330 + spread, kH);
      g.setColorAt(0, QColor(255, 240, 160, 110));
      g.setColorAt(1, QColor(255, 240, 160, 0));
      p.setBrush(g);
      p.drawPolygon(beam);
    }
    // Dappled light.
    for (unsigned i = 0; i < 70; ++i) {
      p.setBrush(QColor(255, 245, 170, 60));
      p.drawEllipse(QPointF(Scatter(i, 57) * kW, 100 + Scatter(i, 58) * 190), 4 + Scatter(i, 59) * 6,
                    2 + Scatter(i, 60) * 3);
    }
    Name(p, "Summer");
  });
}

QImage PaintAutumn(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    Sky(p, QColor(110, 70, 36), QColor(70, 42, 22));
    static const QColor kLeaves[] = {QColor(200, 40, 24),  QColor(232, 110, 20), QColor(244, 190, 40),
                                     QColor(170, 60, 20),  QColor(220, 160, 30), QColor(150, 90, 40),
                                     QColor(236, 70, 30)};
    for (unsigned i = 0; i < 1500; ++i) {
      // Scatter times seven picks one of the seven kLeaves.
      const QColor c = kLeaves[static_cast<size_t>(Scatter(i, 61) * 7)];
      Leaf(p, QPointF(Scatter(i, 62) * kW, Scatter(i, 63) * kH), 11 + Scatter(i, 64) * 10,
           Scatter(i, 65) * 360, c);
    }
    // A softer band for the name to stand on.
    QLinearGradient shade(0, 0, 0, 80);
    // Alpha 140 at the top fades to clear at y 80, under the whole 58-unit name box.
    shade.setColorAt(0, QColor(40, 20, 10, 140));
    shade.setColorAt(1, QColor(40, 20, 10, 0));
    p.fillRect(QRectF(0, 0, kW, 80), shade);
    Name(p, "Autumn");
  });
}

QImage PaintWinter(QSize px) {
  return Render(px, {kW, kH}, [](QPainter& p) {
    Sky(p, QColor(150, 168, 190), QColor(220, 228, 238));
    const double xs[] = {30, 95, 150, 230, 300, 350, 420};
    const double ws[] = {9, 6, 12, 7, 10, 5, 11};
    for (int i = 0; i < 7; ++i) {
      const QColor bark = QColor(40 + i * 6, 36 + i * 5, 36 + i * 5);
      // From ground 200 a 220-unit trunk passes the top edge; reach 0.1 gives boughs only 22
      // across and 13.2 up.
      Tree(p, xs[i], 200, 220, ws[i], bark, 0.1);
    }
    // Deep snow with drifts round the trunks.
    QPainterPath snow(QPointF(0, 170));
    // The snow's edge, sampled every 25 units, rises and falls 10 about y 168 and hides the
    // trunks' feet at 200.
    for (int x = 0; x <= 450; x += 25) snow.lineTo(x, 168 + 10 * std::sin(x * 0.05));
    snow.lineTo(kW, kH);
    snow.lineTo(0, kH);
    snow.closeSubpath();
    QLinearGradient g(0, 160, 0, kH);
    g.setColorAt(0, QColor(250, 252, 255));
    g.setColorAt(1, QColor(200, 214, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(snow);
    for (int i = 0; i < 7; ++i) {
      p.setBrush(QColor(246, 249, 255));
      // Each drift is 2.2 times its trunk's ground half-width across.
      p.drawEllipse(QPointF(xs[i], 172), ws[i] * 2.2, 8);
    }
    // Falling snow.
    for (unsigned i = 0; i < 260; ++i) {
      p.setBrush(QColor(255, 255, 255, 210));
      const double r = 0.8 + Scatter(i, 71) * 1.6;
      p.drawEllipse(QPointF(Scatter(i, 72) * kW, Scatter(i, 73) * kH), r, r);
    }
    Name(p, "Winter");
  });
}

}  // namespace qm::art
