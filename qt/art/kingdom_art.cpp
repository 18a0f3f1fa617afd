#include "qt/art/kingdom_art.h"

namespace qm::art {

QImage PaintKingdomBoard(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(QColor(10, 10, 40));
  return img;
}

QImage PaintFigureFrame(QSize px) {
  QImage img(px, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace qm::art
