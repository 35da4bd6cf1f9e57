/*
 * Fixes the deadline once, at construction, so whatever the thread spends from then on counts
 * towards it.
 */
#include "platform/files/work_limit.h"

#include <utility>

#include "util/thread_time.h"

namespace platform {

WorkLimit::WorkLimit(std::stop_token stop, std::chrono::milliseconds mostWork) : stop_(std::move(stop)) {
  // Zero or less sets no deadline: only the stop request counts.
  if (mostWork.count() > 0) {
    deadline_ = util::threadTime() + mostWork;
  }
}

bool WorkLimit::reached() const {
  return stop_.stop_requested() || (deadline_ && util::threadTime() > *deadline_);
}

}  // namespace platform
