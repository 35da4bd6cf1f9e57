#pragma once

// The inside of an action. Only the engine includes this.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

#include "engine/node.h"

namespace engine {

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

// Whose step is being moved on. A callback may stop the action, so steps that hold others ask after each.
struct StepContext {
  Node& node;
  const ActionRunner& runner;
  std::size_t entry;

  [[nodiscard]] bool hasStopped() const { return runner.hasStopped(entry); }
};

// A step is told the time since it began, never a difference, so nothing accumulates rounding. The time
// only grows; what lies beyond the duration is how late the frame is. A step can be begun again.
class Step {
 public:
  explicit Step(double duration) : duration_(duration) {}
  virtual ~Step() = default;

  [[nodiscard]] virtual std::unique_ptr<Step> clone() const = 0;
  virtual void begin(Node& /*node*/) {}
  virtual void seek(const StepContext& context, double time) = 0;
  // Stopped between its beginning and its end.
  virtual void interrupt(Node& /*node*/) {}

  [[nodiscard]] double duration() const { return duration_; }
  [[nodiscard]] bool isOverAt(double time) const { return time >= duration_ - kTolerance; }
  [[nodiscard]] float progressAt(double time) const {
    return isOverAt(time) ? 1 : static_cast<float>(std::max(time, 0.0) / std::max(duration_, kTolerance));
  }

 private:
  // Six frames are a tenth of a second, although neither is exact in binary.
  static constexpr double kTolerance = 1e-5;

  double duration_;
};

template <typename Self>
class CopyableStep : public Step {
 public:
  using Step::Step;

  [[nodiscard]] std::unique_ptr<Step> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

template <typename T, typename... Arguments>
Action makeAction(Arguments&&... arguments) {
  return Action(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

// While one of these exists, the actions that are started count as begun that many seconds ago.
class LateStart {
 public:
  explicit LateStart(double seconds);
  LateStart(const LateStart&) = delete;
  LateStart& operator=(const LateStart&) = delete;
  ~LateStart();
};

// Never ends, and reports the time that each frame adds.
Action frameTimer(std::function<void(float)> function);

}  // namespace engine
