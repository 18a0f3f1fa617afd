#include "qt/heap_trim.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {

void TrimHeapSoon() {
#if defined(__GLIBC__)
  static bool pending = false;
  if (pending) return;
  pending = true;
  // Long enough for the screen shown in its place to be painted first.
  constexpr int kAfterPaintMs = 100;
  QTimer::singleShot(kAfterPaintMs, [] {
    pending = false;
    malloc_trim(0);
  });
#endif
}

}  // namespace qm
