/*
 * Builds fonts by family and style hint at a rounded pixel size; the control face is the sans face
 * at 82 percent stretch.
 */
#include "qt/art/type_faces.h"

namespace qm::art {

namespace {
QFont Make(const char* family, QFont::StyleHint hint, double pixelSize, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(hint, QFont::PreferAntialias);
  // Rounds to whole pixels, at least 1: 10.6 gives 11.
  f.setPixelSize(qMax(1, qRound(pixelSize)));
  f.setBold(bold);
  return f;
}
}  // namespace

QFont SansFont(double pixelSize, bool bold) {
  return Make("DejaVu Sans", QFont::SansSerif, pixelSize, bold);
}

QFont ControlFont(double pixelSize, bool bold) {
  QFont f = SansFont(pixelSize, bold);
  f.setStretch(82);
  return f;
}

QFont SerifFont(double pixelSize, bool bold) {
  return Make("DejaVu Serif", QFont::Serif, pixelSize, bold);
}

}  // namespace qm::art
