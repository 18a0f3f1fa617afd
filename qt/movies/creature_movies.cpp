// Creatures: mice in the granary, the golem rising from the ground, the iron
// knight marching in, and the branch soldier striding over the board.
#include <cmath>
#include <numbers>

#include "qt/movies/movie_kit.h"

namespace qm::movies {

namespace {

using namespace kit;

// The movie's own units, across and down: the floor below spans 3 to 90 across and 5 to 41 down
// within them, and the mice run between 26 and 75 across.
constexpr QSizeF kMiceSize{93, 53};

// A mouse facing right (dir 1) or left (-1), its feet on `foot`.
void Mouse(QPainter& p, QPointF foot, int dir, double step, bool grain) {
  // Saved and restored, so the translate and mirror below stay within this one mouse.
  p.save();
  p.translate(foot);
  // A dir of -1 mirrors the whole drawing, so one set of coordinates serves both ways.
  p.scale(dir, 1);
  // The body rises by 0 to 0.8 units, twice in each turn of the sine, as the feet swap.
  const double bob = std::abs(std::sin(step)) * 0.8;
  p.setPen(QPen(QColor(90, 80, 80), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath tail(QPointF(-7, -3 - bob));
  // The tail's tip sways at 0.7 times the gait, so it never keeps step with the legs.
  tail.cubicTo(-12, -2, -13, -7 + std::sin(step * 0.7) * 2, -17, -5);
  p.drawPath(tail);
  // The back foot moves by minus the sine and the front by plus it, so the two legs swing opposite
  // ways.
  p.drawLine(QPointF(-4, -1 - bob), QPointF(-4 - std::sin(step) * 2, 0));
  p.drawLine(QPointF(3, -1 - bob), QPointF(3 + std::sin(step) * 2, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 132, 130));
  p.drawEllipse(QPointF(-1, -4 - bob), 7, 3.8);
  p.drawEllipse(QPointF(6, -4.6 - bob), 3.6, 2.6);
  p.setBrush(QColor(230, 170, 170));
  p.drawEllipse(QPointF(4.6, -7.4 - bob), 1.7, 1.7);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(7.2, -5.2 - bob), 0.7, 0.7);
  p.setBrush(QColor(230, 150, 150));
  p.drawEllipse(QPointF(9.4, -4.4 - bob), 0.8, 0.8);
  // The grain is held at the snout, which lies at x 9.4 in the mouse's own units.
  if (grain) {
    p.setBrush(QColor(236, 200, 90));
    p.drawEllipse(QPointF(9.6, -3 - bob), 1.8, 1.2);
  }
  p.restore();
}

// A boulder of the golem, lit from the upper left.
void Stone(QPainter& p, const QRectF& box, double round) {
  // The light's centre lies 30% across and 25% down the box, and its radius is the box's width;
  // for the 52-unit body at (-26, -82) that is (-10.4, -69).
  QRadialGradient g(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.25), box.width());
  g.setColorAt(0, QColor(170, 160, 140));
  g.setColorAt(1, QColor(96, 88, 78));
  p.setPen(QPen(QColor(54, 48, 42), 1));
  p.setBrush(g);
  p.drawRoundedRect(box, round, round);
}

}  // namespace

// The Canvas lives only within the inner block, so ClickHint is called once it is gone.
void PaintMice(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kMiceSize);
    const double s = t.Seconds();
    // A patch of the granary's floor, so that the mice show against the sky.
    const QRectF floor(3, 5, kMiceSize.width() - 6, 36);
    QLinearGradient wood(0, floor.top(), 0, floor.bottom());
    wood.setColorAt(0, QColor(150, 108, 64, 235));
    wood.setColorAt(1, QColor(112, 78, 44, 235));
    p.setPen(QPen(QColor(70, 46, 24), 0.8));
    p.setBrush(wood);
    p.drawRoundedRect(floor, 5, 5);
    p.setPen(QPen(QColor(80, 54, 30, 160), 0.6));
    // Plank lines fall every 7 units from 12 while above 39: at 12, 19, 26 and 33.
    for (double y = floor.top() + 7; y < floor.bottom() - 2; y += 7) p.drawLine(QPointF(floor.left() + 2, y), QPointF(floor.right() - 2, y));
    // The spilt heap of grain they raid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 186, 76));
    p.drawEllipse(QPointF(15, 34), 11, 5);
    p.setBrush(QColor(244, 214, 116));
    // Eight grains, 2.2 apart from x 8, their heights cycling through 31, 32 and 33.
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(8 + i * 2.2, 31 + (i % 3)), 1.3, 0.9);
    for (int m = 0; m < 3; ++m) {
      // Back and forth between the heap and the far side.
      const double period = 2.2 + m * 0.5;
      // Each mouse has its own period (2.2, 2.7 and 3.2 s) and starts a third of a turn after the
      // one before; for m = 1 at s = 1.35 the phase is 0.83.
      const double phase = std::fmod(s / period + m * 0.33, 1.0);
      const bool out = phase < 0.5;
      // The first half of a turn carries k from 0 to 1 and the second half back to 0; at phase
      // 0.83, k is 0.34 and the mouse is heading home.
      const double k = out ? phase * 2 : 2 - phase * 2;
      const double x = 26 + (kMiceSize.width() - 44) * Smooth(k);
      p.save();
      // Lanes lie at 37, 28 and 19 down, the nearer mice lower.
      p.translate(x, 37 - m * 9);
      p.scale(1.3, 1.3);
      // Going out it faces right with empty jaws; coming back it faces left carrying grain.
      Mouse(p, QPointF(0, 0), out ? 1 : -1, s * 18 + m, !out);
      p.restore();
    }
  }
  ClickHint(p, r, t);
}

