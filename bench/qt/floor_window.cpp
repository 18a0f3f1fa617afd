// The floor the game's window is measured against: a bare Qt window with as
// many widgets as the game's, idle or playing one animation of the size of
// a spell movie at the movies' frame rate.
//   floor_window [idle|animation] [measure_ms] [widgets] [shown]
#include <QBasicTimer>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "process_cost.h"

namespace {

class Animation : public QWidget {
 public:
  explicit Animation(QWidget* parent) : QWidget(parent) { timer_.start(40, this); }

 protected:
  void timerEvent(QTimerEvent*) override {
    ++tick_;
    update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(40, 60, 90));
    const double a = tick_ / 25.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(QPointF(width() / 2 + std::cos(a) * width() / 3, height() / 2 + std::sin(a) * height() / 3),
                  height() / 8.0, height() / 8.0);
  }

 private:
  QBasicTimer timer_;
  int tick_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool animated = argc > 1 && std::strcmp(argv[1], "animation") == 0;
  const int measureMs = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int widgets = argc > 3 ? std::atoi(argv[3]) : 190;
  const int shown = argc > 4 ? std::atoi(argv[4]) : 40;
  qm::bench::FirstFrameApplication app(argc, argv);
  QMainWindow window;
  auto* board = new QWidget(&window);
  window.setCentralWidget(board);
  for (int i = 0; i < widgets - 1; ++i) {
    auto* w = new QWidget(board);
    w->setGeometry(i % 40 * 20, i / 40 * 30, 60, 80);
    w->setVisible(i < shown);
  }
  // A spell movie over one kingdom on a 1920 x 1080 screen.
  if (animated) (new Animation(board))->setGeometry(100, 100, 614, 354);
  app.Watch(board);
  // The screen's size with or without a window manager, as the game's window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  app.Wait();
  qm::bench::MeasureStretch(2000);  // settled
  const qm::bench::Stretch s = qm::bench::MeasureStretch(measureMs);
  qm::bench::PrintFigures(animated ? "floor-animation" : "floor", app.AtMs(), s, qm::bench::ResidentMiB());
  return 0;
}
