#include "qt/frame_thread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>

namespace qm {

namespace {

// A task of the global pool that draws the frames handed to it, one at a
// time, and gives its thread back once none has come for a while. A frame
// is handed over and back by semaphores alone: a thread woken while the
// other still held a lock they share would wake only to wait for it.
class FrameThread {
 public:
  static FrameThread& Get() {
    static FrameThread thread;
    return thread;
  }

  void Draw(const std::function<void()>& draw) {
    job_ = &draw;
    {
      // Held only while the task may be ending for want of frames.
      QMutexLocker lock(&mutex_);
      if (!serving_) {
        serving_ = true;
        // The application waits for the pool's tasks as it closes: this
        // one is told to end first.
        if (!stopRegistered_) {
          stopRegistered_ = true;
          qAddPostRoutine([] { Get().Stop(); });
        }
        QThreadPool::globalInstance()->start([this] { Serve(); });
      }
      ready_.release();
    }
    done_.acquire();
  }

 private:
  // A movie steps every 40 ms; this long without a frame, none is playing.
  static constexpr int kIdleMs = 500;

  void Serve() {
    // Waiting for a frame, the thread only waits: its slot in the pool is
    // lent back meanwhile, or work split among the pool (a picture's fills
    // on another thread) would wait behind it where the pool has one thread.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.releaseThread();
    for (;;) {
      if (!ready_.tryAcquire(1, kIdleMs)) {
        QMutexLocker lock(&mutex_);
        // A frame handed over just as the wait ran out is still drawn.
        if (!ready_.tryAcquire()) {
          serving_ = false;
          pool.reserveThread();
          return;
        }
      }
      pool.reserveThread();
      if (job_ == nullptr) {  // the application is closing
        QMutexLocker lock(&mutex_);
        serving_ = false;
        return;
      }
      (*job_)();
      pool.releaseThread();
      done_.release();
    }
  }

  void Stop() {
    QMutexLocker lock(&mutex_);
    stopRegistered_ = false;
    if (!serving_) return;
    job_ = nullptr;
    ready_.release();
  }

  QMutex mutex_;
  QSemaphore ready_, done_;  // a frame handed over; drawn
  const std::function<void()>* job_ = nullptr;  // the frame handed over
  bool serving_ = false;                        // a pool task is serving frames
  bool stopRegistered_ = false;
};

}  // namespace

void DrawOnPoolThread(const std::function<void()>& draw) { FrameThread::Get().Draw(draw); }

}  // namespace qm
