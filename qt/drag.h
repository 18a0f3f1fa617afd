#pragma once
// The manual drag of a card: started when a press handler has set the
// game's drag; the card's picture follows the pointer, and the release drops
// it on the control under the pointer (the window itself outside the board).
#include <QLabel>
#include <QObject>
#include <QPointer>

#include "qt/board_view.h"

namespace qm {

class DragController : public QObject {
  Q_OBJECT
 public:
  DragController(EventBridge& bridge, BoardView& board);

  void Begin(Control& source, QPointF global);
  bool Active() const { return source_ != nullptr; }

  // Where a drop at a point of the screen goes: the control under it and the
  // point in its twips; no control when the point is off the board (in the
  // bars around it, or outside the view).
  struct Target {
    Control* control = nullptr;
    QPointF twips;
  };
  Target TargetAt(QPointF global) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Move(QPointF global);
  void Drop(QPointF global);
  void LayOnTop(Control& card);

  EventBridge& bridge_;
  BoardView& board_;
  Control* source_ = nullptr;
  QPointF grab_;  // the pointer inside the card, in pixels
  QPointer<QLabel> ghost_;
};

}  // namespace qm
