/*
 * Keeps the one current connection and the queue that carries work from other threads to the
 * engine's. The queue does not belong to the connection, so work can be queued before the launch.
 */
#include "bridge/connection.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bridge {
namespace {

Connection* currentConnection = nullptr;
std::atomic<std::thread::id> engineThread;

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
  // Emptying the queue under the lock lets the work run without it, so a callback may queue
  // another, which then waits for the next round.
  const std::scoped_lock lock(queueMutex);
  return std::exchange(queue, {});
}

}  // namespace

Connection::Connection(Host& host, Game& game, Settings settings)
    : host_(host), game_(game), settings_(std::move(settings)) {
  currentConnection = this;
  engineThread = std::this_thread::get_id();
}

Connection::~Connection() {
  // An empty id matches no running thread, so from here on callbacks are queued.
  engineThread = std::thread::id();
  currentConnection = nullptr;
}

Connection* Connection::current() {
  return currentConnection;
}

const Settings& settings() {
  static const Settings kNone;
  return currentConnection == nullptr ? kNone : currentConnection->settings();
}

void onEngineThread(std::function<void()> work) {
  if (std::this_thread::get_id() == engineThread) {
    work();
  } else {
    queueCallback(std::move(work));
  }
}

void queueCallback(std::function<void()> work) {
  const std::scoped_lock lock(queueMutex);
  queue.push_back(std::move(work));
}

void applyQueuedCallbacks() {
  for (const auto& work : takeQueue()) {
    work();
  }
}

}  // namespace bridge
