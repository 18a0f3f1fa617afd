#include "qt/movie_player.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QBasicTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "qt/control_widgets.h"
#include "qt/frame_thread.h"
#include "qt/pictures.h"
#include "qt/region_blit.h"

namespace qm {

namespace {

// Clears the parts of the layer lying under region (in the widget's units;
// the layer lies at `at`) straight in its memory: a painter's fills cost
// more to set up than to do, rectangle by rectangle.
void ClearWithin(QImage& layer, const QRegion& region, QPoint at) {
  const qreal ratio = layer.devicePixelRatio();
  const qsizetype line = layer.bytesPerLine();
  uchar* bits = layer.bits();
  for (const QRect& r : region) {
    const QRectF px(QPointF(r.topLeft() - at) * ratio, QSizeF(r.size()) * ratio);
    const QRect rows = px.toAlignedRect() & layer.rect();
    for (int y = rows.top(); y <= rows.bottom(); ++y)
      std::memset(bits + y * line + rows.left() * 4, 0, static_cast<size_t>(rows.width()) * 4);
  }
}

// Joins each two boxes that cover no more together than apart: a region of
// fewer, larger rectangles costs less to build and to paint within, every
// stroke and fill in it clipped span by span.
void MergeCrowded(std::vector<QRect>& boxes) {
  auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const QRect both = boxes[i] | boxes[j];
        if (area(both) > area(boxes[i]) + area(boxes[j])) continue;
        boxes[i] = both;
        boxes[j] = boxes.back();
        boxes.pop_back();
        merged = true;
        j = i;  // the grown box may now take in those already passed
      }
  }
}

// The whole pixels of a widget of `size` that a share of it (0..1 across and
// down) touches.
QRect ShareOn(const QRectF& f, QSize size) {
  return QRectF(f.x() * size.width(), f.y() * size.height(), f.width() * size.width(), f.height() * size.height())
      .toAlignedRect();
}

// A clear premultiplied picture, its memory cleared by the system as it is
// handed over rather than by a pass of its own (and, screen-sized, touched
// first by whatever draws on it); null where there is no memory for it.
QImage ClearImage(QSize px) {
  const qsizetype line = qsizetype(px.width()) * 4;
  void* bits = std::calloc(static_cast<size_t>(line) * static_cast<size_t>(px.height()), 1);
  if (bits == nullptr) return {};
  return QImage(static_cast<uchar*>(bits), px.width(), px.height(), line, QImage::Format_ARGB32_Premultiplied,
                [](void* p) { std::free(p); }, bits);
}

// Below this height a movie's fills are too small to be split.
constexpr int kSplitHeight = 128;

// Whether what w shows may change by itself: a movie playing in it, or the
// keys' focus (a caret blinks).
bool Moves(const QWidget& w) {
  if (w.hasFocus()) return true;
  if (const auto* movie = qobject_cast<const MovieView*>(&w); movie != nullptr && movie->Running())
    return true;
  for (const QObject* o : w.children())
    if (const auto* child = qobject_cast<const QWidget*>(o);
        child != nullptr && !child->isWindow() && child->isVisible() && Moves(*child))
      return true;
  return false;
}

// A movie's frame of one tick and what it changes on its widget.
struct TickFrame {
  QPointer<MovieView> view;
  QRegion changed;
};

// Paints the frames of a tick. A frame alone is painted straight away, so
// that the tick costs no wake-up of the event loop of its own. Several are
// painted together once the event loop comes round to it: painted one by
// one, each would be sent to the screen apart, waking the display server
// amid the tick.
void Paint(const std::vector<TickFrame>& frames) {
  for (const TickFrame& f : frames)
    if (f.view != nullptr) {
      if (frames.size() == 1) f.view->repaint(f.changed);
      else f.view->update(f.changed);
    }
}

