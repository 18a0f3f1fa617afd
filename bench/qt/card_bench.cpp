// The card pictures as the deal shows them: all 48 read from their files and
// brought to the size a board scaled by the given factor shows (in tenths),
// and the memory the kept pictures take.
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

#include "qt/art/card_face.h"
#include "qt/pictures.h"

namespace {

void BM_AllCardPicturesAtScale(benchmark::State& state) {
  const double factor = static_cast<double>(state.range(0)) / 10.0;
  std::string paths[48];
  for (int n = 1; n <= 48; ++n) paths[n - 1] = QUILLMERE_APP_DIR "/deck/deck" + std::to_string(n) + ".BMP";
  bool odd = false;
  qint64 kept = 0;
  for (auto _ : state) {
    // One pixel more or less each round, so that every round reads the files anew.
    const QSize px = qm::art::kCardPx * factor + QSize(odd, odd);
    odd = !odd;
    kept = 0;
    for (const std::string& path : paths) {
      const QImage img = qm::LoadPictureFile(path, px);
      benchmark::DoNotOptimize(img.constBits());
      kept += img.sizeInBytes();
    }
  }
  state.counters["kept_MiB"] = static_cast<double>(kept) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AllCardPicturesAtScale)->Arg(10)->Arg(17)->Arg(34)->Unit(benchmark::kMillisecond);

}  // namespace
