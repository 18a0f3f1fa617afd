#pragma once
// What a running window costs its process: processor time over a stretch of
// wall time, resident memory, and the wall clock at the first full frame for
// a process started elsewhere to measure against.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace qm::bench {

struct Usage {
  double cpuSeconds = 0;
  long switches = 0;  // voluntary and involuntary, every thread of the process
};

inline Usage ProcessUsage() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {secs(u.ru_utime) + secs(u.ru_stime), u.ru_nvcsw + u.ru_nivcsw};
}

inline double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

inline double WallClockMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs events for `ms` and reports the share of one core the process used
// meanwhile, with its context switches a second.
struct Stretch {
  double cpuPercent = 0;
  double switchesPerSecond = 0;
};
inline Stretch MeasureStretch(int ms) {
  const Usage before = ProcessUsage();
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  const Usage after = ProcessUsage();
  const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  return {100.0 * (after.cpuSeconds - before.cpuSeconds) / wall,
          static_cast<double>(after.switches - before.switches) / wall};
}

// Notes the wall clock when the first full frame is done: the end of the
// pass of events in which `board` first paints, so that every widget painted
// in that pass (a movie over the board included) and the hand-off to the
// screen are inside it. Seen from the application's notify(), as an event
// filter sees only the start of an event.
class FirstFrameApplication : public QApplication {
 public:
  using QApplication::QApplication;
  void Watch(QWidget* board) { board_ = board; }
  bool Done() const { return at_ > 0; }
  double AtMs() const { return at_; }
  void Wait() {
    while (!Done()) processEvents(QEventLoop::WaitForMoreEvents);
  }
  bool notify(QObject* o, QEvent* e) override {
    if (o == board_ && board_ != nullptr && e->type() == QEvent::Paint) painted_ = true;
    ++depth_;
    const bool handled = QApplication::notify(o, e);
    // Only the outermost event ends a pass; the board painted outside any
    // event (straight from the caller) ends its frame with that paint.
    if (--depth_ == 0 && painted_ && at_ == 0) at_ = WallClockMs();
    return handled;
  }

 private:
  QWidget* board_ = nullptr;
  int depth_ = 0;
  bool painted_ = false;
  double at_ = 0;
};

inline void PrintFigures(const char* scene, double firstFrameAtMs, const Stretch& s, double rss) {
  std::printf("scene=%s first_frame_at_ms=%.3f cpu_pct=%.3f switches_per_s=%.0f rss_mib=%.1f\n", scene,
              firstFrameAtMs, s.cpuPercent, s.switchesPerSecond, rss);
  std::fflush(stdout);
}

}  // namespace qm::bench