void PaintGolem(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    // The golem stands at a fixed offset from IslandFocus, so it follows wherever that puts the
    // island.
    const QPointF foot = IslandFocus(t, kKingdomSize) + QPointF(108, 58);
    const double rise = EaseOut(s / 1.8);
    // The idle bob starts only once the rise reaches 1, so the climb itself moves in one line.
    const double bob = rise >= 1 ? std::sin(s * 2) * 1.2 : 0;
    // It climbs out of the ground: nothing shows below the ground line.
    p.save();
    // Everything below the ground line is clipped away, across the canvas's whole width.
    p.setClipRect(QRectF(0, 0, kKingdomSize.width(), foot.y()));
    // At rise 0 the figure sits 96 units down, so only the top 2 units of its head, which reaches
    // 98 up, show above ground.
    p.translate(foot.x(), foot.y() + (1 - rise) * 96 + bob);
    const double swing = std::sin(s * 1.5) * 4;
    Stone(p, QRectF(-20, -34, 15, 34), 5);  // legs
    Stone(p, QRectF(5, -34, 15, 34), 5);
    // The arms shift by at most 1.2 units, in opposite directions.
    Stone(p, QRectF(-36 + swing * 0.3, -76, 14, 42), 6);  // arms
    Stone(p, QRectF(22 - swing * 0.3, -76, 14, 42), 6);
    Stone(p, QRectF(-26, -82, 52, 52), 12);  // body
    Stone(p, QRectF(-12, -98, 24, 20), 7);   // head
    // Cracks glowing with the spell that binds it.
    const double glow = 0.6 + 0.4 * std::sin(s * 3);
    p.setPen(QPen(QColor(255, 170, 60, static_cast<int>(200 * glow)), 1.2));
    p.drawLine(QPointF(-10, -70), QPointF(-2, -56));
    p.drawLine(QPointF(-2, -56), QPointF(8, -48));
    p.drawLine(QPointF(12, -74), QPointF(6, -62));
    p.setPen(Qt::NoPen);
    for (double ex : {-5.0, 5.0}) {
      QRadialGradient eye(QPointF(ex, -89), 4);
      eye.setColorAt(0, QColor(255, 240, 160));
      eye.setColorAt(1, QColor(255, 140, 30, 0));
      p.setBrush(eye);
      p.drawEllipse(QPointF(ex, -89), 4, 4);
    }
    p.restore();
    // Earth thrown aside as it climbs out.
    if (s < 2.4) {
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<uint32_t>(i);
        // Each clod's life repeats 1.5 times a second, offset by its own value from Unit; its
        // alpha fades from 220 to 0 over that life.
        const double life = std::fmod(s * 1.5 + Unit(k, 101), 1.0);
        const double dir = Unit(k, 102) < 0.5 ? -1 : 1;
        p.setBrush(QColor(120, 90, 60, static_cast<int>(220 * (1 - life))));
        // Height is -20·life + 22·life²: it climbs about 4.5 units by life 0.45 and lands 2 below
        // the foot at life 1.
        p.drawEllipse(foot + QPointF(dir * (10 + life * 30), -life * 20 + life * life * 22), 2, 2);
      }
    }
  }
  ClickHint(p, r, t);
}

