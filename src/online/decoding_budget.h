#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform.h"

namespace online {

// What decoding the server's pictures may cost together in one start of the game, of a core's time.
inline constexpr std::chrono::milliseconds kDecodingPerStart{10'000};

// The processor time that the pictures from outside have taken in one start of the game. Each start owns
// its own, so that a server whose pictures cost much cannot keep a core busy for the whole of a session.
// Safe on any thread.
class DecodingBudget {
 public:
  using Decode = std::function<std::optional<engine::Image>(std::chrono::milliseconds mostWork)>;

  // A new budget, which is the current one for as long as the start holds it.
  [[nodiscard]] static std::shared_ptr<DecodingBudget> beginStart();
  // The budget of the start that runs, or none between starts.
  [[nodiscard]] static std::shared_ptr<DecodingBudget> current();

  // Runs the decode on this thread, which it may give the time left, and charges the processor time that
  // it took this thread. Once the time is spent, nothing more is decoded and that is logged once.
  [[nodiscard]] std::optional<engine::Image> charge(const Decode& decode);
  // Whether the time is spent, after which nothing more is decoded in this start.
  [[nodiscard]] bool isSpent() const { return left() <= std::chrono::nanoseconds::zero(); }

 private:
  [[nodiscard]] std::chrono::nanoseconds left() const;

  std::atomic<std::int64_t> spentNanoseconds_ = 0;
  std::atomic<bool> told_ = false;
};

}  // namespace online
