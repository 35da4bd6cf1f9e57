#include "engine/worker_pool.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

namespace engine {
namespace {

// A job that no thread has begun runs where it is taken back, once.
TEST(WorkerPool, AJobTakenBackBeforeItBeganRunsOnTheCallersThreadOnce) {
  std::atomic<int> ran = 0;
  WorkerPool pool(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  pool.run([released] { released.wait(); });
  std::thread::id ranOn;
  const int key = 0;
  pool.run(
      [&] {
        ranOn = std::this_thread::get_id();
        ++ran;
      },
      &key);
  pool.takeBack(&key);
  pool.takeBack(&key);
  release.set_value();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(ran, 1);
}

// A job that gives another counts as work until both have ended, whatever the threads' pace.
TEST(WorkerPool, WaitingUntilIdleWaitsForTheJobsRunningAndTheJobsTheyGive) {
  std::atomic<int> ran = 0;
  WorkerPool pool(1);
  pool.run([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pool.run([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ++ran;
    });
    ++ran;
  });
  pool.waitUntilIdle();
  EXPECT_EQ(ran, 2);
  pool.waitUntilIdle();  // and at once when there is nothing to wait for
}

// Closing waits for no job in the queue, only for those that have begun.
TEST(WorkerPool, AnAbandonedPoolDropsWhatWaitsAndWaitsOnlyForWhatRuns) {
  std::atomic<int> ran = 0;
  std::promise<void> begun;
  std::promise<void> release;
  auto pool = std::make_unique<WorkerPool>(2);
  pool->run([&, released = release.get_future().share()] {
    begun.set_value();
    released.wait();
    ++ran;
  });
  for (int waiting = 0; waiting < 100; ++waiting) {
    pool->run([&] {
      ++ran;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    });
  }
  begun.get_future().wait();
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
  });
  const auto closing = std::chrono::steady_clock::now();
  pool.reset();
  releaser.join();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(3));
  EXPECT_LE(ran, 2);
}

// A job that gives the pool more work as it goes starts no thread that the pool would not join, and its
// work is dropped as all that has not begun.
TEST(WorkerPool, WorkGivenWhileThePoolGoesIsDropped) {
  std::atomic<int> ran = 0;
  std::promise<void> begun;
  auto pool = std::make_unique<WorkerPool>(2);
  pool->run([&, owner = pool.get()] {
    begun.set_value();
    // Long enough for the pool to be waiting for this job.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    owner->run([&] { ++ran; });
    ++ran;
  });
  begun.get_future().wait();
  pool.reset();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
