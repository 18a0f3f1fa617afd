#include "qt/control_widgets.h"

#include <QHideEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

#include "qt/art/painted.h"
#include "qt/art/type_faces.h"
#include "qt/heap_trim.h"
#include "qt/movie_player.h"
#include "qt/pictures.h"
#include "qt/region_blit.h"

namespace qm {

QString ToWidgetText(const std::string& s) {
  QString t = QString::fromStdString(s);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return t;
}

std::string ToModelText(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return t.toStdString();
}

namespace {

QColor ModelColor(unsigned rgb) {
  return rgb == kDefaultColor ? QColor() : QColor(static_cast<QRgb>(rgb | 0xFF000000u));
}

// Fore and back colours of the design, where it gives them.
void ApplyColors(QWidget& w, const Control& c, QPalette::ColorRole back) {
  QPalette pal = w.palette();
  if (QColor fore = ModelColor(c.Design.fore); fore.isValid()) {
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
  }
  if (QColor bg = ModelColor(c.Design.back); bg.isValid()) pal.setColor(back, bg);
  w.setPalette(pal);
}

Qt::Alignment AlignmentOf(const Control& c) {
  return c.Design.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The look's ink in the given colour roles.
void ApplyInk(QWidget& w, const art::ControlLook* look, std::initializer_list<QPalette::ColorRole> roles) {
  if (look == nullptr || look->ink == 0) return;
  QPalette pal = w.palette();
  for (QPalette::ColorRole role : roles) pal.setColor(role, QColor::fromRgb(look->ink));
  w.setPalette(pal);
}

int MarginPx(const art::ControlLook* look, const Scale& s) {
  return look == nullptr ? 0 : qRound(look->margin * s.factor);
}

}  // namespace

ControlView* MakeView(Control& c, ViewContext& ctx, QWidget* parent) {
  switch (c.Design.kind) {
    case ControlKind::Menu:
    case ControlKind::MenuItem: return nullptr;
    case ControlKind::Form:
    case ControlKind::Panel:
    case ControlKind::Picture: return new PictureView(c, ctx, parent);
    case ControlKind::Label: return new LabelView(c, ctx, parent);
    case ControlKind::TextBox:
      if (c.Design.multiLine) return new MultiTextView(c, ctx, parent);
      return new LineTextView(c, ctx, parent);
    case ControlKind::Button: return new ButtonView(c, ctx, parent);
    case ControlKind::ListBox: return new ListView(c, ctx, parent);
    case ControlKind::ComboBox: return new ComboView(c, ctx, parent);
    case ControlKind::Movie: return new MovieView(c, ctx, parent);
  }
  return nullptr;
}

// --- pictures and panels ---------------------------------------------------

PictureView::PictureView(Control& c, ViewContext& ctx, QWidget* parent)
    : QWidget(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.FullName()));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool PictureView::SyncContent(bool rescaled) {
  if (!rescaled && control_.Picture == picture_ && size() == size_) return false;
  picture_ = control_.Picture;
  size_ = size();
  stale_ = true;  // drawn when first painted: hidden panels cost nothing
  update();
  return true;
}

void PictureView::Redraw() {
  stale_ = false;
  // Drawn at the screen's own pixels, so that it stays sharp at any ratio.
  const qreal dpr = devicePixelRatioF();
  const QSize px = DevicePx(size_, dpr);
  QImage img = PictureOf(control_, scale_.factor * dpr, px);
  if (!img.isNull() && !control_.Picture.empty() && img.size() != px)  // a picture file fills its control
    img = img.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A picture larger than its control is cut off at the control's edge:
  // only what shows is kept.
  if (!img.isNull() && (img.width() > px.width() || img.height() > px.height()))
    img = img.copy(QRect(QPoint(0, 0), img.size().boundedTo(px)));
  opaquePicture_ = EveryPixelOpaque(img);
  // A large picture with no clear pixel is kept at three bytes a pixel, not
  // four: the same colours, a quarter less memory.
  if (opaquePicture_ && IsLarge(img.size())) img = img.convertToFormat(QImage::Format_RGB888);
  pixmap_ = img.isNull() ? QPixmap() : QPixmap::fromImage(std::move(img), Qt::NoFormatConversion);
  pixmap_.setDevicePixelRatio(dpr);
}

void PictureView::paintEvent(QPaintEvent* e) {
  if (stale_ || (!pixmap_.isNull() && pixmap_.devicePixelRatio() != devicePixelRatioF())) Redraw();
  QPainter p(this);
  const bool isPicture = control_.Design.kind == ControlKind::Picture;
  const QSizeF shown = pixmap_.deviceIndependentSize();
  const bool covered = !pixmap_.isNull() && shown.width() >= width() && shown.height() >= height();
  // Only what the picture leaves open needs a back.
  QRegion back = e->region();
  if (opaquePicture_ && !pixmap_.isNull()) back -= QRect(0, 0, int(shown.width()), int(shown.height()));
  bool opaque = true;
  if (QColor bg = ModelColor(control_.Design.back); bg.isValid()) FillWithin(p, back, bg);
  else if (control_.Design.kind == ControlKind::Form) FillWithin(p, back, QColor::fromRgb(art::kWindowRgb));
  else if (covered) {
    // A picture that fills its panel shows what lies beneath through its clear parts.
    opaque = opaquePicture_;
  } else if (!pixmap_.isNull() && !isPicture) FillWithin(p, back, QColor(24, 24, 28));  // round its picture
  else if (!isPicture) FillWithin(p, back, palette().window());
  else opaque = false;
  // What an opaque widget covers is not drawn under it: a movie playing on
  // the board repaints the board's picture only, not the window beneath.
  if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  if (!pixmap_.isNull()) DrawWithin(p, e->region(), QPoint(0, 0), pixmap_);
  if (control_.Design.border && control_.Design.kind == ControlKind::Panel && !covered) {  // else the picture's own edge
    const QColor line(0, 0, 0, 110);
    const int w = width(), h = height();
    if (p.device()->devicePixelRatio() == 1 && w > 2 && h > 2) {
      // The same one-pixel line as four strips that never overlap: the line
      // cut off by a smaller device (as when the panel is rendered under a
      // movie) is drawn in pieces that darken its first corner twice.
      p.fillRect(QRect(0, 0, w, 1), line);
      p.fillRect(QRect(0, h - 1, w, 1), line);
      p.fillRect(QRect(0, 1, 1, h - 2), line);
      p.fillRect(QRect(w - 1, 1, 1, h - 2), line);
    } else {
      p.setPen(line);
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
}

void PictureView::hideEvent(QHideEvent* e) {
  // Hidden by the game, a picture is let go and drawn again when next shown:
  // a panel's is drawn at the screen's size, and over a game every card and
  // every panel is shown.
  if (e->spontaneous() || pixmap_.isNull()) return;
  pixmap_ = QPixmap();
  stale_ = true;
}

void PictureView::mousePressEvent(QMouseEvent* e) { click_.Press(PressDown(*e)); }

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(*this, *e)) RaiseClick();
}

// --- labels ----------------------------------------------------------------

LabelView::LabelView(Control& c, ViewContext& ctx, QWidget* parent)
    : QLabel(parent), ControlView(c, ctx), look_(art::FindLook(c.Name)) {
  setObjectName(QString::fromStdString(c.Name));
  const bool fits = look_ != nullptr && look_->fitsText;
  setWordWrap(!fits);
  setTextFormat(Qt::PlainText);
  setAlignment(AlignmentOf(c) | Qt::AlignTop);
  setAutoFillBackground(!c.Design.transparent && (look_ == nullptr || !look_->clear));
  setAttribute(Qt::WA_TransparentForMouseEvents, c.Design.transparent);
  ApplyColors(*this, c, QPalette::Window);
  ApplyInk(*this, look_, {QPalette::WindowText});
}

bool LabelView::SyncContent(bool rescaled) {
  const bool changed = first_ || control_.Text != text_;
  if (!changed && !rescaled && size() == fitted_) return false;
  first_ = false;
  text_ = control_.Text;
  if (changed) setText(ToWidgetText(text_));
  const int margin = MarginPx(look_, scale_);
  setContentsMargins(margin, 0, margin, 0);
  FitFont();
  fitted_ = size();
  return true;
}

QRect LabelView::Placed(const QRect& design) const {
  if (look_ == nullptr || !look_->fitsText) return design;
  const QFontMetricsF fm(font());
  const QString t = ToWidgetText(control_.Text);
  QRect r(0, 0, std::max(design.width(), static_cast<int>(std::ceil(fm.horizontalAdvance(t) + fm.averageCharWidth()))),
          std::max(design.height(), static_cast<int>(std::ceil(fm.height()))));
  r.moveCenter(design.center());
  // Grown, it still stays within what holds it.
  if (const QWidget* holder = parentWidget()) {
    const QRect room = holder->rect();
    if (r.right() > room.right()) r.moveRight(room.right());
    if (r.left() < room.left()) r.moveLeft(room.left());
  }
  return r;
}

void LabelView::FitFont() {
  const QFont base = art::ControlFont(scale_.FontPx(control_.Design.font), control_.Design.bold);
  QFont f = base;
  const QRect box = contentsRect();
  if (wordWrap() && !box.isEmpty() && !text().isEmpty()) {
    // Down to seven tenths of its size, no further: it must stay readable.
    for (double k = 0.94; k >= 0.7; k -= 0.06) {
      const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                                      static_cast<int>(Qt::TextWordWrap | alignment()), text());
      if (need.height() <= box.height()) break;
      f.setPixelSize(std::max(1, qRound(base.pixelSize() * k)));
    }
  }
  if (f != font()) setFont(f);
}

