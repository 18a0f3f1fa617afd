#include "qt/heap_trim.h"

#include <QThreadPool>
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

void ShareOneHeap() {
#if defined(__GLIBC__)
  // Each thread's own heap keeps the pages of the frames it drew; a few
  // allocations a frame gain nothing from them.
  mallopt(M_ARENA_MAX, 1);
#endif
}

namespace {

// Set as the program loads: the application object starts the window
// system's event thread, and a thread that allocates before the bound is
// set keeps a heap of its own for good.
struct OneHeapFromTheStart {
  OneHeapFromTheStart() { ShareOneHeap(); }
} const oneHeapFromTheStart;

}  // namespace

void EndIdlePoolThreadsSoon() {
  constexpr int kIdleMs = 1000;
  QThreadPool::globalInstance()->setExpiryTimeout(kIdleMs);
}

void MapLargeBlocks() {
#if defined(__GLIBC__)
  // Left to itself the allocator raises this bound to the largest block
  // freed so far: after one screen-sized picture, every later picture comes
  // from the heap, where what is freed among long-lived blocks stays
  // resident. The frames' own passing blocks are smaller.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // Free room at the heap's top is kept up to twice that, as the allocator
  // would itself: a frame's passing blocks then reuse it, rather than the
  // heap shrinking after one frame and growing again in the next.
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
#endif
}

}  // namespace qm
