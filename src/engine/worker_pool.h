#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads, started as jobs come, for work that a frame must not wait for. They take the jobs in the
// order given. A job that no thread has begun can be taken back and run on the caller's. When the pool
// goes it is abandoned: jobs not begun are dropped, and only those running are waited for.
class WorkerPool {
 public:
  using Job = std::function<void()>;

  explicit WorkerPool(unsigned threads);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // A key, if given, lets takeBack() find the job.
  void run(Job job, const void* key = nullptr);
  // Runs the waiting job of that key on this thread, if there is one.
  void takeBack(const void* key);
  // Until no job waits or runs.
  void waitUntilIdle();

 private:
  struct Waiting {
    const void* key;
    Job job;
  };

  void work();
  Job next();

  const unsigned mostThreads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  int running_ = 0;
  std::deque<Waiting> waiting_;
  bool abandoned_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