// One clock for every playing movie: their frames come together, so the
// window is painted and sent to the screen once a tick, not once a movie.
class MovieClock : public QObject {
 public:
  static MovieClock& Get() {
    static MovieClock clock;
    return clock;
  }
  void Add(MovieView* v) {
    if (std::find(views_.begin(), views_.end(), v) == views_.end()) views_.push_back(v);
    if (!timer_.isActive()) timer_.start(1000 / movies::kFramesPerSecond, this);
  }
  void Remove(MovieView* v) {
    std::erase(views_, v);
    if (views_.empty()) timer_.stop();
  }

 protected:
  void timerEvent(QTimerEvent* e) override {
    if (e->timerId() != timer_.timerId()) return QObject::timerEvent(e);
    // A movie's word may start or stop others: each still playing steps once.
    const std::vector<MovieView*> ticking = views_;
    std::vector<TickFrame> frames;
    for (MovieView* v : ticking)
      if (std::find(views_.begin(), views_.end(), v) != views_.end()) {
        const QPointer<MovieView> view(v);
        const QRegion changed = v->StepUnpainted();
        if (view != nullptr && !changed.isEmpty()) frames.push_back({view, changed});
      }
    Paint(frames);
  }

 private:
  std::vector<MovieView*> views_;
  QBasicTimer timer_;
};

// The window's own picture in memory, where a widget's painter draws, if
// that painter maps onto it by no more than a scale; with what the painter
// may touch there, in the picture's pixels, for the whole paint (a movie
// may replace its own clip or drop it).
struct WindowImage {
  const QImage* image = nullptr;
  QTransform toDevice;
  QRegion clip;
};

WindowImage WindowImageOf(QPainter& p, const QRegion& region) {
  QPaintEngine* engine = p.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  const QTransform toDevice = p.deviceTransform();
  if (device == nullptr || device->devType() != QInternal::Image || toDevice.type() > QTransform::TxScale) return {};
  const auto* image = static_cast<const QImage*>(device);
  if (image->depth() < 16) return {};  // no painter draws on a palette
  return {image, toDevice, engine->systemClip().isEmpty() ? toDevice.map(region) : engine->systemClip()};
}

}  // namespace

MovieView::MovieView(Control& c, ViewContext& ctx, QWidget* parent)
    : QWidget(parent), ControlView(c, ctx), spec_(&movies::FindMovie("")) {
  setObjectName(QString::fromStdString(c.Name));
  setCursor(Qt::PointingHandCursor);
  ctx_.watchers.push_back({this, this});
  // The keys' focus changes a control's look with no sync: a caret shows
  // or goes.
  connect(qApp, &QApplication::focusChanged, this, [this] { beneathStale_ = true; });
}

MovieView::~MovieView() {
  MovieClock::Get().Remove(this);
  // Whatever the movie still draws on other threads (a backdrop drawn
  // ahead, pictures it begins) is waited for while the application lives.
  Release();
}

void MovieView::Restart(int frame) {
  time_ = movies::MovieTime{.place = time_.place};
  time_.tick = qMax(0, frame - 1);
  written_ = frame;
  update();
}

bool MovieView::SyncContent(bool) {
  const bool changed = control_.Movie != movie_ || control_.FrameNum != written_ || control_.Playing != playing_;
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
  return changed;
}

void MovieView::LookChanged(const QWidget& w, const QRect& was) {
  if (beneathStale_) return;
  if (&w == this && w.geometry() == was) return;  // its own frames lie over nothing of its own
  QWidget* top = window();
  if (w.window() != top) return;
  if (w.isWindow()) {
    beneathStale_ = true;
    return;
  }
  // Whatever lies or lay over or under it, in the window's units.
  const QPoint origin = w.parentWidget()->mapTo(top, QPoint(0, 0));
  const QRect mine(mapTo(top, QPoint(0, 0)), size());
  if (mine.intersects(w.geometry().translated(origin)) || mine.intersects(was.translated(origin)))
    beneathStale_ = true;
}

void MovieView::UpdateTimer() {
  // Only a movie that plays on the screen costs anything.
  const bool run = playing_ && isVisible();
  if (run == running_) return;
  running_ = run;
  beneathStale_ = true;  // where something moves beneath, a stopped movie goes see-through
  if (run) MovieClock::Get().Add(this);
  else MovieClock::Get().Remove(this);
}

