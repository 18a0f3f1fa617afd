#include "qt/pictures.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include "qt/art/art_table.h"
#include "qt/art/card_face.h"
#include "qt/picture_file.h"

namespace qm {

QImage LoadPictureFile(const std::string& path, QSize px) {
  static QHash<QByteArray, QImage> cache;
  const QByteArray key = QByteArray::fromStdString(path);
  // A picture held by nothing but the cache (no card shows it any more) is
  // let go: over a game every card is shown, and all of them kept would
  // take several times the memory of the cards on the table.
  cache.removeIf([&key](const auto& entry) { return entry.value().isDetached() && entry.key() != key; });
  auto it = cache.find(key);
  if (it == cache.end() || (px.isValid() && !it->isNull() && it->size() != px)) {
    QImage img;  // null when unreadable
    if (std::optional<QByteArray> bytes = ReadPictureFile(path)) {
      QBuffer file(&*bytes);
      file.open(QIODevice::ReadOnly);
      img = QImageReader(&file).read();
    }
    if (!img.isNull() && px.isValid() && !px.isEmpty()) img = art::ShownCardFile(img, px);
    it = cache.insert(key, img);
  }
  return *it;
}

QImage PictureOf(const Control& c, double factor, QSize onScreen) {
  const art::ArtEntry* e = c.Picture.empty() ? art::FindArt(c.Name) : nullptr;
  const bool ownSize = c.Design.picW > 0 && (e == nullptr || e->fit == art::Fit::Picture);
  const QSize design = ownSize ? QSize(c.Design.picW, c.Design.picH)
                               : QSize(qRound(c.Width / 15.0), qRound(c.Height / 15.0));
  QSize screen(qMax(1, qRound(design.width() * factor)), qMax(1, qRound(design.height() * factor)));
  const bool fills = !ownSize || !c.Picture.empty();  // a picture file fills its control
  if (fills && onScreen.isValid() && !onScreen.isEmpty()) screen = onScreen;
  if (!c.Picture.empty()) {
    QImage file = LoadPictureFile(c.Picture, screen);
    return file.isNull() ? art::CardFaceImage(c.Index, screen) : file;
  }
  if (e == nullptr || design.isEmpty()) return {};
  return e->paint(screen);
}

bool EveryPixelOpaque(const QImage& img) {
  if (img.isNull()) return false;
  if (!img.hasAlphaChannel()) return true;
  const QImage argb = img.format() == QImage::Format_ARGB32_Premultiplied || img.format() == QImage::Format_ARGB32
                          ? img
                          : img.convertToFormat(QImage::Format_ARGB32);
  // A row at a time, its pixels joined: a loop with no test at each pixel
  // runs through a screen's worth unbroken.
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    QRgb all = 0xffffffffu;
    for (int x = 0; x < argb.width(); ++x) all &= line[x];
    if (qAlpha(all) != 255) return false;
  }
  return true;
}

void LayWordsOutAsOn(QImage& image, const QPaintDevice& device) {
  image.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
}

}  // namespace qm
