#pragma once
// The movie player: plays the animation its control's Movie names, keeps
// FrameNum and Playing, and sends the movie's words as FSCommand events.
#include <QWidget>

#include <future>

#include "qt/beneath_picture.h"
#include "qt/control_view.h"
#include "qt/movies/movie_table.h"

namespace qm {

class MovieView : public QWidget, public ControlView, private LookWatcher {
  Q_OBJECT
 public:
  MovieView(Control& c, ViewContext& ctx, QWidget* parent);
  ~MovieView() override;
  QWidget* widget() override { return this; }

  const movies::MovieSpec& spec() const { return *spec_; }
  const movies::MovieTime& time() const { return time_; }
  bool Running() const { return running_; }
  // What it keeps of what lies beneath it.
  const BeneathPicture& beneath() const { return beneath_; }
  // Plays one frame, as the movie's timer does: the frame is reported and
  // any word the movie sends on it is sent.
  void Step();
  // The same, leaving the frame to be painted by the caller: what it
  // changes on the widget.
  QRegion StepUnpainted();
  // The movie sends a word: the control's FSCommand event.
  void Send(const char* command);

 protected:
  bool SyncContent(bool rescaled) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void LookChanged(const QWidget& w, const QRect& was) override;

 private:
  void Restart(int frame);
  int Frame() const { return movies::FrameAt(time_.tick, spec_->frames); }
  // Moves on a frame and reports it; what that changes on the widget.
  QRegion Advance();
  // Sends the words the movie sends on the frame it stands at.
  void SendCues();
  void UpdateTimer();
  // What the frame just stepped to changes on the widget.
  QRegion Changed() const;
  // The movie's frame, within `region`, into layer_.
  void PaintLayer(const QRegion& region);
  // A movie with no backdrop, within `region`, straight into the image the
  // widget is painted into, over `beneath` where that is not null; false
  // where the widget is not painted into an image. `beneath` is turned to
  // that image's format.
  // The pixels of the window's own picture under the widget, clipped to
  // what its painter may touch within `region`, as a picture to draw on; null
  // where the widget is not painted at whole pixels of a 32-bit picture.
  QImage WindowPixels(QPainter& p, const QRegion& region) const;
  bool PaintStraight(QPainter& p, const QRegion& region, BeneathPicture& beneath);
  // Lets go of every picture kept for the movie.
  void Release();
  // The backdrop drawn ahead for the widget's size, once drawn; null if none
  // was begun. Anything that draws or releases the movie waits for it first,
  // as it draws with the movie's own painters.
  QImage BackdropAhead();
  // Takes what lies under a movie with no backdrop (the picture of an
  // opaque panel and the controls on it), so that the movie covers it and
  // it is not painted again beneath each frame; where something under it
  // moves by itself, that part is taken again whenever it is painted.
  void TakeBeneath();
  // What lies under the movie within `part` (in its own units), drawn into
  // `into`, a picture at the screen's pixels whose top left lies at `at`.
  void DrawBeneath(QImage& into, QPoint at, const QRect& part) const;
  // What lies under the movie within `part` taken again, in place.
  void TakeBeneathAgain(const QRect& part);
  // `taken` kept as beneath_, sharing what it can with the panel's picture.
  void KeepBeneath(const QImage& taken);

  const movies::MovieSpec* spec_;
  QPixmap backdrop_;  // the movie's backdrop at the widget's size
  bool backdropDue_ = false;  // the first frame drew it straight; the next keeps it
  std::future<QImage> backdropAhead_;  // being drawn on a thread of its own
  QImage layer_;      // a large movie's frames, drawn clear of the window
                      // where they cannot be drawn straight into it
  QPoint layerAt_;    // where the layer lies on the widget
  BeneathPicture beneath_;  // what lies under the movie, at the screen's
                            // pixels; null while the movie is see-through
  bool beneathStale_ = true;  // the window may have changed under the movie
  QRegion moving_;  // where, under the movie, something moves by itself
  std::string movie_;
  movies::MovieTime time_;
  int written_ = 0;  // the FrameNum last written to the control
  bool playing_ = false;
  bool pressed_ = false;
  bool running_ = false;  // stepped by the movies' clock
};

}  // namespace qm
