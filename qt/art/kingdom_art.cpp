/*
 * Paints the two pictures of the kingdom screen, each drawn in fixed design pixels on a painter
 * scaled to the requested size. PaintKingdomBoard lays down NightSky, then two Islands at
 * kIslandCentres with the players' colours, then a plate for player 1's name; later layers cover
 * earlier ones. Each Island draws its glow, sandstone side, sand rim and grass, then Countryside
 * clipped to the grass, then DrawCastle on top. Scattered detail is placed with ArtUnit using
 * fixed seeds and salts, so a picture comes out the same each time it is painted. PaintFigureFrame
 * draws five resource icons down a white 59 x 225 frame.
 */
#include "qt/art/kingdom_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "qt/art/art_hash.h"
#include "qt/art/resource_icons.h"

namespace qm::art {

namespace {

// Design size of the board; NightSky, Island and the name plate all work in these pixels, and
// PaintKingdomBoard scales them to the image's size.
constexpr double kBoardW = 800, kBoardH = 600;

// A soft glow with no hard core, radius 2.2 times size, fading from near-white at the given alpha
// to half that alpha at 0.35 of the radius and to clear at the edge, so a small size reads as a
// point of light.
void Star(QPainter& p, QPointF at, double size, int alpha) {
  QRadialGradient glow(at, size * 2.2);
  glow.setColorAt(0.0, QColor(255, 255, 245, alpha));
  glow.setColorAt(0.35, QColor(220, 230, 255, alpha / 2));
  glow.setColorAt(1.0, QColor(200, 210, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(at, size * 2.2, size * 2.2);
}

// A bright star with four thin rays.
void BrightStar(QPainter& p, QPointF at, double size) {
  Star(p, at, size, 255);
  // Two passes: i == 0 gives the horizontal ray and i == 1 the vertical one. Each ray reaches 6
  // times size on both sides and is brightest (alpha 200) at the star, clear at both ends; for
  // size 1.5 a ray is 18 pixels long.
  for (int i = 0; i < 2; ++i) {
    QLinearGradient ray(i == 0 ? at - QPointF(size * 6, 0) : at - QPointF(0, size * 6),
                        i == 0 ? at + QPointF(size * 6, 0) : at + QPointF(0, size * 6));
    ray.setColorAt(0.0, QColor(255, 255, 255, 0));
    ray.setColorAt(0.5, QColor(255, 255, 255, 200));
    ray.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(ray), 0.9));
    if (i == 0)
      p.drawLine(at - QPointF(size * 6, 0), at + QPointF(size * 6, 0));
    else
      p.drawLine(at - QPointF(0, size * 6), at + QPointF(0, size * 6));
  }
}

void NightSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kBoardH);
  sky.setColorAt(0.0, QColor(4, 6, 24));
  sky.setColorAt(0.6, QColor(12, 16, 52));
  sky.setColorAt(1.0, QColor(30, 24, 72));
  p.fillRect(QRectF(0, 0, kBoardW, kBoardH), sky);