void MovieView::showEvent(QShowEvent*) { UpdateTimer(); }

void MovieView::hideEvent(QHideEvent* e) {
  UpdateTimer();
  // Hidden by the game, not by the window being minimised: nothing of it is
  // needed until it shows again.
  if (!e->spontaneous()) Release();
}

void MovieView::resizeEvent(QResizeEvent*) {
  // A large movie's backdrop is most of its first frame: begun on a thread
  // of its own once the widget has its size, it is drawn while the window
  // is laid out and what lies around the movie is painted. Drawn as the
  // kept backdrop is, so that it looks the same.
  if (spec_->backdrop == nullptr || height() < kSplitHeight || width() <= 0) return;
  BackdropAhead();
  const qreal dpr = devicePixelRatioF();
  // Only the memory is asked for here: it is cleared as it is first drawn on.
  QImage blank = ClearImage(DevicePx(size(), dpr));
  if (blank.isNull()) return;
  blank.setDevicePixelRatio(dpr);
  LayWordsOutAsOn(blank, *this);
  backdropAhead_ = std::async(std::launch::async, [draw = spec_->backdrop, size = size(),
                                                   image = std::move(blank)]() mutable {
    QPainter b(&image);
    b.setRenderHint(QPainter::Antialiasing);
    draw(b, QRectF(QPointF(0, 0), QSizeF(size)));
    b.end();
    // Kept opaque where it is, it is copied onto the window, not blended.
    if (EveryPixelOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
  });
}

QImage MovieView::BackdropAhead() { return backdropAhead_.valid() ? backdropAhead_.get() : QImage(); }

void MovieView::Release() {
  BackdropAhead();
  backdrop_ = QPixmap();
  backdropDue_ = false;
  layer_ = QImage();
  if (!beneath_.isNull()) setAttribute(Qt::WA_OpaquePaintEvent, false);
  beneath_ = BeneathPicture();
  moving_ = QRegion();
  beneathStale_ = true;
  if (spec_->release != nullptr) spec_->release();
}

QRegion MovieView::Advance() {
  ++time_.tick;
  const int frame = Frame();
  control_.FrameNum = frame;  // the movie's frame is the control's to report
  written_ = frame;
  return Changed() + moving_;
}

void MovieView::SendCues() {
  const int frame = Frame();
  for (const movies::MovieCue& cue : spec_->cues)
    if (cue.frame == frame) Send(cue.command);
}

void MovieView::Step() {
  update(Advance());
  SendCues();
}

QRegion MovieView::StepUnpainted() {
  const QRegion changed = Advance();
  SendCues();  // the last thing done here: a word may take the movie away
  return changed;
}

void MovieView::Send(const char* command) {
  EventArgs a;
  a.Command = command;
  ctx_.bridge.Raise(control_, EventKind::FSCommand, a);
}

QRegion MovieView::Changed() const {
  const std::span<const QRectF> parts = spec_->changes ? spec_->changes(time_) : std::span<const QRectF>();
  if (parts.empty()) return rect();
  std::vector<QRect> boxes;
  boxes.reserve(parts.size());
  for (const QRectF& f : parts)
    boxes.push_back(ShareOn(f, size()));
  MergeCrowded(boxes);
  QRegion changed;
  for (const QRect& box : boxes) changed += box;
  return changed & rect();
}

void MovieView::PaintLayer(const QRegion& region) {
  // The layer holds only the part being painted, and is made anew when it
  // is too small for it or far too large, as once a movie's opening is over.
  const QRect part = region.boundingRect();
  const qreal ratio = devicePixelRatioF();
  const QSize need = DevicePx(part.size(), ratio);
  const qint64 room = qint64(layer_.width()) * layer_.height(), wanted = qint64(need.width()) * need.height();
  if (layer_.width() < need.width() || layer_.height() < need.height() || room > 4 * wanted ||
      layer_.devicePixelRatio() != ratio) {
    layer_ = QImage(need, QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(ratio);
    // Text is laid out for the screen's resolution, as on the widget itself.
    LayWordsOutAsOn(layer_, *this);
  }
  layerAt_ = part.topLeft();
  DrawOnPoolThread([&] {
    ClearWithin(layer_, region, layerAt_);
    QPainter l(&layer_);
    l.translate(-layerAt_);
    // A movie's own drawing is clipped to the part's bounds only: under a
    // clip of many rectangles every fill goes span by span, and what is
    // drawn beside the region is never laid on the widget.
    l.setClipRect(part);
    l.setRenderHint(QPainter::Antialiasing);
    l.setRenderHint(QPainter::TextAntialiasing);
    spec_->paint(l, QRectF(rect()), time_);
  });
}

namespace {

// The visible controls below `movie` on its panel that lie under it, from
// the bottom up.
std::vector<QWidget*> ControlsBelow(const QWidget& movie) {
  std::vector<QWidget*> below;
  for (QObject* o : movie.parentWidget()->children()) {
    if (o == &movie) break;
    auto* w = qobject_cast<QWidget*>(o);
    if (w != nullptr && !w->isWindow() && w->isVisible() && w->geometry().intersects(movie.geometry()))
      below.push_back(w);
  }
  return below;
}

}  // namespace

void MovieView::DrawBeneath(QImage& into, QPoint at, const QRect& part) const {
  {
    QPainter clear(&into);
    clear.setCompositionMode(QPainter::CompositionMode_Source);
    clear.fillRect(part.translated(-at), Qt::transparent);
  }
  parentWidget()->render(&into, part.topLeft() - at, QRegion(part.translated(pos())), QWidget::DrawWindowBackground);
  for (QWidget* w : ControlsBelow(*this)) {
    const QRegion under = QRegion(part.translated(pos() - w->pos())) & w->rect();
    if (under.isEmpty()) continue;
    // A control with no background of its own shows what lies under it.
    const QWidget::RenderFlags own =
        w->autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
    w->render(&into, under.boundingRect().topLeft() + w->pos() - pos() - at, under, own | QWidget::DrawChildren);
  }
}

void MovieView::TakeBeneath() {
  beneathStale_ = false;
  QWidget* under = parentWidget();
  const qreal dpr = devicePixelRatioF();
  const bool still = spec_->backdrop == nullptr && under != nullptr && under->testAttribute(Qt::WA_OpaquePaintEvent);
  // What moves by itself beneath is hidden by the movie, which paints it
  // with each of its own frames, taking the picture there again: a movie
  // standing still stays see-through over it.
  moving_ = QRegion();
  if (still)
    for (QWidget* w : ControlsBelow(*this))
      if (Moves(*w)) moving_ += w->geometry().translated(-pos()) & rect();
  if (!still || (!moving_.isEmpty() && !running_)) {
    moving_ = QRegion();
    if (!beneath_.isNull()) {
      // Painted see-through from the next frame on, all of it.
      beneath_ = BeneathPicture();
      setAttribute(Qt::WA_OpaquePaintEvent, false);
      update();
    }
    return;
  }
  // Taken again in the format the last was turned to, the window's: compared
  // with it and kept as it comes, with no screen-sized copy turned over.
  QImage taken(DevicePx(size(), dpr), beneath_.isNull() ? QImage::Format_ARGB32_Premultiplied : beneath_.format());
  taken.setDevicePixelRatio(dpr);
  DrawBeneath(taken, QPoint(0, 0), rect());
  if (!beneath_.isNull() && beneath_.size() == taken.size()) {
    // Only where it changed need the movie be painted anew.
    const auto [first, last] = beneath_.RowsDifferingFrom(taken);
    if (first >= 0)
      update(QRectF(0, first / dpr, width(), (last - first + 1) / dpr).toAlignedRect());
  } else if (!beneath_.isNull()) {
    update();
  }
  KeepBeneath(taken);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void MovieView::TakeBeneathAgain(const QRect& part) {
  if (QImage* whole = beneath_.WholeToDrawOn()) return DrawBeneath(*whole, QPoint(0, 0), part);
  const qreal dpr = devicePixelRatioF();
  QImage into(DevicePx(part.size(), dpr), beneath_.format());
  into.setDevicePixelRatio(dpr);
  DrawBeneath(into, part.topLeft(), part);
  beneath_.Put(into, (QPointF(part.topLeft()) * dpr).toPoint());
}

void MovieView::KeepBeneath(const QImage& taken) {
  const qreal dpr = devicePixelRatioF();
  const auto* panel = qobject_cast<const PictureView*>(parentWidget());
  // Only a frame drawn straight into the window copies from it part by part
  // (and only at whole pixels is the panel's picture laid out alike).
  if (panel == nullptr || height() < kSplitHeight || dpr != std::floor(dpr)) {
    beneath_ = BeneathPicture(taken);
    return;
  }
  const auto ratio = static_cast<int>(dpr);
  QRegion own;
  for (const QRect& r : moving_) own += QRect(r.topLeft() * ratio, r.size() * ratio);
  beneath_ = BeneathPicture(taken, panel->Kept(), pos() * ratio, own);
}

QImage MovieView::WindowPixels(QPainter& p, const QRegion& region) const {
  const WindowImage window = WindowImageOf(p, region);
  const qreal dpr = devicePixelRatioF();
  if (window.image == nullptr || window.toDevice.m11() != dpr || window.toDevice.m22() != dpr) return {};
  const QImage& target = *window.image;
  if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32_Premultiplied) return {};
  const QPointF corner = window.toDevice.map(QPointF(0, 0));
  const QRect px(corner.toPoint(), DevicePx(size(), dpr));
  if (QPointF(px.topLeft()) != corner || !target.rect().contains(px)) return {};
  // Opaque pixels lie alike in both formats.
  const qsizetype line = target.bytesPerLine();
  QImage under(const_cast<uchar*>(target.constBits()) + px.y() * line + px.x() * 4, px.width(), px.height(), line,
               QImage::Format_ARGB32_Premultiplied);
  under.setDevicePixelRatio(dpr);
  // Only what the widget's painter may touch.
  under.paintEngine()->setSystemClip(window.clip.translated(-px.topLeft()));
  return under;
}

bool MovieView::PaintStraight(QPainter& p, const QRegion& region, BeneathPicture& beneath) {
  // Drawn in the window's own picture, a frame needs no layer to be cleared
  // and laid on. The widget's painter is done with first; it only waits
  // meanwhile.
  const WindowImage window = WindowImageOf(p, region);
  if (window.image == nullptr) return false;
  const QImage& target = *window.image;
  const QTransform& toDevice = window.toDevice;
  const QRegion& clip = window.clip;
  QImage same(const_cast<uchar*>(target.constBits()), target.width(), target.height(), target.bytesPerLine(),
              target.format());
  LayWordsOutAsOn(same, *this);
  same.paintEngine()->setSystemClip(clip);
  if (!beneath.isNull() && beneath.format() != same.format()) beneath.ConvertTo(same.format());
  p.end();
  DrawOnPoolThread([&] {
    if (!beneath.isNull())
      beneath.CopyWithin(same, clip & toDevice.map(region), toDevice.map(QPoint(0, 0)));
    QPainter l(&same);
    l.setWorldTransform(toDevice);
    l.setRenderHint(QPainter::Antialiasing);
    l.setRenderHint(QPainter::TextAntialiasing);
    spec_->paint(l, QRectF(rect()), time_);
  });
  return true;
}

void MovieView::paintEvent(QPaintEvent* e) {
  // A backdrop drawn ahead for a size the widget no longer has is dropped.
  if (QImage ahead = BackdropAhead(); !ahead.isNull() && ahead.deviceIndependentSize() == QSizeF(size()) &&
                                      ahead.devicePixelRatio() == devicePixelRatioF())
    backdrop_ = QPixmap::fromImage(std::move(ahead), Qt::NoOpaqueDetection);
  // What lies beneath was left out of this paint where the movie was
  // opaque; were it no longer still, the last picture of it stands in once.
  const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent) && spec_->backdrop == nullptr;
  // Under what moves by itself, the picture is taken as it is now; before
  // anything else holds the picture, so that it is drawn on in place.
  if (opaque && !beneath_.isNull() && !beneathStale_)
    if (const QRegion again = moving_ & e->region(); !again.isEmpty()) TakeBeneathAgain(again.boundingRect());
  BeneathPicture under = opaque ? beneath_ : BeneathPicture();
  // Moved to a screen of another pixel ratio, the widget is painted anew
  // without a sync.
  if (beneathStale_ || (!beneath_.isNull() && (beneath_.devicePixelRatio() != devicePixelRatioF() ||
                                               beneath_.deviceIndependentSize() != QSizeF(size()))))
    TakeBeneath();
  if (opaque && !beneath_.isNull()) under = beneath_;
  QPainter p(this);
  const bool large = height() >= kSplitHeight;
  // While a large movie changes all over, its backdrop is kept and laid
  // under each frame; once only parts of it move, the whole is let go.
  qint64 area = 0;
  for (const QRect& r : e->region()) area += qint64(r.width()) * r.height();
  const bool partly = large && 2 * area < qint64(width()) * height();
  if (spec_->backdrop != nullptr && partly) {
    // Once only parts of it move, each part's backdrop is drawn with the
    // part, here and rectangle by rectangle: so few pixels cost less drawn
    // at once than handed to the pool and laid on from a layer.
    backdrop_ = QPixmap();
    layer_ = QImage();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const QRect& r : e->region()) {
      p.setClipRect(r);
      spec_->backdrop(p, QRectF(rect()));
      spec_->paint(p, QRectF(rect()), time_);
    }
    return;
  }
  if (spec_->backdrop != nullptr) {
    const qreal dpr = devicePixelRatioF();
    const bool stale = backdrop_.deviceIndependentSize() != QSizeF(size()) || backdrop_.devicePixelRatio() != dpr;
    QImage straight;
    if (stale && !std::exchange(backdropDue_, true)) straight = WindowPixels(p, e->region());
    if (!straight.isNull()) {
      // The movie's first frame shows sooner with its backdrop drawn
      // straight into the window's picture, with no picture of its own to
      // clear and copy; the frames after it keep that picture. Drawn as on
      // a picture of its own, so that it looks exactly as they will.
      backdrop_ = QPixmap();
      QPainter b(&straight);
      b.setRenderHint(QPainter::Antialiasing);
      spec_->backdrop(b, QRectF(rect()));
    } else if (stale) {
      backdrop_ = QPixmap(DevicePx(size(), dpr));
      backdrop_.setDevicePixelRatio(dpr);
      backdrop_.fill(Qt::transparent);
      QPainter b(&backdrop_);
      b.setRenderHint(QPainter::Antialiasing);
      spec_->backdrop(b, QRectF(rect()));
    }
    if (!backdrop_.isNull()) DrawWithin(p, e->region(), QPoint(0, 0), backdrop_);
  }
  if (large && spec_->backdrop == nullptr && PaintStraight(p, e->region(), under)) {
    // Kept in the window's own format from then on.
    if (!under.isNull() && beneath_.size() == under.size()) beneath_ = under;
    return;
  }
  if (!under.isNull()) {
    const QImage whole = under.Whole();
    // Kept whole from then on where it cannot be copied part by part.
    if (!beneath_.isNull() && beneath_.size() == under.size()) beneath_ = BeneathPicture(whole);
    DrawWithin(p, e->region(), QPoint(0, 0), whole);
  }
  if (large) {
    // Outside what the frame draws, the layer would be clear: nothing to lay on.
    QRegion inked = e->region();
    if (spec_->ink != nullptr)
      if (const QRectF f = spec_->ink(time_); !f.isEmpty())
        inked &= ShareOn(f, size());
    if (inked.isEmpty()) return;
    PaintLayer(inked);
    DrawWithin(p, inked, layerAt_, layer_);
    return;
  }
  // The area being painted, where the movie can see it.
  p.setClipRegion(e->region());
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
