#include "qt/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qm {

DragController::DragController(EventBridge& bridge, BoardView& board)
    : QObject(&board), bridge_(bridge), board_(board) {}

void DragController::Begin(Control& source, QPointF global) {
  QWidget* w = board_.mirror().WidgetOf(source);
  if (Active() || w == nullptr) return;
  source_ = &source;
  grab_ = w->mapFromGlobal(global);

  // The card's own picture, a little lifted, follows the pointer.
  // The picture is at the screen's pixels; it is laid out in the widget's.
  const QPixmap face = w->grab();
  const QSize size = w->size() + QSize(6, 6);
  QPixmap lifted(DevicePx(size, face.devicePixelRatio()));
  lifted.setDevicePixelRatio(face.devicePixelRatio());
  lifted.fill(Qt::transparent);
  {
    QPainter p(&lifted);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(5, 6, w->width(), w->height()), 6, 6);
    p.setOpacity(0.9);
    p.drawPixmap(0, 0, face);
  }
  ghost_ = new QLabel(&board_);
  ghost_->setObjectName(QStringLiteral("lifted card"));
  ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ghost_->setPixmap(lifted);
  ghost_->resize(size);
  Move(global);
  ghost_->show();
  ghost_->raise();
  qApp->installEventFilter(this);
}

void DragController::Move(QPointF global) {
  if (ghost_) ghost_->move((board_.mapFromGlobal(global) - grab_).toPoint());
}

DragController::Target DragController::TargetAt(QPointF global) const {
  const QPointF local = board_.mapFromGlobal(global);
  // The bars around the scaled board are no part of the window as the game
  // knows it: a card let go there would lie where it can never be seen.
  const QWidget* board = board_.mirror().board();
  if (board == nullptr || !board->geometry().contains(local.toPoint())) return {};
  const double perTwip = board_.scale().PxPerTwip();
  QWidget* hit = board_.childAt(local.toPoint());
  Control* c = hit ? board_.mirror().ControlOf(hit) : nullptr;
  if (c == nullptr) return {&bridge_.game().w.Form1, board_.ToWindowTwips(local)};
  const QWidget* cw = board_.mirror().WidgetOf(*c);
  return {c, cw->mapFromGlobal(global) / perTwip};
}

void DragController::Drop(QPointF global) {
  qApp->removeEventFilter(this);
  if (ghost_) {
    ghost_->hide();
    ghost_->deleteLater();
  }
  Control* source = std::exchange(source_, nullptr);
  const Target t = TargetAt(global);
  if (t.control != nullptr) {
    EventArgs a;
    a.Source = source;
    a.X = t.twips.x();
    a.Y = t.twips.y();
    a.Button = 1;
    bridge_.Raise(*t.control, EventKind::DragDrop, a);
  }
  bridge_.game().Dragging = nullptr;
  bridge_.Sync();
  if (source != nullptr) LayOnTop(*source);
}

// A card laid down lies on the cards it was dropped on, the way a player puts
// it down, but stays under the panel's buttons.
void DragController::LayOnTop(Control& card) {
  QWidget* w = board_.mirror().WidgetOf(card);
  if (w == nullptr || card.Parent == nullptr) return;
  const auto& kids = card.Parent->Children;
  auto first = std::find_if(kids.begin(), kids.end(), [&](const Control* c) { return c->Name == card.Name; });
  if (first != kids.end()) board_.mirror().StackUnderEarlier(w, *card.Parent, std::size_t(first - kids.begin()));
}

bool DragController::eventFilter(QObject*, QEvent* e) {
  if (!Active()) return false;
  switch (e->type()) {
    case QEvent::MouseMove: Move(static_cast<QMouseEvent*>(e)->globalPosition()); break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:  // a release we never saw
      Drop(static_cast<QMouseEvent*>(e)->globalPosition());
      break;
    default: break;
  }
  return false;
}

}  // namespace qm
