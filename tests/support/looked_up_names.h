#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The names that a test's resolver was asked for, noted from the lookups' threads.
class LookedUpNames {
 public:
  void add(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    names_.push_back(name);
  }

  // Those noted since the last call, in their order or sorted.
  [[nodiscard]] std::vector<std::string> taken(bool sorted = false) {
    const std::scoped_lock lock(mutex_);
    if (sorted) {
      std::ranges::sort(names_);
    }
    return std::exchange(names_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> names_;
};
