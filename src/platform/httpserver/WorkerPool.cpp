/*
 * Submitters push jobs onto one queue under the mutex, and each thread loops in Work, taking the
 * oldest. Stop raises a flag under that mutex, wakes the threads and joins them.
 */
#include "platform/httpserver/WorkerPool.h"

namespace cv {

WorkerPool::WorkerPool(std::size_t threads, std::size_t maxQueued) : m_maxQueued(maxQueued) {
  for (std::size_t i = 0; i < threads; ++i) {
    m_threads.emplace_back([this] { Work(); });
  }
}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::TrySubmit(std::function<void()> job) {
  {
    const std::lock_guard lock(m_mutex);
    if (m_stopping || m_jobs.size() >= m_maxQueued) {
      return false;
    }
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
  return true;
}

void WorkerPool::Stop() {
  // Declared outside the locked block so that the dropped jobs are destroyed without the mutex
  // held.
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
    dropped.swap(m_jobs);
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) {
    if (thread.joinable()) {
      thread.join();
    }
  }
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      // Tested before the queue, so stopping wins over waiting work.
      if (m_stopping) {
        return;
      }
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // Runs unlocked, so other threads can submit and take jobs meanwhile.
    job();
  }
}

}  // namespace cv
