// A fixed number of threads running submitted jobs in order, with a bounded queue: the handler's
// blocking work (the database) runs here, never on the I/O threads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cv {

class WorkerPool {
 public:
  WorkerPool(std::size_t threads, std::size_t maxQueued);
  ~WorkerPool();  // stops
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues `job`; false when the queue is full or the pool stopped (the job is not kept).
  bool TrySubmit(std::function<void()> job);
  // Waits for the running jobs; queued ones are dropped. Idempotent.
  void Stop();

 private:
  void Work();

  const std::size_t m_maxQueued;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace cv
