#include "engine/worker_pool.h"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) : mostThreads_(std::max(threads, 1U)) {}

// Waits only for the jobs that have begun. The threads are taken under the lock, as a running job may
// still call run(), and the jobs dropped go outside it, as what they hold may call back.
WorkerPool::~WorkerPool() {
  std::deque<Waiting> dropped;
  std::vector<std::thread> threads;
  {
    const std::scoped_lock lock(mutex_);
    abandoned_ = true;
    dropped.swap(waiting_);
    idle_.notify_all();
    threads.swap(threads_);
  }
  wake_.notify_all();
  dropped.clear();
  for (std::thread& thread : threads) {
    thread.join();
  }
}

// Once the pool goes, a job is dropped and no thread is started. An empty job would read as the end of work.
void WorkerPool::run(Job job, const void* key) {
  {
    const std::scoped_lock lock(mutex_);
    if (abandoned_ || !job) {
      return;
    }
    waiting_.push_back({key, std::move(job)});
    if (threads_.size() < mostThreads_) {
      threads_.emplace_back([this] { work(); });
    }
  }
  wake_.notify_one();
}

void WorkerPool::takeBack(const void* key) {
  Job job;
  {
    const std::scoped_lock lock(mutex_);
    const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                    [key](const Waiting& waiting) { return waiting.key == key; });
    if (found == waiting_.end()) {
      return;
    }
    job = std::move(found->job);
    waiting_.erase(found);
  }
  job();
}

void WorkerPool::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return abandoned_ || (waiting_.empty() && running_ == 0); });
}

void WorkerPool::work() {
  for (Job job = next(); job; job = next()) {
    job();
    job = {};  // what it holds goes before the pool is told that it is idle
    const std::scoped_lock lock(mutex_);
    --running_;
    idle_.notify_all();
  }
}

// Nothing once the pool is abandoned.
WorkerPool::Job WorkerPool::next() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return abandoned_ || !waiting_.empty(); });
  if (abandoned_) {
    return {};
  }
  Job job = std::move(waiting_.front().job);
  waiting_.pop_front();
  ++running_;
  return job;
}

}  // namespace engine
