/*
 * Meters the processor time that picture decoding takes in one start. The start holds the budget,
 * other code finds it through a weak global pointer, and each charge adds its own thread's time to
 * a total shared by the threads.
 */
#include "online/decoding_budget.h"

#include <mutex>

#include "util/log.h"
#include "util/thread_time.h"

namespace online {
namespace {

std::mutex currentMutex;
// Weak, so that the budget ends with its last holder and current() then gives null.
std::weak_ptr<DecodingBudget> currentBudget;

}  // namespace

std::shared_ptr<DecodingBudget> DecodingBudget::beginStart() {
  auto budget = std::make_shared<DecodingBudget>();
  const std::scoped_lock lock(currentMutex);
  currentBudget = budget;
  return budget;
}

std::shared_ptr<DecodingBudget> DecodingBudget::current() {
  const std::scoped_lock lock(currentMutex);
  return currentBudget.lock();
}

std::optional<engine::Image> DecodingBudget::charge(const Decode& decode) {
  const std::chrono::nanoseconds time = left();
  if (time <= std::chrono::nanoseconds::zero()) {
    // The exchange lets just one thread log, even when several find the time spent at once.
    if (!told_.exchange(true)) {
      util::logLine(
          "the server's pictures have had their processor time for this start: no more are decoded");
    }
    return std::nullopt;
  }
  // A limit of zero would be none, so the last sliver rounds up to a millisecond.
  const auto mostWork = std::chrono::ceil<std::chrono::milliseconds>(time);
  const std::chrono::nanoseconds began = util::threadTime();
  std::optional<engine::Image> image = decode(mostWork);
  // The total may pass the limit, which makes left() negative.
  spentNanoseconds_ += (util::threadTime() - began).count();
  return image;
}

std::chrono::nanoseconds DecodingBudget::left() const {
  return kDecodingPerStart - std::chrono::nanoseconds(spentNanoseconds_.load());
}

}  // namespace online
