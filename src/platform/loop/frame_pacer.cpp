/*
 * Counts the frames due by now and moves the next deadline on by as many.
 */
#include "platform/loop/frame_pacer.h"

#include <algorithm>

namespace platform {

int FramePacer::takeDueFrames(Clock::time_point now) {
  if (now < next_) {
    return 0;
  }
  const auto due = 1 + (now - next_) / kFrame;
  // Frames beyond the cap are paid off too: with 8 due, 5 are returned and 3 dropped.
  next_ += due * kFrame;
  return static_cast<int>(std::min<Clock::rep>(due, kMostFramesAtOnce));
}

}  // namespace platform
