#include "qt/movie_player.h"

#include <QPainter>
#include <QTimerEvent>

namespace qm {

MovieView::MovieView(Control& c, ViewContext& ctx, QWidget* parent)
    : QWidget(parent), ControlView(c, ctx), spec_(&movies::FindMovie("")) {
  setObjectName(QString::fromStdString(c.Name));
  setCursor(Qt::PointingHandCursor);
}

void MovieView::Restart(int frame) {
  time_ = movies::MovieTime{.place = time_.place};
  time_.tick = qMax(0, frame - 1);
  written_ = frame;
  update();
}

void MovieView::SyncContent(bool) {
  if (control_.Movie != movie_) {
    movie_ = control_.Movie;
    spec_ = &movies::FindMovie(movie_);
    backdrop_ = QPixmap();
    // A backdrop covers the movie: what lies under it need not be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent, spec_->backdrop != nullptr);
    Restart(1);
  } else if (control_.FrameNum != written_) {
    Restart(control_.FrameNum);
  }
  playing_ = control_.Playing;
  time_.place = QRectF(control_.Left, control_.Top, control_.Width, control_.Height);
  time_.place = QRectF(time_.place.topLeft() / 15, time_.place.size() / 15);
  UpdateTimer();
}

void MovieView::UpdateTimer() {
  // Only a movie that plays on the screen costs anything.
  const bool run = playing_ && isVisible();
  if (run && !timer_.isActive()) timer_.start(1000 / movies::kFramesPerSecond, this);
  if (!run && timer_.isActive()) timer_.stop();
}

void MovieView::showEvent(QShowEvent*) { UpdateTimer(); }
void MovieView::hideEvent(QHideEvent*) { UpdateTimer(); }

void MovieView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != timer_.timerId()) return QWidget::timerEvent(e);
  Step();
}

void MovieView::Step() {
  ++time_.tick;
  const int frame = Frame();
  control_.FrameNum = frame;  // the movie's frame is the control's to report
  written_ = frame;
  update();
  for (const movies::MovieCue& cue : spec_->cues)
    if (cue.frame == frame) Send(cue.command);
}

void MovieView::Send(const char* command) {
  EventArgs a;
  a.Command = command;
  ctx_.bridge.Raise(control_, EventKind::FSCommand, a);
}

void MovieView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (spec_->backdrop != nullptr) {
    const qreal dpr = devicePixelRatioF();
    if (backdrop_.deviceIndependentSize() != QSizeF(size()) || backdrop_.devicePixelRatio() != dpr) {
      backdrop_ = QPixmap(DevicePx(size(), dpr));
      backdrop_.setDevicePixelRatio(dpr);
      backdrop_.fill(Qt::transparent);
      QPainter b(&backdrop_);
      b.setRenderHint(QPainter::Antialiasing);
      spec_->backdrop(b, QRectF(rect()));
    }
    p.drawPixmap(0, 0, backdrop_);
  }
  spec_->paint(p, QRectF(rect()), time_);
}

void MovieView::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void MovieView::mouseReleaseEvent(QMouseEvent* e) {
  if (!std::exchange(pressed_, false) || e->button() != Qt::LeftButton) return;
  if (!rect().contains(e->position().toPoint()) || width() <= 0 || height() <= 0) return;
  const QPointF pos(e->position().x() / width(), e->position().y() / height());
  if (const char* command = spec_->click(time_, pos)) {
    time_.actTick = time_.tick;
    update();
    Send(command);
  }
}

}  // namespace qm
