#include "platform/files/work_limit.h"

#include <ctime>
#include <utility>

namespace platform {

std::chrono::nanoseconds threadTime() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

WorkLimit::WorkLimit(std::stop_token stop, std::chrono::milliseconds mostWork) : stop_(std::move(stop)) {
  if (mostWork.count() > 0) {
    deadline_ = threadTime() + mostWork;
  }
}

bool WorkLimit::reached() const {
  return stop_.stop_requested() || (deadline_ && threadTime() > *deadline_);
}

}  // namespace platform