void PaintIronKnight(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kKingdomSize);
    const double s = t.Seconds();
    // The post lies 110 units left of IslandFocus.
    const QPointF stand = IslandFocus(t, kKingdomSize) + QPointF(-110, 58);
    // It marches in from the left and halts at its post.
    const double march = EaseOut(s / 1.8);
    // From x = -30 at the start to the post once march reaches 1.
    const double x = -30 + (stand.x() + 30) * march;
    // Once it halts the step is fixed at 0, so l is 0 and the legs stand together.
    const double step = march < 1 ? s * 9 : 0;
    p.save();
    p.translate(x, stand.y());
    const QColor steel(176, 184, 196), dark(96, 104, 118), edge(40, 44, 52);
    // Each plate is shaded dark at both side edges and lightest 40% across, a curved look for any
    // box.
    auto plate = [&](const QRectF& box, double round) {
      QLinearGradient g(box.left(), 0, box.right(), 0);
      g.setColorAt(0, dark);
      g.setColorAt(0.4, steel);
      g.setColorAt(1, dark);
      p.setPen(QPen(edge, 0.9));
      p.setBrush(g);
      p.drawRoundedRect(box, round, round);
    };
    const double l = std::sin(step) * 5;
    plate(QRectF(-11 + l, -34, 9, 34), 3);  // legs
    plate(QRectF(2 - l, -34, 9, 34), 3);
    plate(QRectF(-15, -70, 30, 38), 6);     // cuirass
    plate(QRectF(-10, -90, 20, 22), 8);     // helm
    p.setPen(QPen(QColor(20, 20, 26), 1.6));
    p.drawLine(QPointF(-6, -81), QPointF(6, -81));  // visor slit
    // Plume.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 30, 40));
    QPainterPath plume(QPointF(0, -90));
    plume.cubicTo(-4, -104, -18, -100, -22, -92 + std::sin(s * 4) * 2);
    plume.cubicTo(-12, -96, -6, -94, 0, -90);
    p.drawPath(plume);
    // Sword raised in the right hand, shield on the left arm.
    p.setPen(QPen(QColor(220, 226, 236), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, -60), QPointF(26, -104));
    p.setPen(QPen(QColor(120, 90, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, -62), QPointF(22, -60));
    plate(QRectF(-26, -68, 18, 26), 4);
    p.setPen(QPen(QColor(200, 160, 40), 2.4));
    p.drawLine(QPointF(-17, -64), QPointF(-17, -46));
    p.drawLine(QPointF(-23, -58), QPointF(-11, -58));
    // A glint runs down the armour once it stands.
    if (march >= 1) {
      // k repeats every 2 s, taking the 12-unit band from 100 units up down to 40 below the feet.
      const double k = std::fmod(s, 2.0) / 2.0;
      QLinearGradient glint(0, -100 + k * 140, 0, -88 + k * 140);
      glint.setColorAt(0, QColor(255, 255, 255, 0));
      glint.setColorAt(0.5, QColor(255, 255, 255, 150));
      glint.setColorAt(1, QColor(255, 255, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glint);
      p.drawRect(QRectF(-16, -100 + k * 140, 32, 12));
    }
    p.restore();
  }
  ClickHint(p, r, t);
}

