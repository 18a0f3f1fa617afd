// What one frame of a spell movie costs to paint at the size it plays on a
// 1920 x 1080 screen: the movies repaint twenty-five times a second.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "qt/movies/movie_table.h"

namespace {

// The board's scale on such a screen, and the movies' places in twips.
constexpr double kScale = 1.72;
struct Played {
  const char* file;
  double width, height;
};
constexpr Played kMovies[] = {
    {"whirlwind7.swf", 8000, 6000}, {"tree man 6.swf", 8000, 6000}, {"fire 8.swf", 5365, 3088},
    {"heavy rain 4.swf", 5365, 3088}, {"blizzard 2.swf", 5365, 3088}, {"wall treebuild.swf", 5365, 3088},
};

void BM_SpellMovieFrame(benchmark::State& state) {
  const Played& m = kMovies[state.range(0)];
  const qm::movies::MovieSpec& spec = qm::movies::FindMovie(m.file);
  QImage target(qRound(m.width / 15 * kScale), qRound(m.height / 15 * kScale), QImage::Format_ARGB32_Premultiplied);
  qm::movies::MovieTime t;
  t.place = QRectF(675 / 15.0, 1180 / 15.0, m.width / 15, m.height / 15);
  for (auto _ : state) {
    target.fill(Qt::transparent);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    spec.paint(p, QRectF(target.rect()), t);
    p.end();
    benchmark::DoNotOptimize(target.constBits());
    t.tick = (t.tick + 1) % (10 * qm::movies::kFramesPerSecond);
  }
  state.SetLabel(m.file);
}
BENCHMARK(BM_SpellMovieFrame)->DenseRange(0, std::size(kMovies) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
