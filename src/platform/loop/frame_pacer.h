#pragma once

#include <chrono>

namespace platform {

// Tells how many frames of 1/60 s have fallen due, whatever the monitor's rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / 60;
  // After a longer stall the lost time is let go, so that a slow machine never falls ever further behind.
  static constexpr int kMostFramesAtOnce = 5;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  [[nodiscard]] Clock::time_point nextFrame() const { return next_; }
  [[nodiscard]] int takeDueFrames(Clock::time_point now);

 private:
  Clock::time_point next_;
};

}  // namespace platform