void PaintBranchSoldier(QPainter& p, const QRectF& r, const MovieTime& t) {
  {
    Canvas c(p, r, kBoardSize);
    const double s = t.Seconds();
    // It strides in from the left to the middle of the board.
    const double walk = EaseOut(s / 2.6);
    // From 60 units left of the board to its middle once walk reaches 1.
    const double x = -60 + (kBoardSize.width() / 2 + 60) * walk;
    const double step = walk < 1 ? s * 4 : 0;
    const double ground = 330;
    p.save();
    p.translate(x, ground);
    const double sway = std::sin(s * 1.2) * 3;
    const QColor bark(104, 74, 46), barkDark(66, 46, 28);
    // Root legs.
    for (int side : {-1, 1}) {
      // The sign of side makes the two feet shift in opposite directions, 10 units at most.
      const double lift = side * std::sin(step) * 10;
      QPainterPath leg(QPointF(side * 12, -110));
      leg.cubicTo(side * 18, -70, side * 20 + lift, -30, side * 26 + lift, 0);
      // Each leg is stroked twice, 16 wide in the dark colour, then 11 wide in bark, leaving a
      // 2.5-unit dark rim on each side.
      p.setPen(QPen(barkDark, 16, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(leg);
      p.setPen(QPen(bark, 11, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(leg);
      p.setPen(QPen(barkDark, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(side * 26 + lift, 0), QPointF(side * 40 + lift, 4));
      p.drawLine(QPointF(side * 26 + lift, 0), QPointF(side * 16 + lift, 6));
    }
    // The trunk.
    QPainterPath trunk(QPointF(-26, -100));
    // Only the upper points take the sway, so the trunk bends from a fixed base at its roots.
    trunk.cubicTo(-32, -150, -22 + sway, -200, -16 + sway, -230);
    trunk.lineTo(16 + sway, -230);
    trunk.cubicTo(22 + sway, -200, 32, -150, 26, -100);
    trunk.closeSubpath();
    QLinearGradient g(-30, 0, 30, 0);
    g.setColorAt(0, barkDark);
    g.setColorAt(0.4, bark);
    g.setColorAt(1, barkDark);
    p.setPen(QPen(QColor(40, 26, 14), 1.2));
    p.setBrush(g);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(60, 40, 22, 160), 1));
    // Six lines of grain run up the bark, their tops moving with the sway.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(-14 + i * 6, -110), QPointF(-12 + i * 5 + sway, -220));
    // Branch arms, waving.
    for (int side : {-1, 1}) {
      // The sine's phase differs by 2 radians between the arms, so they wave out of step, each by
      // up to 14 units.
      const double wave = std::sin(s * 2 + side) * 14;
      QPainterPath arm(QPointF(side * 18 + sway, -190));
      arm.cubicTo(side * 50, -200 + wave, side * 70, -170 + wave, side * 92, -200 + wave);
      p.setPen(QPen(bark, 7, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(arm);
      p.setPen(QPen(bark, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(side * 70, -180 + wave), QPointF(side * 84, -156 + wave));
      p.drawLine(QPointF(side * 86, -198 + wave), QPointF(side * 104, -214 + wave));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 140, 50, 220));
      p.drawEllipse(QPointF(side * 96, -206 + wave), 12, 9);
    }
    // The crown of leaves and the face in the bark.
    p.setPen(Qt::NoPen);
    // Eleven leaves sit evenly around an ellipse 34 by 22 about the crown, each leaf's distance
    // and shade scaled by values from Unit for its index.
    for (int i = 0; i < 11; ++i) {
      const auto k = static_cast<uint32_t>(i);
      const double a = i * 2 * std::numbers::pi / 11;
      const QPointF at(sway + std::cos(a) * 34 * (0.6 + 0.4 * Unit(k, 111)),
                       -262 + std::sin(a) * 22 * (0.6 + 0.4 * Unit(k, 112)));
      p.setBrush(QColor::fromHsvF(0.3f, 0.65f, static_cast<float>(0.4 + 0.25 * Unit(k, 113)), 0.95f));
      p.drawEllipse(at, 24, 18);
    }
    // For the first 0.12 s of every 3 s the eyes shrink to a fifth of their height.
    const double blink = std::fmod(s, 3.0) < 0.12 ? 0.2 : 1.0;
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(-7 + sway, -205), 3.2, 3.2 * blink);
    p.drawEllipse(QPointF(7 + sway, -205), 3.2, 3.2 * blink);
    p.setPen(QPen(QColor(30, 18, 8), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree: 200° through 340° is the ellipse's lower
    // edge, a smile.
    p.drawArc(QRectF(-8 + sway, -198, 16, 8), 200 * 16, 140 * 16);
    p.restore();
  }
  ClickHint(p, r, t);
}

}  // namespace qm::movies