void LabelView::mousePressEvent(QMouseEvent* e) { click_.Press(PressDown(*e)); }

void LabelView::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(*this, *e)) RaiseClick();
}

// --- text boxes ------------------------------------------------------------

LineTextView::LineTextView(Control& c, ViewContext& ctx, QWidget* parent)
    : QLineEdit(parent), ControlView(c, ctx), look_(art::FindLook(c.Name)), art_(art::FindArt(c.Name)) {
  setObjectName(QString::fromStdString(c.Name));
  setFrame(c.Design.border);
  setReadOnly(c.Design.readOnly);
  // A box only to be read takes no focus: focus would mark all its text.
  if (c.Design.readOnly) setFocusPolicy(Qt::NoFocus);
  setAlignment(AlignmentOf(c) | Qt::AlignVCenter);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  ApplyColors(*this, c, QPalette::Base);
  ApplyInk(*this, look_, {QPalette::Text});
  if (art_ != nullptr) {
    // Its picture is its back.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
  }
  // Typing changes the control's text; the game hears of it as Change.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    control_.Text = t.toStdString();
    ctx_.bridge.Raise(control_, EventKind::Change);
  });
}

bool LineTextView::SyncContent(bool rescaled) {
  if (rescaled) {
    const int margin = MarginPx(look_, scale_);
    setTextMargins(margin, 0, margin, 0);
  }
  const QString t = ToWidgetText(control_.Text);
  if (text() == t) return rescaled;
  setText(t);
  return true;
}

