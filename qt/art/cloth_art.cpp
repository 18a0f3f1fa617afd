// The cloth of the deal panels, on which the cards are laid.
#include "qt/art/card_face.h"
#include "qt/art/drawing.h"
#include "qt/art/painted.h"

namespace qm::art {

// Painted in a 795 x 529 design space through Render, so the speckle and the vignette scale with
// px.
QImage PaintCloth(QSize px) {
  const QSizeF design(795, 529);
  return Render(px, design, [design](QPainter& p) {
    const QRectF all(QPointF(0, 0), design);
    p.fillRect(all, QColor::fromRgb(kClothRgb));
    p.setPen(Qt::NoPen);
    for (unsigned i = 0; i < 6000; ++i) {
      // Salt 11 makes each of the 6000 specks white or black at alpha 10; salts 12 and 13 place
      // it, so the pattern never changes between calls.
      const int light = Scatter(i, 11) < 0.5 ? 0 : 255;
      p.setBrush(QColor(light, light, light, 10));
      p.drawEllipse(QPointF(Scatter(i, 12) * design.width(), Scatter(i, 13) * design.height()), 0.8, 0.8);
    }
    // Radius 556.5 is beyond the half-diagonal of about 478, so even the corners, at about 0.86 of
    // the radius, darken only part way towards alpha 90.
    QRadialGradient vignette(all.center(), design.width() * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(all, vignette);
  });
}

}  // namespace qm::art
