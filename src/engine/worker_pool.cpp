#include "engine/worker_pool.h"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(unsigned threads, std::function<void(Delivery)> deliver)
    : mostThreads_(std::max(threads, 1U)), deliver_(std::move(deliver)) {}

// Waits only for the jobs that have begun.
WorkerPool::~WorkerPool() {
  {
    const std::scoped_lock lock(mutex_);
    abandoned_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) {
    thread.join();
  }
}

void WorkerPool::run(Job job, const void* key) {
  {
    const std::scoped_lock lock(mutex_);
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
  finish(job);
}

void WorkerPool::work() {
  for (Job job = next(); job; job = next()) {
    finish(job);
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
  return job;
}

// The lock keeps a delivery from crossing the pool's end.
void WorkerPool::finish(const Job& job) {
  Delivery delivery = job();
  const std::scoped_lock lock(mutex_);
  if (delivery && deliver_ && !abandoned_) {
    deliver_(std::move(delivery));
  }
}

}  // namespace engine
