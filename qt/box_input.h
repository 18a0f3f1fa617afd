#pragma once
// While a message box is up, only the box takes the player's input. The box
// is not made modal in the toolkit's way, since that would also swallow the
// window's close box, and closing must still work under a box.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qm {

class OnlyTheBoxTakesInput : public QObject {
 public:
  explicit OnlyTheBoxTakesInput(QWidget& box);
  ~OnlyTheBoxTakesInput() override;
  OnlyTheBoxTakesInput(const OnlyTheBoxTakesInput&) = delete;
  OnlyTheBoxTakesInput& operator=(const OnlyTheBoxTakesInput&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPointer<QWidget> box_;
  OnlyTheBoxTakesInput* outer_;  // the box this one came up over, if any
};

}  // namespace qm
