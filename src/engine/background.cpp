/*
 * Queues errands for a worker thread, which takes them through next(), runs them and passes on
 * their results. mutex_ guards waiting_ and stopping_ but is not held while an errand runs, so
 * run() need not wait for one. An empty errand ends the worker's loop.
 */
#include "engine/background.h"

#include <utility>

namespace engine {

Background::Background(std::function<void(Finish)> deliver) : deliver_(std::move(deliver)) {}

Background::~Background() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void Background::run(Errand errand) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(errand));
    if (!thread_.joinable()) {
      // The new thread cannot take an errand before this lock is released.
      thread_ = std::thread([this] { work(); });
    }
  }
  wake_.notify_one();
}

void Background::work() {
  for (Errand errand = next(); errand; errand = next()) {
    if (Finish finish = errand()) {
      deliver_(std::move(finish));
    }
  }
}

// Nothing once the owner goes.
Background::Errand Background::next() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
  if (stopping_) {
    return {};
  }
  Errand errand = std::move(waiting_.front());
  waiting_.pop_front();
  return errand;
}

}  // namespace engine
