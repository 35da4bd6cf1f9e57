#pragma once

#include <algorithm>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

// Every file descriptor in use, as a game that opened too many connections finds it, until it goes.
class AllDescriptorsInUse {
 public:
  AllDescriptorsInUse() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 256);
    ::setrlimit(RLIMIT_NOFILE, &lowered);
    for (int copy = ::dup(0); copy >= 0; copy = ::dup(0)) {
      held_.push_back(copy);
    }
  }
  AllDescriptorsInUse(const AllDescriptorsInUse&) = delete;
  AllDescriptorsInUse& operator=(const AllDescriptorsInUse&) = delete;
  ~AllDescriptorsInUse() {
    for (const int copy : held_) {
      ::close(copy);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  rlimit saved_{};
  std::vector<int> held_;
};
