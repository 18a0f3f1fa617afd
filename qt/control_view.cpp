/*
 * Brings a control's widget in step with the game and turns a press on it into the game's
 * MouseDown. Sync sets font, geometry, content and visibility only where they differ from what it
 * last set, then tells the watchers in ctx_. PressDown raises the event and starts the drag its
 * handler asked for.
 */
#include "qt/control_view.h"

#include "qt/art/type_faces.h"
#include "qt/heap_trim.h"

namespace qm {

// Single bits, as in the game's codes; a press carries one button, so only one bit is set.
int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// Bits add up: Shift with Alt gives 5.
int ShiftCode(Qt::KeyboardModifiers m) {
  return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

void ControlView::Sync(const Scale& s) {
  QWidget* w = widget();
  // The first sync counts as rescaled, so everything is set once.
  const bool rescaled = !synced_ || s.factor != scale_.factor;
  // Taken before any change, so watchers can redraw where the widget lay.
  const QRect was = w->geometry();
  bool changed = rescaled;
  scale_ = s;
  const double fontPx = s.FontPx(control_.Design.font);
  if (rescaled || fontPx != fontPx_ || control_.Design.bold != bold_) {
    w->setFont(art::ControlFont(fontPx, control_.Design.bold));
    fontPx_ = fontPx;
    bold_ = control_.Design.bold;
    changed = true;
  }
  if (control_.Design.kind != ControlKind::Form) {  // the board view places the window's own
    const QRect r = Placed(s.Rect(control_));
    if (!synced_ || r != rect_) {
      w->setGeometry(r);
      rect_ = r;
      changed = true;
    }
  }
  // Called first, so content is synced even when something else already changed.
  changed = SyncContent(rescaled) || changed;
  if (!synced_ || control_.Visible != visible_) {
    // A screen's worth put away: what it held goes back to the system.
    if (synced_ && !control_.Visible && IsLarge(w->size())) TrimHeapSoon();
    w->setVisible(control_.Visible);
    visible_ = control_.Visible;
    changed = true;
  }
  synced_ = true;
  if (changed) ctx_.LookChanged(*w, was);
}

bool ControlView::PressDown(const QMouseEvent& e) {
  EventArgs a;
  a.Button = ButtonCode(e.button());
  a.Shift = ShiftCode(e.modifiers());
  // From the widget's own pixels, using the scale of the last Sync.
  a.X = scale_.Twips(e.position().x());
  a.Y = scale_.Twips(e.position().y());
  ctx_.bridge.Raise(control_, EventKind::MouseDown, a);
  Control* dragged = ctx_.bridge.game().Dragging;
  // A handler may set a drag or close the game; with no drag, or once closed, the press leaves the
  // click to go on.
  if (dragged == nullptr || ctx_.bridge.game().Closed) return false;
  if (ctx_.beginDrag) ctx_.beginDrag(*dragged, e.globalPosition());
  return true;
}

}  // namespace qm