  // A faint band of the galaxy from the lower left to the upper right.
  p.save();
  // Rotating by -28 degrees about the board's middle tilts the x axis up to the right, so the haze
  // and dust placed along x form the band from lower left to upper right; the restore at 256
  // removes this.
  p.translate(400, 300);
  p.rotate(-28);
  for (int i = 0; i < 7; ++i) {
    // Seven haze ellipses at x = -420, -280, ... 420, alternately 7 above and 7 below the band's
    // axis, each 150 wide and 70 high in half-axes, so they overlap into one band.
    const double x = -420 + i * 140.0;
    QRadialGradient haze(QPointF(x, (i % 2) * 14.0 - 7), 150);
    haze.setColorAt(0.0, QColor(120, 120, 190, 34));
    haze.setColorAt(1.0, QColor(120, 120, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(QPointF(x, (i % 2) * 14.0 - 7), 150, 70);
  }
  // Dust of tiny stars along the band.
  for (uint32_t i = 0; i < 700; ++i) {
    // Along places the dust across the band's length, shifted by 490 to centre it on the
    // rotation's origin; across sums three draws, so the dust bunches near the band's middle line
    // and thins towards its edges.
    const double along = ArtUnit(i, 1, 11) * 980 - 490;
    const double across = (ArtUnit(i, 2, 11) + ArtUnit(i, 3, 11) + ArtUnit(i, 4, 11) - 1.5) * 70;
    p.setBrush(QColor(230, 230, 255, static_cast<int>(40 + 90 * ArtUnit(i, 5, 11))));
    p.drawEllipse(QPointF(along, across), 0.55, 0.55);
  }
  p.restore();

  // Stars everywhere: most faint and small, a few bright with rays.
  for (uint32_t i = 0; i < 420; ++i) {
    const QPointF at(ArtUnit(i, 1, 13) * kBoardW, ArtUnit(i, 2, 13) * kBoardH);
    const double b = ArtUnit(i, 3, 13);
    // Cubing b keeps most stars near the minimum size 0.45 while a few grow towards 1.95; for b =
    // 0.5 the size is 0.45 + 0.125 * 1.5 = 0.64 and the alpha is 90 + 82 = 172.
    const double size = 0.45 + b * b * b * 1.5;
    Star(p, at, size, static_cast<int>(90 + 165 * b));
  }
  // Six fixed spots for the bright stars, so they never land on the islands' painted area by
  // chance.
  const QPointF bright[] = {{92, 38}, {421, 206}, {724, 352}, {338, 548}, {612, 26}, {47, 262}};
  for (const QPointF& at : bright) BrightStar(p, at, 1.5);

  // A crescent moon with its glow.
  const QPointF moon(452, 78);
  QRadialGradient halo(moon, 70);
  halo.setColorAt(0.0, QColor(255, 250, 220, 70));
  halo.setColorAt(1.0, QColor(255, 250, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(moon, 70, 70);
  // The crescent is a disc of radius 26 minus a disc of radius 23 moved 11 right and 7 up, leaving
  // a lit sliver on the lower left, shaded from a light point above and left of the middle.
  QPainterPath disc, bite;
  disc.addEllipse(moon, 26, 26);
  bite.addEllipse(moon + QPointF(11, -7), 23, 23);
  QRadialGradient light(moon - QPointF(10, 4), 30);
  light.setColorAt(0.0, QColor(255, 252, 230));
  light.setColorAt(1.0, QColor(226, 218, 180));
  p.setBrush(light);
  p.drawPath(disc.subtracted(bite));
}

// Trees, fields and a road on an island's grass; `top` is the grass ellipse.
void Countryside(QPainter& p, const QRectF& top, uint32_t seed) {
  // Everything up to the restore at 330 is clipped to the grass ellipse, so tufts, fields and the
  // road's end never spill onto the sand; the trees come after the restore and may overhang the
  // rim.
  const QPointF c = top.center();
  QPainterPath grass;
  grass.addEllipse(top);
  p.save();
  p.setClipPath(grass);

  // Tufts of darker and lighter grass.
  for (uint32_t i = 0; i < 160; ++i) {
    const QPointF at(top.left() + ArtUnit(seed, i, 21) * top.width(),
                     top.top() + ArtUnit(seed, i, 22) * top.height());
    const bool dark = ArtUnit(seed, i, 23) < 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? QColor(30, 95, 35, 90) : QColor(150, 210, 110, 70));
    p.drawEllipse(at, 2.4, 1.4);
  }

  // Two striped fields.
  for (int f = 0; f < 2; ++f) {
    p.save();
    // Each field is placed relative to the grass middle and tilted: the first at (-72, 34) turned
    // -12 degrees, the second at (50, 40) turned 9 degrees. The save and restore undo the move and
    // turn for the next field.
    p.translate(c + QPointF(f == 0 ? -72 : 50, f == 0 ? 34 : 40));
    p.rotate(f == 0 ? -12 : 9);
    const QRectF field(-22, -14, 44, 28);
    p.setPen(QPen(QColor(90, 120, 40), 1));
    p.setBrush(f == 0 ? QColor(196, 186, 86) : QColor(150, 176, 70));
    p.drawRect(field);
    p.setPen(QPen(QColor(120, 120, 50, 150), 1));
    // Six furrow lines split the 44-wide field into seven bands about 6.3 pixels apart, each
    // stopping 1 pixel short of the field's top and bottom.
    for (int s = 1; s < 7; ++s)
      p.drawLine(QPointF(field.left() + s * 44.0 / 7, field.top() + 1),
                 QPointF(field.left() + s * 44.0 / 7, field.bottom() - 1));
    p.restore();
  }

  // The road from the gate to the island's near rim.
  QPainterPath road;
  // A closed shape: from the gate end, 12 wide between x -6 and 6, its left edge curves down to x
  // 6 and its right edge to x 22, both 4 pixels below the grass's bottom, so the clip cuts the
  // road off cleanly at the rim. Its gate end, 14 below the middle, lies under the castle drawn
  // later at 20 below the middle.
  road.moveTo(c + QPointF(-6, 14));
  road.cubicTo(c + QPointF(-10, 40), c + QPointF(14, 56), c + QPointF(6, top.height() / 2 + 4));
  road.lineTo(c + QPointF(22, top.height() / 2 + 4));
  road.cubicTo(c + QPointF(28, 56), c + QPointF(4, 40), c + QPointF(6, 14));
  road.closeSubpath();
  p.setPen(QPen(QColor(150, 120, 70), 1));
  p.setBrush(QColor(214, 186, 130));
  p.drawPath(road);
  p.restore();

  // Trees round the edge of the grass, drawn back to front.
  struct Tree { double angle, inset; };
  // Angle in degrees, with 0 to the right and 90 downward because y grows down; inset is the
  // fraction of the grass's half-axes. Most angles fall between 130 and 338, the back and sides of
  // the island, leaving the near side and the road open.
  const Tree trees[] = {{200, 0.82}, {222, 0.74}, {245, 0.84}, {300, 0.8}, {318, 0.7},
                        {338, 0.84}, {20, 0.78},  {150, 0.78}, {168, 0.66}, {130, 0.84}};
  std::vector<QPointF> spots;
  for (const Tree& t : trees) {
    const double a = t.angle * std::numbers::pi / 180;
    // For angle 200 and inset 0.82 on a grass ellipse of half-axes 117 x 89, the tree sits at
    // about (-90, -25) from the middle.
    spots.push_back(c + QPointF(std::cos(a) * top.width() / 2 * t.inset,
                                std::sin(a) * top.height() / 2 * t.inset));
  }
  // Sorting by y draws the farther, higher trees first, so nearer trees cover them.
  std::sort(spots.begin(), spots.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
  for (size_t i = 0; i < spots.size(); ++i) {
    const QPointF at = spots[i];
    // Radius from 9 to 13; the index is taken after the sort, so a tree's size follows its place
    // in drawing order.
    const double r = 9 + 4 * ArtUnit(seed, static_cast<uint32_t>(i), 31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 40, 15, 110));
    // Each tree is a ground shadow pushed right and down, a trunk from the spot downward, then a
    // crown lifted by 0.45 r and lit from its upper left.
    p.drawEllipse(at + QPointF(4, r * 0.7), r * 0.9, r * 0.35);
    p.setBrush(QColor(80, 55, 30));
    p.drawRect(QRectF(at.x() - 1.6, at.y(), 3.2, r * 0.75));
    QRadialGradient crown(at - QPointF(r * 0.35, r * 0.9), r * 1.3);
    crown.setColorAt(0.0, QColor(90, 170, 70));
    crown.setColorAt(1.0, QColor(20, 80, 30));
    p.setBrush(crown);
    p.drawEllipse(at - QPointF(0, r * 0.45), r, r * 0.9);
  }
}

}  // namespace

// The castle's coordinates are relative to the gate's sill at y = 0 with negative y upward, scaled
// by 1.15; the save and restore return the painter's transform, pen and brush to the caller as
// they were.
void DrawCastle(QPainter& p, QPointF base, QColor pennant) {
  p.save();
  p.translate(base);
  p.scale(1.15, 1.15);
  const QColor lit(176, 178, 186), stone(142, 144, 154), shade(104, 106, 118);
  const QPen edge(QColor(56, 58, 70), 1.2);

  // Splits the span into 2n - 1 equal steps and fills the even ones, so both ends carry a merlon;
  // n is at least 2. For the keep, 48 wide with merlon 6: n = 4, step 48/7 = 6.86, merlons at 0,
  // 13.7, 27.4 and 41.1 from the left. Uses whatever pen and brush are set.
  const auto crenels = [&](double left, double right, double top, double merlon) {
    const int n = std::max(2, static_cast<int>((right - left) / (merlon * 2)));
    const double step = (right - left) / (2 * n - 1);
    for (int i = 0; i < 2 * n - 1; i += 2)
      p.drawRect(QRectF(left + i * step, top - merlon, step, merlon));
  };
  // Mortar lines clipped to r: a joint every 5 pixels down, with vertical joints every 10 across,
  // shifted by 5 on odd rows and by a small seeded jitter so the walls do not repeat each other.
  // It is drawn after the fill, and its save and restore bring back the caller's pen and clip.
  const auto masonry = [&](QRectF r, uint32_t seed) {
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(QColor(90, 92, 104, 120), 0.7));
    int row = 0;
    for (double y = r.top() + 5; y < r.bottom(); y += 5, ++row) {
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
      const double offset = (row % 2) * 5 + ArtUnit(seed, static_cast<uint32_t>(row), 41) * 2;
      for (double x = r.left() + offset; x < r.right(); x += 10)
        p.drawLine(QPointF(x, y - 5), QPointF(x, y));
    }
    p.restore();
  };

  // Shadow on the grass.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 40, 15, 120));
  p.drawEllipse(QPointF(8, 2), 70, 13);

  // Keep behind the front wall.
  QRectF keep(-24, -88, 48, 60);
  QLinearGradient keepFill(keep.topLeft(), keep.topRight());
  keepFill.setColorAt(0.0, lit);
  keepFill.setColorAt(1.0, shade);
  p.setPen(edge);
  p.setBrush(keepFill);
  p.drawRect(keep);
  // Crenels come before the masonry, which is clipped to the keep's rectangle, so the merlons
  // above it get no mortar lines.
  crenels(keep.left(), keep.right(), keep.top(), 6);
  masonry(keep, 1);
  p.setBrush(QColor(40, 40, 52));
  p.drawRoundedRect(QRectF(-4, -76, 8, 13), 4, 4);
  p.drawRoundedRect(QRectF(-16, -58, 5, 10), 2.5, 2.5);
  p.drawRoundedRect(QRectF(11, -58, 5, 10), 2.5, 2.5);
  // Pennant on the keep.
  p.setPen(QPen(QColor(60, 50, 40), 1.4));
  // The pole starts at -94, the top of the keep's merlons (-88 minus 6), and rises 22 pixels; the
  // flag starts 0.7 to its right, clear of the pole's stroke.
  p.drawLine(QPointF(0, -94), QPointF(0, -116));
  QPainterPath flag;
  flag.moveTo(0.7, -116);
  flag.quadTo(10, -114, 18, -110);
  flag.quadTo(10, -107, 0.7, -104);
  flag.closeSubpath();
  p.setPen(QPen(pennant.darker(160), 0.8));
  p.setBrush(pennant);
  p.drawPath(flag);

  // Front wall with the gate.
  QRectF wall(-50, -34, 100, 34);
  QLinearGradient wallFill(wall.topLeft(), wall.bottomLeft());
  wallFill.setColorAt(0.0, lit);
  wallFill.setColorAt(1.0, stone);
  p.setPen(edge);
  p.setBrush(wallFill);
  p.drawRect(wall);
  crenels(wall.left(), wall.right(), wall.top(), 5);
  masonry(wall, 2);
  // The gate has straight sides up to -14, then a half circle of radius 10 over the top, peaking
  // at -24, drawn from the left side clockwise to the right.
  QPainterPath gate;
  gate.moveTo(-10, 0);
  gate.lineTo(-10, -14);
  gate.arcTo(QRectF(-10, -24, 20, 20), 180, -180);
  gate.lineTo(10, 0);
  gate.closeSubpath();
  p.setPen(edge);
  p.setBrush(QColor(36, 30, 28));
  p.drawPath(gate);
  p.setPen(QPen(QColor(110, 100, 90), 0.8));
  // Portcullis bars at x = -6, -2, 2 and 6, with one crossbar at -9.
  for (double x = -6; x <= 6; x += 4) p.drawLine(QPointF(x, -20), QPointF(x, -1));
  p.drawLine(QPointF(-9, -9), QPointF(9, -9));

  // Two round towers at the wall's ends, with slate cones.
  for (int side : {-1, 1}) {
    // Each tower is centred on an end of the 100-wide wall, so it straddles the wall's edge; being
    // drawn after the wall, it covers the wall's ends.
    const double cx = side * 50;
    QRectF tower(cx - 15, -62, 30, 62);
    QLinearGradient round(tower.topLeft(), tower.topRight());
    round.setColorAt(0.0, shade);
    round.setColorAt(0.3, lit);
    round.setColorAt(1.0, shade.darker(115));
    p.setPen(edge);
    p.setBrush(round);
    p.drawRect(tower);
    masonry(tower, side > 0 ? 3u : 4u);
    QPainterPath roof;
    // The slate cone is 38 wide, wider than the 30-wide tower so it overhangs it, rises to a point
    // at -96, and its base bows down to -57 in the middle.
    roof.moveTo(cx - 19, -62);
    roof.lineTo(cx, -96);
    roof.lineTo(cx + 19, -62);
    roof.quadTo(cx, -57, cx - 19, -62);
    QLinearGradient slate(cx - 19, 0, cx + 19, 0);
    slate.setColorAt(0.0, QColor(86, 96, 120));
    slate.setColorAt(0.4, QColor(120, 130, 156));
    slate.setColorAt(1.0, QColor(58, 64, 86));
    p.setBrush(slate);
    p.drawPath(roof);
    p.setBrush(QColor(40, 40, 52));
    p.drawRoundedRect(QRectF(cx - 2.5, -46, 5, 11), 2.5, 2.5);
  }
  p.restore();
}

namespace {

// A floating island: a round sand platform whose top holds a green kingdom.
void Island(QPainter& p, QPointF centre, QColor pennant, uint32_t seed) {
  const double rx = kIslandRx, ry = kIslandRy, depth = kIslandDepth;
  // Top is the bounding box of the sand rim's ellipse; the side and the layer lines below are
  // built from it shifted down by depth.
  const QRectF top(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);

  // A soft glow beneath, so the island floats.
  QRadialGradient under(centre + QPointF(0, depth + 30), rx * 1.2);
  under.setColorAt(0.0, QColor(120, 140, 220, 60));
  under.setColorAt(1.0, QColor(120, 140, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(under);
  p.drawEllipse(centre + QPointF(0, depth + 30), rx * 1.2, ry * 0.8);

  // The platform's side: sand in the light, darker round the back.
  QPainterPath side;
  // The side is the band between two lower half-ellipses: the rim's own, and the same shifted down
  // by depth, with the two joined at the left and right ends, so it shows 30 pixels of sandstone
  // under the rim.
  side.moveTo(top.left(), centre.y());
  side.arcTo(top.translated(0, depth), 180, 180);
  side.lineTo(top.right(), centre.y());
  side.arcTo(top, 0, -180);
  side.closeSubpath();
  QLinearGradient sandSide(top.left(), 0, top.right(), 0);
  sandSide.setColorAt(0.0, QColor(150, 118, 70));
  sandSide.setColorAt(0.35, QColor(210, 178, 118));
  sandSide.setColorAt(1.0, QColor(120, 92, 56));
  p.setPen(QPen(QColor(90, 70, 40), 1.2));
  p.setBrush(sandSide);
  p.drawPath(side);
  // Layers in the sandstone.
  p.save();
  p.setClipPath(side);
  p.setPen(QPen(QColor(110, 84, 48, 120), 1));
  p.setBrush(Qt::NoBrush);
  // Two layer lines at one and two thirds of the depth; drawArc takes sixteenths of a degree, so
  // this is the lower half of each shifted ellipse, clipped to the side.
  for (int i = 1; i < 3; ++i) p.drawArc(top.translated(0, depth * i / 3.0), 180 * 16, 180 * 16);
  p.restore();

  // The platform's top rim of sand and the grass inside it.
  QRadialGradient sand(centre - QPointF(rx * 0.3, ry * 0.4), rx * 1.4);
  sand.setColorAt(0.0, QColor(240, 218, 166));
  sand.setColorAt(1.0, QColor(206, 176, 120));
  p.setPen(QPen(QColor(140, 110, 64), 1.2));
  p.setBrush(sand);
  p.drawEllipse(top);

  // Insetting by 13 and 11 leaves a ring of sand round the grass; the grass has half-axes 117 x
  // 89.
  const QRectF grassTop = top.adjusted(13, 11, -13, -11);
  QRadialGradient grass(centre - QPointF(rx * 0.3, ry * 0.35), rx * 1.2);
  grass.setColorAt(0.0, QColor(104, 178, 74));
  grass.setColorAt(0.7, QColor(62, 140, 52));
  grass.setColorAt(1.0, QColor(38, 104, 40));
  p.setPen(QPen(QColor(40, 90, 36), 1));
  p.setBrush(grass);
  p.drawEllipse(grassTop);

  // Countryside goes down before the castle, so the castle sits over the road's upper end; the
  // castle's sill is 20 pixels below the grass's middle.
  Countryside(p, grassTop, seed);
  DrawCastle(p, centre + QPointF(0, 20), pennant);
}

// Where the five figure icons sit beside their boxes, whose tops are 8, 48,
// 96, 136 and 184 pixels into the 59 x 225 picture.
constexpr double kFrameW = 59, kFrameH = 225;
// Each middle is its box's top plus 16.5, such as 8 + 16.5 = 24.5.
constexpr double kBoxMiddles[] = {24.5, 64.5, 112.5, 152.5, 200.5};
// In the frame's order from top to bottom; the loop at 563 pairs each icon with the box middle at
// the same index.
constexpr ResourceIcon kFrameIcons[] = {ResourceIcon::GrainSack, ResourceIcon::Coins,
                                        ResourceIcon::Armour, ResourceIcon::Warrior,
                                        ResourceIcon::Farmer};

}  // namespace

QImage PaintKingdomBoard(QSize px) {
  // No fill is needed: NightSky covers the whole 800 x 600 board, so the image has no alpha
  // channel.
  QImage img(px, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(px.width() / kBoardW, px.height() / kBoardH);
  NightSky(p);
  // Seeds 1 and 2 give the two islands different countryside while both keep the same castle.
  Island(p, kIslandCentres[0], QColor::fromRgb(kPlayerRgb[0]), 1);
  Island(p, kIslandCentres[1], QColor::fromRgb(kPlayerRgb[1]), 2);
  // A pale plate behind player 1's name, which is written in black.
  QLinearGradient plate(0, 293, 0, 322);
  plate.setColorAt(0, QColor(246, 236, 206, 235));
  plate.setColorAt(1, QColor(214, 196, 150, 235));
  p.setPen(QPen(QColor(150, 120, 70), 1));
  p.setBrush(plate);
  p.drawRoundedRect(QRectF(51, 293, 85, 29), 6, 6);
  return img;
}

QImage PaintFigureFrame(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  // The image has no alpha, and the icons are black and white, so the frame gets a white ground
  // first.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(px.width() / kFrameW, px.height() / kFrameH);
  for (size_t i = 0; i < std::size(kFrameIcons); ++i)
    DrawResourceIcon(p, kFrameIcons[i], QRectF(4, kBoxMiddles[i] - 19, 50, 38));
  return img;
}

}  // namespace qm::art
