// How long the game's window takes to its first painted frame, beside a bare
// Qt window with as many widgets, and how much memory the game holds once
// started.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "qt/main_window.h"

namespace {

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs events until w has painted once.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* w) : target_(w) { w->installEventFilter(this); }
  void Wait() {
    while (!painted_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == target_ && e->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QWidget* target_;
  bool painted_ = false;
};

// The game's widgets, counted the way the window makes them.
struct WidgetCount {
  int all = 0, shown = 0;
};
WidgetCount CountGameWidgets() {
  qm::QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  qm::Game game(platform);
  qm::StartUp(game);
  WidgetCount n;
  for (qm::Control* c : game.w.All()) {
    if (c->Design.kind == qm::ControlKind::Menu || c->Design.kind == qm::ControlKind::MenuItem) continue;
    ++n.all;
    if (c->ShownOnScreen()) ++n.shown;
  }
  return n;
}

// The bare window runs first, so that the game's memory is not counted in its.
void BM_BareWindowToFirstFrame(benchmark::State& state) {
  static const WidgetCount n = CountGameWidgets();
  double rss = 0;
  for (auto _ : state) {
    QMainWindow window;
    auto* board = new QWidget(&window);
    window.setCentralWidget(board);
    for (int i = 0; i < n.all - 1; ++i) {
      auto* w = new QWidget(board);
      w->setGeometry(i % 40 * 20, i / 40 * 30, 60, 80);
      w->setVisible(i < n.shown);
    }
    FirstFrame frame(board);
    window.showMaximized();
    frame.Wait();
    rss = ResidentMiB();
    state.PauseTiming();
    window.close();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["widgets"] = n.all;
  state.counters["rss_MiB"] = rss;
}
BENCHMARK(BM_BareWindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GameWindowToFirstFrame(benchmark::State& state) {
  double rss = 0;
  for (auto _ : state) {
    qm::QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
    qm::Game game(platform);
    qm::MainWindow window(game, platform);
    FirstFrame frame(window.mirror().board());
    window.Start();
    frame.Wait();
    rss = ResidentMiB();
    state.PauseTiming();
    window.close();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rss_MiB"] = rss;
}
BENCHMARK(BM_GameWindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  benchmark::AddCustomContext("qapplication_ms", std::to_string(static_cast<double>(clock.nsecsElapsed()) / 1e6));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
