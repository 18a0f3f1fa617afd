#include "qt/movie_player.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimerEvent>

#include "qt/region_blit.h"

namespace qm {

namespace {

// The raster engine splits each larger fill of a frame among the threads of
// the global pool and waits for them, many times a frame; their hand-offs
// cost more than the fills. Drawn on one of those threads, a frame's fills
// stay whole, and the hand-off comes once a frame.
void DrawOnPoolThread(const std::function<void()>& draw) {
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    draw();
    done.release();
  });
  done.acquire();
}

// Below this height a movie's fills are too small to be split.
constexpr int kSplitHeight = 128;

}  // namespace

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
    Release();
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

void MovieView::hideEvent(QHideEvent* e) {
  UpdateTimer();
  // Hidden by the game, not by the window being minimised: nothing of it is
  // needed until it shows again.
  if (!e->spontaneous()) Release();
}

void MovieView::Release() {
  backdrop_ = QPixmap();
  layer_ = QImage();
  if (spec_->release != nullptr) spec_->release();
}

void MovieView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != timer_.timerId()) return QWidget::timerEvent(e);
  Step();
}

void MovieView::Step() {
  ++time_.tick;
  const int frame = Frame();
  control_.FrameNum = frame;  // the movie's frame is the control's to report
  written_ = frame;
  update(Changed());
  for (const movies::MovieCue& cue : spec_->cues)
    if (cue.frame == frame) Send(cue.command);
}

void MovieView::Send(const char* command) {
  EventArgs a;
  a.Command = command;
  ctx_.bridge.Raise(control_, EventKind::FSCommand, a);
}

QRegion MovieView::Changed() const {
  const std::span<const QRectF> parts = spec_->changes ? spec_->changes(time_) : std::span<const QRectF>();
  if (parts.empty()) return rect();
  QRegion changed;
  for (const QRectF& f : parts)
    changed += QRectF(f.x() * width(), f.y() * height(), f.width() * width(), f.height() * height()).toAlignedRect();
  return changed & rect();
}

void MovieView::PaintLayer(const QRegion& region) {
  const qreal ratio = devicePixelRatioF();
  if (layer_.size() != size() * ratio || layer_.devicePixelRatio() != ratio) {
    layer_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(ratio);
    // Text is laid out for the screen's resolution, as on the widget itself.
    layer_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    layer_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  }
  DrawOnPoolThread([&] {
    QPainter l(&layer_);
    l.setClipRegion(region);
    l.setCompositionMode(QPainter::CompositionMode_Source);
    l.fillRect(region.boundingRect(), Qt::transparent);
    l.setCompositionMode(QPainter::CompositionMode_SourceOver);
    l.setRenderHint(QPainter::Antialiasing);
    l.setRenderHint(QPainter::TextAntialiasing);
    spec_->paint(l, QRectF(rect()), time_);
  });
}

void MovieView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (spec_->backdrop != nullptr) {
    if (backdrop_.size() != size()) {
      backdrop_ = QPixmap(size());
      backdrop_.fill(Qt::transparent);
      QPainter b(&backdrop_);
      b.setRenderHint(QPainter::Antialiasing);
      spec_->backdrop(b, QRectF(rect()));
    }
    DrawWithin(p, e->region(), backdrop_);
  }
  if (height() >= kSplitHeight) {
    PaintLayer(e->region());
    DrawWithin(p, e->region(), layer_);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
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
