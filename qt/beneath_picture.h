#pragma once
// What lies beneath a large movie, kept as little as it can be: where it
// is the panel's own picture, that picture is used again (shared, not
// copied), and only the tiles where something else lies (the controls on
// the panel) are kept apart.
#include <QImage>
#include <QList>
#include <QRegion>

#include <utility>

namespace qm {

class BeneathPicture {
 public:
  BeneathPicture() = default;
  // Kept whole, as it is.
  explicit BeneathPicture(QImage whole) : whole_(std::move(whole)) {}
  // `taken` (32-bit, every pixel opaque where it is to be shared) kept as
  // the tiles where it differs from `panel`, whose pixels lie under taken's
  // from `panelAt` on (in taken's pixels). Tiles within `own` are kept
  // apart whatever they hold, to be drawn on (see Put). A panel in a format
  // it cannot share, or none, keeps the whole.
  BeneathPicture(const QImage& taken, const QImage& panel, QPoint panelAt, const QRegion& own);

  bool isNull() const { return whole_.isNull() && size_.isEmpty(); }
  QSize size() const { return whole_.isNull() ? size_ : whole_.size(); }
  QImage::Format format() const { return whole_.isNull() ? format_ : whole_.format(); }
  qreal devicePixelRatio() const { return whole_.isNull() ? ratio_ : whole_.devicePixelRatio(); }
  QSizeF deviceIndependentSize() const { return QSizeF(size()) / devicePixelRatio(); }
  // How many bytes of pixels it keeps of its own.
  qsizetype OwnBytes() const { return whole_.isNull() ? tiles_.sizeInBytes() : whole_.sizeInBytes(); }

  // What it keeps of its own turned to `format`, one of the 32-bit formats
  // in which opaque pixels lie alike.
  void ConvertTo(QImage::Format format);
  // Its pixels within clip (in the target's pixels) copied into target (of
  // its own format), its top left lying at `at`.
  void CopyWithin(QImage& target, const QRegion& clip, QPoint at) const;
  // The whole picture, made where it is not kept whole.
  QImage Whole() const;
  // The first and last rows in which `other` (of its size and format)
  // differs from it; -1 and -2 where none does.
  std::pair<int, int> RowsDifferingFrom(const QImage& other) const;
  // The picture kept whole, to be drawn on in place; null where it is not.
  QImage* WholeToDrawOn() { return whole_.isNull() ? nullptr : &whole_; }
  // Lays `part` (of its own format and pixel ratio) at `at` in its pixels,
  // onto the tiles it keeps of its own; the panel's are left as they are.
  void Put(const QImage& part, QPoint at);

 private:
  static constexpr int kTile = 32;
  // The tile's row in tiles_, or -1 where the panel shows.
  int Slot(int column, int row) const { return slots_[row * columns_ + column]; }
  // Copies `count` pixels of row y from column x on into `to`.
  void CopyRow(int x, int y, int count, uchar* to) const;

  QImage whole_;  // kept whole: no panel to share
  QImage panel_;  // shared with the panel
  QPoint panelAt_;
  QImage tiles_;  // the own tiles, one under the other
  QList<int> slots_;
  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  qreal ratio_ = 1;
  int columns_ = 0, rows_ = 0;
};

}  // namespace qm
