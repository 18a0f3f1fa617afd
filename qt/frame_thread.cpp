#include "qt/frame_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

namespace qm {

namespace {

// A task of the global pool that draws the frames handed to it, one at a
// time, and gives its thread back once none has come for a while.
class FrameThread {
 public:
  static FrameThread& Get() {
    static FrameThread thread;
    return thread;
  }

  void Draw(const std::function<void()>& draw) {
    QMutexLocker lock(&mutex_);
    job_ = &draw;
    if (serving_) {
      wake_.wakeOne();
    } else {
      serving_ = true;
      // The application waits for the pool's tasks as it closes: this one
      // is told to end first.
      if (!stopRegistered_) {
        stopRegistered_ = true;
        qAddPostRoutine([] { Get().Stop(); });
      }
      QThreadPool::globalInstance()->start([this] { Serve(); });
    }
    while (job_ != nullptr) done_.wait(&mutex_);
  }

 private:
  // A movie steps every 40 ms; this long without a frame, none is playing.
  static constexpr int kIdleMs = 500;

  void Serve() {
    QMutexLocker lock(&mutex_);
    for (;;) {
      if (const std::function<void()>* job = job_) {
        lock.unlock();
        (*job)();
        lock.relock();
        job_ = nullptr;
        done_.wakeOne();
        continue;
      }
      if ((stopping_ || !wake_.wait(&mutex_, QDeadlineTimer(kIdleMs))) && job_ == nullptr) break;
    }
    serving_ = false;
    stopping_ = false;
  }

  void Stop() {
    QMutexLocker lock(&mutex_);
    stopRegistered_ = false;
    if (!serving_) return;
    stopping_ = true;
    wake_.wakeOne();
  }

  QMutex mutex_;
  QWaitCondition wake_, done_;
  const std::function<void()>* job_ = nullptr;  // the frame to draw, until drawn
  bool serving_ = false;                        // a pool task is serving frames
  bool stopping_ = false;                       // the application is closing
  bool stopRegistered_ = false;
};

}  // namespace

void DrawOnPoolThread(const std::function<void()>& draw) { FrameThread::Get().Draw(draw); }

}  // namespace qm
