#include "qt/art/drawing.h"

#include <QPainterPath>

#include "qt/art/type_faces.h"

namespace qm::art {

QImage Render(QSize px, QSizeF design, const std::function<void(QPainter&)>& draw) {
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(px.width() / design.width(), px.height() / design.height());
  draw(p);
  return img;
}

double Scatter(unsigned i, unsigned salt) {
  unsigned h = i * 747796405u + salt * 2891336453u + 12345u;
  h = ((h >> ((h >> 28u) + 4u)) ^ h) * 277803737u;
  h = (h >> 22u) ^ h;
  return (h & 0xFFFFFFu) / double(0x1000000);
}

void BlackletterTitle(QPainter& p, const QString& text, const QRectF& box, const QColor& fill) {
  // Tall, narrow serif letters drawn with a slanted nib: each stroke is laid
  // down several times along the nib's edge, thickening the downstrokes.
  QPainterPath glyphs;
  glyphs.addText(0, 0, SerifFont(box.height() * 0.8), text);
  const QRectF b = glyphs.boundingRect();
  const double sx = std::min(1.0, box.width() / (b.width() * 0.82)) * 0.82;
  const double sy = box.height() / b.height();
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.shear(-0.08, 0);
  t.translate(-b.center().x(), -b.center().y());
  const QPainterPath letters = t.map(glyphs);
  const double nib = box.height() * 0.035;

  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawPath(letters.translated(nib * 1.5, nib * 2));
  // A dark rim round the letters: a light title reads on a pale sky too.
  p.setPen(QPen(QColor(22, 26, 38, 235), nib * 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i <= 4; ++i) p.drawPath(letters.translated(nib * i / 4, -nib * i / 4));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  for (int i = 0; i <= 4; ++i) p.drawPath(letters.translated(nib * i / 4, -nib * i / 4));
  p.setPen(QPen(QColor(0, 0, 0, 90), nib * 0.35));
  p.setBrush(Qt::NoBrush);
  p.drawPath(letters);
  p.restore();
}

}  // namespace qm::art
