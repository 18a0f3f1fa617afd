/*
 * Makes the newest guard's box the only thing that takes input while the guard lives. Each guard
 * filters every event of the application, and the guards form a stack through innermost and
 * outer_, so only the newest one acts. Guards must be destroyed newest first, since each
 * destructor hands innermost back to the one it came up over.
 */
#include "qt/box_input.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace qm {

namespace {

// The newest box up: only it takes input, even over an older one.
OnlyTheBoxTakesInput* innermost = nullptr;

// Only these kinds are held back. A close request is not among them, so closing still reaches the
// window.
bool IsInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
  }
}

}  // namespace

OnlyTheBoxTakesInput::OnlyTheBoxTakesInput(QWidget& box) : box_(&box), outer_(innermost) {
  innermost = this;
  qApp->installEventFilter(this);
}

OnlyTheBoxTakesInput::~OnlyTheBoxTakesInput() {
  qApp->removeEventFilter(this);
  innermost = outer_;
}

bool OnlyTheBoxTakesInput::eventFilter(QObject* watched, QEvent* e) {
  // An older guard, a box already destroyed (box_ then reads null) or any other event lets it
  // pass.
  if (this != innermost || box_ == nullptr || !IsInput(e->type())) return false;
  // True swallows the event, so only the box and widgets inside it get input.
  if (auto* w = qobject_cast<QWidget*>(watched)) return w != box_ && !box_->isAncestorOf(w);
  if (auto* win = qobject_cast<QWindow*>(watched)) return win != box_->windowHandle();
  return true;  // a menu's action and the like
}

}  // namespace qm
