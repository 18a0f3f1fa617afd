#include "qt/board_view.h"

#include <QPainter>

#include "qt/art/painted.h"
#include "qt/region_blit.h"

namespace qm {

namespace {

// The window's design size, grown to hold every panel laid on it.
QSizeF DesignExtent(const Control& form) {
  double w = form.Width, h = form.Height;
  for (const Control* c : form.Children) {
    if (c->Design.kind == ControlKind::Menu) continue;
    w = std::max(w, c->Left + c->Width);
    h = std::max(h, c->Top + c->Height);
  }
  return {w / 15.0, h / 15.0};
}

}  // namespace

BoardView::BoardView(Game& game, ViewContext& ctx, QWidget* parent)
    : QWidget(parent), game_(game), mirror_(game, ctx, this), design_(DesignExtent(game.w.Form1)) {
  setObjectName(QStringLiteral("board"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Laid out once it has its size (on its first resize), not at the default
  // size first and then again at the screen's.
  mirror_.Sync();
}

QPointF BoardView::ToWindowTwips(QPointF local) const {
  const QWidget* board = mirror_.board();
  const QPointF origin = board ? QPointF(board->pos()) : QPointF();
  return (local - origin) / scale().PxPerTwip();
}

void BoardView::resizeEvent(QResizeEvent*) { Layout(); }

void BoardView::Layout() {
  if (width() <= 0 || height() <= 0) return;
  const double factor = std::min(width() / design_.width(), height() / design_.height());
  mirror_.SetScale(factor);
  if (QWidget* board = mirror_.board()) {
    const QSize size(qRound(design_.width() * factor), qRound(design_.height() * factor));
    board->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
  }
}

void BoardView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  FillWithin(p, e->region(), QColor::fromRgb(art::kWindowRgb));
}

}  // namespace qm
