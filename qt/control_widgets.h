#pragma once
// One widget class per kind of control.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qt/art/art_table.h"
#include "qt/art/control_looks.h"
#include "qt/control_view.h"

namespace qm {

// Makes the view of c as a child of parent (the window itself when c is
// Form1); null for the menus, which live in the menu bar.
ControlView* MakeView(Control& c, ViewContext& ctx, QWidget* parent);

// Panels and pictures: a background, a picture, presses, clicks and drags.
class PictureView : public QWidget, public ControlView {
  Q_OBJECT
 public:
  PictureView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }
  // The picture it keeps at the screen's pixels, shared, not copied; null
  // while it has none.
  QImage Kept() const { return pixmap_.toImage(); }

 protected:
  bool SyncContent(bool rescaled) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Redraw();

  QPixmap pixmap_;
  bool opaquePicture_ = false;  // pixmap_ has no clear pixel
  bool stale_ = true;
  std::string picture_;
  QSize size_;
  ClickTracker click_;
};

// A transparent label is part of the picture it lies on: presses go through
// it to that picture. A label's text is never cut off: a caption that fits
// its text grows about its middle, and other text that overflows its box is
// set a little smaller.
class LabelView : public QLabel, public ControlView {
  Q_OBJECT
 public:
  LabelView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;
  QRect Placed(const QRect& design) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void FitFont();

  const art::ControlLook* look_;
  std::string text_;
  bool first_ = true;
  QSize fitted_;
  ClickTracker click_;
};

class LineTextView : public QLineEdit, public ControlView {
  Q_OBJECT
 public:
  LineTextView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  const art::ControlLook* look_;
  const art::ArtEntry* art_;  // a picture behind the text, or null
  QPixmap backdrop_;
};

class MultiTextView : public QPlainTextEdit, public ControlView {
  Q_OBJECT
 public:
  MultiTextView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;

 private:
  std::string text_;
  bool first_ = true;
  bool syncing_ = false;
};

class ButtonView : public QPushButton, public ControlView {
  Q_OBJECT
 public:
  ButtonView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;
};

class ListView : public QListWidget, public ControlView {
  Q_OBJECT
 public:
  ListView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;

 private:
  std::vector<std::string> items_;
  bool first_ = true;
};

class ComboView : public QComboBox, public ControlView {
  Q_OBJECT
 public:
  ComboView(Control& c, ViewContext& ctx, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  bool SyncContent(bool rescaled) override;

 private:
  std::vector<std::string> items_;
  bool first_ = true;
};

// Texts of the model (lines end in CR LF) and of the widgets.
QString ToWidgetText(const std::string& s);
std::string ToModelText(const QString& s);

}  // namespace qm
