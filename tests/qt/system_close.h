#pragma once
// The window's close box, as the window system reports it: the toolkit
// weighs such a request against its modal windows, where a close() from the
// program is let through.
#include <qpa/qwindowsysteminterface.h>

class QWindow;

namespace qm::test {

inline void PressCloseBox(QWindow* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
}

}  // namespace qm::test
