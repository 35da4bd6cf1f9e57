#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

namespace platform {

// When a decode from outside gives up: once a stop is asked, or once the decoding thread has spent the
// processor time that the picture may take. The decoders ask at each piece of input they read and each row.
class WorkLimit {
 public:
  WorkLimit() = default;  // never
  WorkLimit(std::stop_token stop, std::chrono::milliseconds mostWork);

  [[nodiscard]] bool reached() const;

 private:
  std::stop_token stop_;
  std::optional<std::chrono::nanoseconds> deadline_;  // of the thread's processor time
};

}  // namespace platform