void LineTextView::paintEvent(QPaintEvent* e) {
  if (art_ != nullptr) {
    const qreal dpr = devicePixelRatioF();
    if (backdrop_.deviceIndependentSize() != QSizeF(size()) || backdrop_.devicePixelRatio() != dpr) {
      backdrop_ = QPixmap::fromImage(art_->paint(DevicePx(size(), dpr)));
      backdrop_.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, backdrop_);
  }
  QLineEdit::paintEvent(e);
}

MultiTextView::MultiTextView(Control& c, ViewContext& ctx, QWidget* parent)
    : QPlainTextEdit(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setFrameShape(c.Design.border ? QFrame::StyledPanel : QFrame::NoFrame);
  setReadOnly(c.Design.readOnly);
  setVerticalScrollBarPolicy(c.Design.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ApplyColors(*this, c, QPalette::Base);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (syncing_) return;
    control_.Text = ToModelText(toPlainText());
    text_ = control_.Text;
    ctx_.bridge.Raise(control_, EventKind::Change);
  });
}

bool MultiTextView::SyncContent(bool) {
  if (!first_ && control_.Text == text_) return false;
  first_ = false;
  text_ = control_.Text;
  syncing_ = true;
  setPlainText(ToWidgetText(text_));
  syncing_ = false;
  return true;
}

// --- buttons ---------------------------------------------------------------

ButtonView::ButtonView(Control& c, ViewContext& ctx, QWidget* parent)
    : QPushButton(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { RaiseClick(); });
}

bool ButtonView::SyncContent(bool) {
  const QString t = ToWidgetText(control_.Text);
  if (text() == t) return false;
  setText(t);
  return true;
}

// --- lists -----------------------------------------------------------------

ListView::ListView(Control& c, ViewContext& ctx, QWidget* parent)
    : QListWidget(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  const art::ControlLook* look = art::FindLook(c.Name);
  const bool clear = look != nullptr && look->clear;
  setFrameShape(c.Design.border && !clear ? QFrame::StyledPanel : QFrame::NoFrame);
  ApplyColors(*this, c, QPalette::Base);
  ApplyInk(*this, look, {QPalette::Text});
  if (clear) {
    // Written on the page it lies on.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    viewport()->setAutoFillBackground(false);
  }
  connect(this, &QListWidget::itemClicked, this, [this] { RaiseClick(); });
}

bool ListView::SyncContent(bool) {
  if (!first_ && control_.Items == items_) return false;
  first_ = false;
  items_ = control_.Items;
  clear();
  for (const std::string& s : items_) addItem(QString::fromStdString(s));
  return true;
}

// --- combo boxes -----------------------------------------------------------

ComboView::ComboView(Control& c, ViewContext& ctx, QWidget* parent)
    : QComboBox(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  ApplyColors(*this, c, QPalette::Base);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    control_.Text = t.toStdString();
    ctx_.bridge.Raise(control_, EventKind::Change);
  });
  // Picking an item: the text is the item's before the game hears the click.
  connect(this, &QComboBox::activated, this, [this](int index) {
    control_.Text = itemText(index).toStdString();
    ctx_.bridge.Raise(control_, EventKind::Click);
  });
}

bool ComboView::SyncContent(bool) {
  bool changed = false;
  if (first_ || control_.Items != items_) {
    changed = true;
    first_ = false;
    items_ = control_.Items;
    const QSignalBlocker block(this);
    clear();
    for (const std::string& s : items_) addItem(QString::fromStdString(s));
  }
  const QString t = QString::fromStdString(control_.Text);
  if (currentText() != t) {
    changed = true;
    const QSignalBlocker block(this);
    setEditText(t);
  }
  return changed;
}

}  // namespace qm
