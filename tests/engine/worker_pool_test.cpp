#include "engine/worker_pool.h"

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "support/telling_when_gone.h"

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
  std::latch begun(2);
  std::promise<void> dropped;
  const std::shared_future<void> going = dropped.get_future().share();
  auto pool = std::make_unique<WorkerPool>(2);
  for (int running = 0; running < 2; ++running) {
    pool->run([&] {
      begun.count_down();
      going.wait();
      ++ran;
    });
  }
  pool->run([&ran, told = tellingWhenGone(dropped)] { ++ran; });
  for (int waiting = 0; waiting < 100; ++waiting) {
    pool->run([&] { ++ran; });
  }
  begun.wait();
  pool.reset();
  EXPECT_EQ(ran, 2);
}

// A job that gives the pool more work as it goes starts no thread that the pool would not join, and its
// work is dropped as all that has not begun.
TEST(WorkerPool, WorkGivenWhileThePoolGoesIsDropped) {
  std::atomic<int> ran = 0;
  std::promise<void> begun;
  std::promise<void> dropped;
  auto pool = std::make_unique<WorkerPool>(1);
  pool->run([&, owner = pool.get(), going = dropped.get_future().share()] {
    begun.set_value();
    going.wait();
    owner->run([&] { ++ran; });
    ++ran;
  });
  pool->run([&ran, told = tellingWhenGone(dropped)] { ++ran; });
  begun.get_future().wait();
  pool.reset();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
