// The thread movie frames are drawn on, and where large blocks are kept.
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <set>

#include "qt/frame_thread.h"
#include "qt/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm::test {
namespace {

// Frames one after another, as a movie's clock hands them over: each is
// drawn before the call returns, all of them on one thread of the global
// pool (where the raster engine keeps fills whole), and that thread goes
// back to the pool once frames stop coming.
TEST(FrameThread, EveryFrameIsDrawnOnOnePoolThreadThatIsGivenBackWhenFramesStop) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  // Several threads idle in the pool first, as after a fill split among them.
  const int idle = std::min(4, pool.maxThreadCount());
  QSemaphore started, go, ended;
  for (int i = 0; i < idle; ++i)
    pool.start([&] {
      started.release();
      go.acquire();
      ended.release();
    });
  started.acquire(idle);
  go.release(idle);
  ended.acquire(idle);
  std::set<QThread*> drawers;
  for (int frame = 0; frame < 40; ++frame) {
    QThread* drawer = nullptr;
    bool inPool = false;
    DrawOnPoolThread([&] {
      drawer = QThread::currentThread();
      inPool = pool.contains(drawer);
    });
    ASSERT_NE(drawer, nullptr) << "frame " << frame << " returned before it was drawn";
    EXPECT_NE(drawer, QThread::currentThread());
    EXPECT_TRUE(inPool) << "frame " << frame;
    drawers.insert(drawer);
  }
  EXPECT_EQ(drawers.size(), 1u);
  EXPECT_TRUE(pool.waitForDone(10000)) << "the frames' thread was kept after the last frame";
  EXPECT_EQ(pool.activeThreadCount(), 0);
  // And frames after a pause are drawn again.
  bool drawn = false;
  DrawOnPoolThread([&] { drawn = true; });
  EXPECT_TRUE(drawn);
}

// Between frames the frames' thread only waits: where the pool has but one
// thread (a process kept to one core), work handed to the pool meanwhile
// still runs, and frames are still drawn after it.
TEST(FrameThread, WaitingForTheNextFrameItLeavesThePoolToOtherWork) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  ASSERT_TRUE(pool.waitForDone(10000));
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  DrawOnPoolThread([] {});
  QSemaphore ran;
  EXPECT_TRUE(pool.tryStart([&] { ran.release(); })) << "the pool's one thread is kept by the frames' thread";
  EXPECT_TRUE(ran.tryAcquire(1, 10000));
  bool drawn = false;
  DrawOnPoolThread([&] { drawn = true; });
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(pool.waitForDone(10000));
  EXPECT_EQ(pool.activeThreadCount(), 0);
  pool.setMaxThreadCount(threads);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Through a pointer the compiler cannot see through, so that the blocks
// below are really asked for.
void* (*volatile allocate)(size_t) = std::malloc;

// The allocator marks a block mapped apart from the heap in the size word
// just before it. Read from the block itself, so that what other threads
// allocate meanwhile cannot blur it.
bool MappedApart(const void* block) { return (static_cast<const size_t*>(block)[-1] & 0x2) != 0; }

// A large block freed no longer draws every later one into the heap: a
// picture's worth asked for after a screen's worth was freed is still
// mapped apart, and so given back when freed.
TEST(LargeBlocks, StayMappedApartAfterALargerOneIsFreed) {
  MapLargeBlocks();
  void* screen = allocate(8 << 20);
  ASSERT_NE(screen, nullptr);
  static_cast<volatile char*>(screen)[0] = 1;
  std::free(screen);
  // A block the heap has no free room for: the room at its top is given back
  // first, and other tests leave no free run this long inside it.
  malloc_trim(0);
  void* picture = allocate(8 * kLargeBlockBytes);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(MappedApart(picture));
  std::free(picture);
  // Smaller blocks, as a frame's own, still come from the heap.
  void* small = allocate(kLargeBlockBytes / 2);
  ASSERT_NE(small, nullptr);
  EXPECT_FALSE(MappedApart(small));
  std::free(small);
}
#endif

}  // namespace
}  // namespace qm::test
