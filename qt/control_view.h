#pragma once
// The widget of one control: it mirrors the control's properties and passes
// the player's actions on as the control's events.
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "qt/event_bridge.h"
#include "qt/scale.h"

namespace qm {

// What keeps a picture of the controls around it, told whenever a sync
// changes how one looks or where it lies.
class LookWatcher {
 public:
  // `w` looks or lies otherwise now; `was` is where it lay before, in its
  // parent's units.
  virtual void LookChanged(const QWidget& w, const QRect& was) = 0;

 protected:
  ~LookWatcher() = default;
};

// What every view needs from the window around it.
struct ViewContext {
  EventBridge& bridge;
  // A press handler has set the game's drag: start it at the pointer.
  std::function<void(Control& source, QPointF global)> beginDrag;
  // Each while its object lives: views may outlive the context as the
  // window is taken down.
  struct Watcher {
    QPointer<const QObject> alive;
    LookWatcher* watcher;
  };
  std::vector<Watcher> watchers = {};

  void LookChanged(const QWidget& w, const QRect& was) {
    std::erase_if(watchers, [](const Watcher& v) { return v.alive.isNull(); });
    for (const Watcher& v : watchers) v.watcher->LookChanged(w, was);
  }
};

class ControlView {
 public:
  ControlView(Control& c, ViewContext& ctx) : control_(c), ctx_(ctx) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() const { return control_; }
  virtual QWidget* widget() = 0;
  const Scale& scale() const { return scale_; }

  // Brings the widget in step with its control; sets only what changed.
  void Sync(const Scale& s);

 protected:
  // Texts, items, pictures: whatever the kind of control shows. Whether
  // anything it shows changed.
  virtual bool SyncContent(bool rescaled) = 0;
  // Where the widget goes, given its place in the design; the widget's
  // font is already set.
  virtual QRect Placed(const QRect& design) const { return design; }

  // A press on the widget: raises MouseDown (twips inside the control) and
  // starts the drag when the handler asked for one. True when it did.
  bool PressDown(const QMouseEvent& e);
  void RaiseClick() { ctx_.bridge.Raise(control_, EventKind::Click); }

  Control& control_;
  ViewContext& ctx_;
  Scale scale_;

 private:
  bool synced_ = false;
  QRect rect_;
  bool visible_ = false;
  double fontPx_ = 0;
  bool bold_ = false;
};

// A click: press and release of the left button over the same widget, with
// no drag started between. Views with plain press/click behaviour share it.
class ClickTracker {
 public:
  void Press(bool dragStarted) { armed_ = !dragStarted; }
  // True when the release completes a click.
  bool Release(const QWidget& w, const QMouseEvent& e) {
    const bool click = armed_ && e.button() == Qt::LeftButton && w.rect().contains(e.position().toPoint());
    armed_ = false;
    return click;
  }

 private:
  bool armed_ = false;
};

// Mouse buttons and shift keys as the game counts them.
int ButtonCode(Qt::MouseButton b);
int ShiftCode(Qt::KeyboardModifiers m);

}  // namespace qm
