// Writes the card pictures deck1.BMP .. deck48.BMP into the folder given.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "cards/card_table.h"
#include "qt/art/card_face.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);  // fonts need it
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  for (int n = 1; n <= qm::kCardCount; ++n) {
    // Bitmaps have no alpha: the rounded corners get the cloth's colour.
    QImage face(qm::art::kCardFilePx, QImage::Format_RGB32);
    face.fill(qm::art::kClothRgb);
    QPainter p(&face);
    qm::art::PaintCardFace(p, QRectF(0, 0, face.width(), face.height()), n);
    p.end();
    const QString name = out.filePath(QStringLiteral("deck%1.BMP").arg(n));
    if (!face.save(name, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
