// The march movie: a small army under its banner; the March button below
// sends it off. It plays 49 x 57 pixels beside a figure frame that reaches
// over its lowest 9, so it draws nothing there.
#include <cmath>

#include "qt/art/type_faces.h"
#include "qt/movies/movie_kit.h"
#include "qt/movies/movie_table.h"

namespace qm::movies {

namespace {

constexpr double kW = 49, kH = 57;  // design pixels
constexpr double kButtonTop = 31, kButtonBottom = 47;  // the March button
constexpr double kMarchSeconds = 3.0;  // sent off, the army marches this long
constexpr double kRestRight = 43;      // the army at rest lies left of this

void Soldier(QPainter& p, double x, double ground, double step) {
  const double lift = std::abs(std::sin(step)) * 1.2;
  p.setPen(QPen(QColor(60, 40, 20), 0.9));
  p.drawLine(QPointF(x + 3.2, ground - 17 - lift), QPointF(x + 3.2, ground - 3 - lift));  // spear
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 210));
  QPolygonF tip;
  tip << QPointF(x + 3.2, ground - 20 - lift) << QPointF(x + 4.3, ground - 17 - lift)
      << QPointF(x + 2.1, ground - 17 - lift);
  p.drawPolygon(tip);
  p.setBrush(QColor(150, 30, 30));
  p.drawRoundedRect(QRectF(x - 2.5, ground - 11 - lift, 5, 7), 1.5, 1.5);  // tunic
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QPointF(x, ground - 13 - lift), 1.9, 1.9);  // head
  p.setBrush(QColor(120, 120, 130));
  p.drawChord(QRectF(x - 2.2, ground - 15.6 - lift, 4.4, 4), 0, 180 * 16);  // helmet
  p.setPen(QPen(QColor(50, 30, 20), 1.1));
  const double swing = std::sin(step) * 1.6;
  p.drawLine(QPointF(x - 1, ground - 4 - lift), QPointF(x - 1 - swing, ground));
  p.drawLine(QPointF(x + 1, ground - 4 - lift), QPointF(x + 1 + swing, ground));
}

}  // namespace

const char* ClickMarch(const MovieTime&, QPointF pos) {
  const double y = pos.y() * kH;
  return y >= kButtonTop && y <= kButtonBottom ? "march" : nullptr;
}

std::span<const QRectF> MarchChanges(const MovieTime& t) {
  // At rest the army marks time above the button, clear of the name beside
  // it; sent off, it crosses the whole picture and the button darkens until
  // it is back.
  static constexpr QRectF kArmyAtRest[] = {{0, 0, kRestRight / kW, (kButtonTop + 0.5) / kH}};
  const double since = t.SinceAct(), frame = 1.0 / kFramesPerSecond;
  if (since >= 0 && since <= kMarchSeconds + 2 * frame) return {};
  return kArmyAtRest;
}

void PaintMarch(QPainter& p, const QRectF& r, const MovieTime& t) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
  p.setClipRect(QRectF(0, 0, kW, kButtonBottom), Qt::IntersectClip);
  QLinearGradient sky(0, 0, 0, kButtonTop);
  sky.setColorAt(0, QColor(40, 60, 110));
  sky.setColorAt(1, QColor(110, 140, 90));
  p.fillRect(QRectF(0, 0, kW, kButtonTop), sky);
  p.fillRect(QRectF(0, kButtonTop - 4, kW, 4), QColor(90, 120, 50));

  // Sent off: the army marches across and round again; else it marks time.
  const double since = t.SinceAct();
  const bool marching = since >= 0 && since < kMarchSeconds;
  const double s = t.Seconds();
  const double shift = marching ? std::fmod(since * 22, kW + 20) : 0;
  const double step = s * (marching ? 9 : 4);
  for (int i = 0; i < 3; ++i) {
    double x = 11 + i * 12 + shift;
    if (x > kW + 6) x -= kW + 20;
    Soldier(p, x, kButtonTop - 2, step + i * 1.3);
  }
  // The banner flies over the first soldier.
  const double bx = (11 + shift > kW + 6) ? 11 + shift - kW - 20 : 11 + shift;
  p.setPen(QPen(QColor(80, 60, 30), 0.9));
  p.drawLine(QPointF(bx - 4, kButtonTop - 2), QPointF(bx - 4, 5));
  QPolygonF flag;
  const double wave = std::sin(s * 6) * 1.2;
  flag << QPointF(bx - 4, 5) << QPointF(bx + 6, 6.5 + wave) << QPointF(bx - 4, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 60));
  p.drawPolygon(flag);

  // The March button; it changes only as the march begins and ends.
  const QRectF button(1.5, kButtonTop + 1.5, kW - 3, kButtonBottom - kButtonTop - 2);
  // Its rim's half width: the part of it the army's frames leave alone.
  if (!kit::Exposed(p, button.adjusted(-0.4, -0.4, 0.4, 0.4))) return p.restore();
  QLinearGradient face(0, button.top(), 0, button.bottom());
  face.setColorAt(0, marching ? QColor(120, 30, 20) : QColor(200, 60, 40));
  face.setColorAt(1, marching ? QColor(80, 20, 10) : QColor(130, 30, 20));
  p.setPen(QPen(QColor(60, 10, 5), 0.8));
  p.setBrush(face);
  p.drawRoundedRect(button, 3, 3);
  p.setPen(QColor(255, 235, 200));
  p.setFont(art::ControlFont(kit::CaptionUnits(r, t, {kW, kH}), true));
  p.drawText(button, Qt::AlignCenter, QStringLiteral("MARCH"));
  p.restore();
}

}  // namespace qm::movies
