#include "qt/control_widgets.h"

#include <QPainter>
#include <QScrollBar>

#include "qt/art/painted.h"
#include "qt/movie_player.h"
#include "qt/pictures.h"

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
  if (QColor fore = ModelColor(c.ForeColor); fore.isValid()) {
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
  }
  if (QColor bg = ModelColor(c.BackColor); bg.isValid()) pal.setColor(back, bg);
  w.setPalette(pal);
}

Qt::Alignment AlignmentOf(const Control& c) {
  return c.Alignment == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

ControlView* MakeView(Control& c, ViewContext& ctx, QWidget* parent) {
  switch (c.Kind) {
    case ControlKind::Menu:
    case ControlKind::MenuItem: return nullptr;
    case ControlKind::Form:
    case ControlKind::Panel:
    case ControlKind::Picture: return new PictureView(c, ctx, parent);
    case ControlKind::Label: return new LabelView(c, ctx, parent);
    case ControlKind::TextBox:
      if (c.MultiLine) return new MultiTextView(c, ctx, parent);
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

void PictureView::SyncContent(bool rescaled) {
  if (!rescaled && control_.Picture == picture_ && size() == size_) return;
  picture_ = control_.Picture;
  size_ = size();
  stale_ = true;  // drawn when first painted: hidden panels cost nothing
  update();
}

void PictureView::Redraw() {
  stale_ = false;
  const QImage img = PictureOf(control_, scale_.factor);
  if (img.isNull()) pixmap_ = QPixmap();
  else if (!control_.Picture.empty())  // a picture file fills its control
    pixmap_ = QPixmap::fromImage(img.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  else pixmap_ = QPixmap::fromImage(img);
}

void PictureView::paintEvent(QPaintEvent*) {
  if (stale_) Redraw();
  QPainter p(this);
  const bool isPicture = control_.Kind == ControlKind::Picture;
  if (QColor bg = ModelColor(control_.BackColor); bg.isValid()) p.fillRect(rect(), bg);
  else if (control_.Kind == ControlKind::Form) p.fillRect(rect(), QColor::fromRgb(art::kWindowRgb));
  else if (!pixmap_.isNull() && !isPicture) p.fillRect(rect(), QColor(24, 24, 28));  // round its picture
  else if (!isPicture) p.fillRect(rect(), palette().window());
  if (!pixmap_.isNull()) p.drawPixmap(0, 0, pixmap_);
  if (control_.Border && control_.Kind == ControlKind::Panel) {
    p.setPen(QColor(0, 0, 0, 110));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureView::mousePressEvent(QMouseEvent* e) { click_.Press(PressDown(*e)); }

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(*this, *e)) RaiseClick();
}

// --- labels ----------------------------------------------------------------

LabelView::LabelView(Control& c, ViewContext& ctx, QWidget* parent)
    : QLabel(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(AlignmentOf(c) | Qt::AlignTop);
  setAutoFillBackground(!c.Transparent);
  ApplyColors(*this, c, QPalette::Window);
}

void LabelView::SyncContent(bool) {
  if (!first_ && control_.Text == text_) return;
  first_ = false;
  text_ = control_.Text;
  setText(ToWidgetText(text_));
}

void LabelView::mousePressEvent(QMouseEvent* e) { click_.Press(PressDown(*e)); }

void LabelView::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(*this, *e)) RaiseClick();
}

// --- text boxes ------------------------------------------------------------

LineTextView::LineTextView(Control& c, ViewContext& ctx, QWidget* parent)
    : QLineEdit(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setFrame(c.Border);
  setReadOnly(c.ReadOnly);
  setAlignment(AlignmentOf(c) | Qt::AlignVCenter);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  ApplyColors(*this, c, QPalette::Base);
  // Typing changes the control's text; the game hears of it as Change.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    control_.Text = t.toStdString();
    ctx_.bridge.Raise(control_, EventKind::Change);
  });
}

void LineTextView::SyncContent(bool) {
  const QString t = ToWidgetText(control_.Text);
  if (text() != t) setText(t);
}

MultiTextView::MultiTextView(Control& c, ViewContext& ctx, QWidget* parent)
    : QPlainTextEdit(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setFrameShape(c.Border ? QFrame::StyledPanel : QFrame::NoFrame);
  setReadOnly(c.ReadOnly);
  setVerticalScrollBarPolicy(c.ScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ApplyColors(*this, c, QPalette::Base);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (syncing_) return;
    control_.Text = ToModelText(toPlainText());
    text_ = control_.Text;
    ctx_.bridge.Raise(control_, EventKind::Change);
  });
}

void MultiTextView::SyncContent(bool) {
  if (!first_ && control_.Text == text_) return;
  first_ = false;
  text_ = control_.Text;
  syncing_ = true;
  setPlainText(ToWidgetText(text_));
  syncing_ = false;
}

// --- buttons ---------------------------------------------------------------

ButtonView::ButtonView(Control& c, ViewContext& ctx, QWidget* parent)
    : QPushButton(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { RaiseClick(); });
}

void ButtonView::SyncContent(bool) {
  const QString t = ToWidgetText(control_.Text);
  if (text() != t) setText(t);
}

// --- lists -----------------------------------------------------------------

ListView::ListView(Control& c, ViewContext& ctx, QWidget* parent)
    : QListWidget(parent), ControlView(c, ctx) {
  setObjectName(QString::fromStdString(c.Name));
  setFrameShape(c.Border ? QFrame::StyledPanel : QFrame::NoFrame);
  ApplyColors(*this, c, QPalette::Base);
  connect(this, &QListWidget::itemClicked, this, [this] { RaiseClick(); });
}

void ListView::SyncContent(bool) {
  if (!first_ && control_.Items == items_) return;
  first_ = false;
  items_ = control_.Items;
  clear();
  for (const std::string& s : items_) addItem(QString::fromStdString(s));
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

void ComboView::SyncContent(bool) {
  if (first_ || control_.Items != items_) {
    first_ = false;
    items_ = control_.Items;
    const QSignalBlocker block(this);
    clear();
    for (const std::string& s : items_) addItem(QString::fromStdString(s));
  }
  const QString t = QString::fromStdString(control_.Text);
  if (currentText() != t) {
    const QSignalBlocker block(this);
    setEditText(t);
  }
}

}  // namespace qm
