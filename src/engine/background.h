#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread, started with the first errand, for work that a frame must not wait for. Errands run there
// one at a time in the order given; what each returns is handed to `deliver`, from that thread.
class Background {
 public:
  using Finish = std::function<void()>;
  using Errand = std::function<Finish()>;

  explicit Background(std::function<void(Finish)> deliver);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  // Errands not begun are dropped; the one running is done and delivered first.
  ~Background();

  void run(Errand errand);

 private:
  void work();
  Errand next();

  std::function<void(Finish)> deliver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Errand> waiting_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
