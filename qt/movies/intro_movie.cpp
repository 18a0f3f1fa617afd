// The intro: the game's title over a night sky while a hand of the six
// elements fans out; it waits for the player's click.
#include <QPainterPath>

#include <array>
#include <cmath>

#include "qt/art/card_face.h"
#include "qt/art/type_faces.h"
#include "qt/movies/movie_table.h"

namespace qm::movies {

namespace {

constexpr double kW = 800, kH = 567;  // design pixels; the menu shows the upper 513

double Ease(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 1 - std::pow(1 - x, 3);
}

// A fixed scatter of stars, twinkling.
void Stars(QPainter& p, double seconds) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 140; ++i) {
    const unsigned h = static_cast<unsigned>(i) * 2654435761u;
    const double x = (h % 7919) / 7919.0 * kW;
    const double y = ((h >> 13) % 4099) / 4099.0 * kH * 0.8;
    const double phase = (h % 628) / 100.0;
    const double glow = 0.55 + 0.45 * std::sin(seconds * 2.2 + phase);
    const double size = 0.6 + (h % 3) * 0.45;
    p.setBrush(QColor(255, 250, 230, static_cast<int>(90 + 150 * glow)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
}

// One card of each element at its highest points, for the fan.
constexpr std::array<int, 6> kFanCards{8, 11, 20, 31, 37, 41};

void Fan(QPainter& p, double seconds) {
  const double spread = Ease(seconds / 2.2);
  const double rise = Ease(seconds / 1.4);
  const QPointF pivot(kW / 2, 560 - 90 * rise);
  for (size_t i = 0; i < kFanCards.size(); ++i) {
    const double k = (static_cast<double>(i) - 2.5) / 2.5;  // -1 .. 1
    const double sway = 1.5 * std::sin(seconds * 1.3 + static_cast<double>(i));
    p.save();
    p.translate(pivot);
    p.rotate(k * 52 * spread + sway * spread);
    const QRectF card(-44, -190, 88, 141);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(card.translated(4, 5), 7, 7);
    art::PaintCardFace(p, card, kFanCards[i]);
    p.restore();
  }
}

void Title(QPainter& p, double seconds) {
  const double in = Ease(seconds / 1.6);
  QPainterPath title;
  const QFont font = art::SerifFont(92);
  title.addText(0, 0, font, QStringLiteral("Quillmere"));
  const QRectF b = title.boundingRect();
  p.save();
  p.translate(kW / 2 - b.center().x(), 150 - 30 * (1 - in));
  p.setOpacity(in);
  p.setPen(QPen(QColor(40, 20, 0, 180), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(title);
  QLinearGradient gold(0, b.top(), 0, b.bottom());
  gold.setColorAt(0, QColor(255, 240, 170));
  gold.setColorAt(0.5, QColor(230, 180, 60));
  gold.setColorAt(1, QColor(160, 100, 20));
  p.setPen(QPen(QColor(90, 50, 0), 1.5));
  p.setBrush(gold);
  p.drawPath(title);
  // A glint crossing the letters.
  const double glint = std::fmod(seconds, 5.0) / 5.0;
  QLinearGradient shine(b.left() + b.width() * (glint * 1.6 - 0.3), 0,
                        b.left() + b.width() * (glint * 1.6 - 0.1), 0);
  shine.setColorAt(0, QColor(255, 255, 255, 0));
  shine.setColorAt(0.5, QColor(255, 255, 255, 150));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawPath(title);
  p.restore();

  p.setOpacity(Ease((seconds - 1.2) / 1.2));
  p.setPen(QColor(220, 226, 255));
  p.setFont(art::SerifFont(19, false));
  p.drawText(QRectF(0, 168, kW, 30), Qt::AlignCenter,
             QStringLiteral("Six elements \u00B7 Four seasons \u00B7 Two kingdoms"));
  p.setOpacity(1);
}

void Prompt(QPainter& p, double seconds) {
  if (seconds < 2.5) return;
  const double pulse = 0.55 + 0.45 * std::sin((seconds - 2.5) * 3.5);
  p.setOpacity(Ease((seconds - 2.5) / 0.8) * pulse);
  p.setPen(QColor(255, 236, 180));
  p.setFont(art::SansFont(20, true));
  p.drawText(QRectF(0, 212, kW, 30), Qt::AlignCenter, QStringLiteral("Click to begin"));
  p.setOpacity(1);
}

}  // namespace

void PaintIntro(QPainter& p, const QRectF& r, const MovieTime& t) {
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / kW, r.height() / kH);
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(8, 10, 34));
  sky.setColorAt(0.6, QColor(36, 24, 70));
  sky.setColorAt(1, QColor(70, 40, 60));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  QRadialGradient moon(QPointF(kW / 2, 300), 330);
  moon.setColorAt(0, QColor(255, 210, 140, 70));
  moon.setColorAt(1, QColor(255, 210, 140, 0));
  p.fillRect(QRectF(0, 0, kW, kH), moon);
  const double s = t.Seconds();
  Stars(p, s);
  Fan(p, s);
  Title(p, s);
  Prompt(p, s);
  p.restore();
}

}  // namespace qm::movies
