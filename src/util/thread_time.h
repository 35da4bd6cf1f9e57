#pragma once

#include <chrono>
#include <ctime>

namespace util {

// The processor time that the calling thread has had, which waiting does not add to.
[[nodiscard]] inline std::chrono::nanoseconds threadTime() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace util
