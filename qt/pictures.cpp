#include "qt/pictures.h"

#include <QHash>
#include <QImageReader>

#include "qt/art/art_table.h"
#include "qt/art/card_face.h"

namespace qm {

QImage LoadPictureFile(const std::string& path) {
  static QHash<QString, QImage> cache;
  const QString key = QString::fromStdString(path);
  auto it = cache.find(key);
  if (it == cache.end()) {
    QImageReader reader(key);
    it = cache.insert(key, reader.read());  // a null image when unreadable
  }
  return *it;
}

QImage PictureOf(const Control& c, double factor) {
  const QSize design = c.PictureWidthPx > 0
                           ? QSize(c.PictureWidthPx, c.PictureHeightPx)
                           : QSize(qRound(c.Width / 15.0), qRound(c.Height / 15.0));
  const QSize screen(qMax(1, qRound(design.width() * factor)), qMax(1, qRound(design.height() * factor)));
  if (!c.Picture.empty()) {
    QImage file = LoadPictureFile(c.Picture);
    return file.isNull() ? art::CardFaceImage(c.Index, screen) : file;
  }
  const art::ArtEntry* e = art::FindArt(c.Name);
  if (e == nullptr || design.isEmpty()) return {};
  if (e->resolution == art::Resolution::Screen) return e->paint(screen);
  return e->paint(design).scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qm
