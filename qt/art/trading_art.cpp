#include "qt/art/trading_art.h"

namespace qm::art {

QImage PaintCobblestones(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(QColor(60, 90, 160));
  return img;
}

QImage PaintPostIcons(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

QImage PaintArrow(QSize px, ArrowDirection) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace qm::art
