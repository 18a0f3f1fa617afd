// What playing a movie costs the processor: one second of playback (25
// frames) of one movie of each family through the movie player, each frame
// stepped and painted as its timer would, at the size it plays on a
// 1920 x 1080 screen. The figure is processor time, every thread counted,
// per second of playback; below 40 ms the movie takes under 4 % of a core.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "qt/movie_player.h"
#include "qt/movies/white_atop.h"
#include "qt/qt_platform.h"

namespace {

// The board's scale on such a screen.
constexpr double kScale = 1.72;

struct Played {
  const char* file;
  double left, top, width, height;  // twips, on the board
};
// One of each family, at its place; the shell's two among them.
constexpr Played kMovies[] = {
    {"intro.swf", 0, 0, 12000, 8500},          {"march.swf", 120, 4080, 735, 855},
    {"heavy rain 4.swf", 675, 1180, 5365, 3088}, {"whirlwind7.swf", 0, 0, 8000, 6000},
    {"fire 8.swf", 675, 1180, 5365, 3088},       {"flood 4.swf", 675, 1180, 5365, 3088},
    {"eq 2.swf", 675, 1180, 5365, 3088},         {"wall treebuild.swf", 675, 1180, 5365, 3088},
    {"tree man 6.swf", 0, 0, 8000, 6000},
};

void BM_MoviePlayback(benchmark::State& state) {
  const Played& m = kMovies[state.range(0)];
  qm::QtPlatform platform{std::string(QUILLMERE_APP_DIR)};
  qm::Game game(platform);
  qm::EventBridge bridge(game);
  qm::ViewContext ctx{bridge, {}};
  qm::Control c;
  c.Design.kind = qm::ControlKind::Movie;
  c.Movie = m.file;
  c.Playing = true;
  c.Visible = true;
  c.Left = m.left;
  c.Top = m.top;
  c.Width = m.width;
  c.Height = m.height;
  QWidget board;
  board.resize(qRound(12060 / 15.0 * kScale), qRound(9060 / 15.0 * kScale));
  auto* view = new qm::MovieView(c, ctx, &board);
  view->Sync(qm::Scale{kScale});
  board.show();
  while (!board.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Past its opening, where a movie spends most of its time.
  for (int i = 0; i < 3 * qm::movies::kFramesPerSecond; ++i) view->Step();
  view->repaint();
  for (auto _ : state) {
    for (int i = 0; i < qm::movies::kFramesPerSecond; ++i) {
      view->Step();
      board.repaint(view->geometry());
    }
  }
  state.SetLabel(m.file);
}
BENCHMARK(BM_MoviePlayback)
    ->DenseRange(0, std::size(kMovies) - 1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The intro title's glint: white laid atop a strip of the letters a fifth of
// the title wide, as each frame of it does, for the title as drawn at the
// size it has on a 1920 x 1080 screen.
void BM_TitleGlintStrip(benchmark::State& state) {
  QImage title(899, 171, QImage::Format_ARGB32_Premultiplied);
  title.fill(Qt::transparent);
  {
    QPainter p(&title);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(200);
    font.setBold(true);
    QPainterPath path;
    path.addText(10, 150, font, QStringLiteral("Quillmere"));
    p.fillPath(path, QColor(230, 180, 60));
  }
  const int left = 350, width = 183;
  std::vector<uint8_t> strength(width);
  for (int i = 0; i < width; ++i) strength[static_cast<size_t>(i)] = static_cast<uint8_t>(150 * (1 - std::abs(2.0 * i / width - 1)));
  QImage shine(width, title.height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (int y = 0; y < title.height(); ++y)
      qm::movies::WhiteAtop(reinterpret_cast<const uint32_t*>(title.constScanLine(y)) + left,
                            reinterpret_cast<uint32_t*>(shine.scanLine(y)), strength.data(), width);
    benchmark::DoNotOptimize(shine.constBits());
  }
}
BENCHMARK(BM_TitleGlintStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
