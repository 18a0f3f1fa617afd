#pragma once
// The window's close box, as the window system reports it: the toolkit
// weighs such a request against its modal windows, where a close() from the
// program is let through. Only the toolkit's platform interface delivers it,
// and that is not among its public headers; its one call is declared here.
class QWindow;

class QWindowSystemInterface {
 public:
  struct SynchronousDelivery {};
  template <typename Delivery>
  static bool handleCloseEvent(QWindow* window);
};

namespace qm::test {

inline void PressCloseBox(QWindow* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
}

}  // namespace qm::test
