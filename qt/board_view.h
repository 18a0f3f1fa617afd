#pragma once
// The board: the window's design scaled evenly to fill the space it is given,
// with bars around it where the proportions differ.
#include <QWidget>

#include "qt/form_mirror.h"

namespace qm {

class BoardView : public QWidget {
  Q_OBJECT
 public:
  BoardView(Game& game, ViewContext& ctx, QWidget* parent = nullptr);

  FormMirror& mirror() { return mirror_; }
  const Scale& scale() const { return mirror_.scale(); }
  // The design's extent in pixels at scale 1: the window and every panel on it.
  QSizeF DesignPx() const { return design_; }
  // A point of this widget in the window's own twips (outside the board too).
  QPointF ToWindowTwips(QPointF local) const;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void Layout();

  Game& game_;
  FormMirror mirror_;
  QSizeF design_;
};

}  // namespace qm
