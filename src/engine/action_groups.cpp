// The actions that hold other actions: sequences, repeats, spawns and eases.

#include <cmath>
#include <cstdint>

#include "engine/action.h"
#include "engine/step.h"

namespace engine {
namespace {

// Runs its actions in order, a number of times. Time left over by one goes to the next, so every step
// that is due runs, however many one frame spans.
class Sequence final : public CopyableStep<Sequence> {
 public:
  // The base is initialised first, so the length is read before the actions are moved away. Steps
  // of 0.5 s and 1.5 s with 3 rounds last 6 s. Endless rounds are a case of their own because
  // infinity times a length of 0 is not a number. An empty list gets 0 rounds, which keeps seek()
  // from indexing into it.
  Sequence(std::vector<Action> actions, double rounds)
      : CopyableStep(std::isinf(rounds) ? kEndless : lengthOf(actions) * rounds),
        actions_(std::move(actions)),
        rounds_(actions_.empty() ? 0 : rounds),
        spinsOnTheSpot_(std::isinf(rounds) && lengthOf(actions_) == 0) {}

  // A plain sequence hands its actions over, which saves a step in every frame.
  static Action repeating(Action action, double rounds) {
    // repeat(sequence(a, b), 3) becomes one sequence of a and b with 3 rounds. A nested one with
    // other than 1 round is kept whole, or its own count would be lost.
    auto* const plain = dynamic_cast<Sequence*>(&action.step());
    const bool handsOver = plain != nullptr && plain->rounds_ == 1;
    return makeAction<Sequence>(handsOver ? std::move(plain->actions_) : listOf(std::move(action)), rounds);
  }

  // An outer sequence may begin this one again in each of its rounds, so all progress is reset.
  void begin(Node& /*node*/) override {
    roundsDone_ = 0;
    index_ = 0;
    offset_ = 0;
    current_ = nullptr;
  }

  // offset_ is the moment at which the current step began. With steps of 0.5 s and 1 s, a frame
  // that reaches 0.6 s gives the first 0.6, moves offset_ to 0.5, then begins the second and gives
  // it 0.1.
  void seek(const StepContext& context, double time) override {
    // When the whole is over, so is each part, however the sums have been rounded.
    const bool over = isOverAt(time);
    // The steps add nothing to offset_ here, so it is set by hand; otherwise each round would seem
    // later than the one before.
    if (spinsOnTheSpot_) {
      offset_ = time;
    }
    while (roundsDone_ < rounds_) {
      if (current_ == nullptr) {
        current_ = &actions_[index_].step();
        current_->begin(context.node);
      }
      const double local = over ? std::max(time - offset_, current_->duration()) : time - offset_;
      current_->seek(context, local);
      // A callback in the step may have stopped this action or removed the node, and then no
      // further step may begin.
      if (!current_->isOverAt(local) || context.hasStopped()) {
        return;
      }
      moveOn();
      // Index 0 after moveOn() means that a round is complete. Without this return the loop would
      // not end, as no step uses up time.
      if (spinsOnTheSpot_ && index_ == 0) {
        return;
      }
    }
  }

  // Just the current step has begun without ending; the finished ones keep their effect.
  void interrupt(Node& node) override {
    if (current_ != nullptr) {
      current_->interrupt(node);
    }
  }

 private:
  static double lengthOf(const std::vector<Action>& actions) {
    double length = 0;
    for (const Action& action : actions) {
      length += action.step().duration();
    }
    return length;
  }

  void moveOn() {
    offset_ += std::exchange(current_, nullptr)->duration();
    if (++index_ == actions_.size()) {
      index_ = 0;
      ++roundsDone_;
    }
  }

  std::vector<Action> actions_;
  double rounds_;
  bool spinsOnTheSpot_;  // endless, yet takes no time: it gets one round a frame
  double roundsDone_ = 0;
  std::size_t index_ = 0;
  double offset_ = 0;
  // Set from a step's begin until its end; null tells seek() to begin the step at index_.
  Step* current_ = nullptr;
};

class Spawn final : public CopyableStep<Spawn> {
 public:
  explicit Spawn(std::vector<Action> actions)
      : CopyableStep(longestOf(actions)), actions_(std::move(actions)), over_(actions_.size()) {}

  void begin(Node& node) override {
    for (std::size_t index = 0; index < actions_.size(); ++index) {
      // All begin before the first seek, so each reads the node as it was before the others
      // changed it.
      actions_[index].step().begin(node);
      over_[index] = false;
    }
  }

  void seek(const StepContext& context, double time) override {
    for (std::size_t index = 0; index < actions_.size() && !context.hasStopped(); ++index) {
      if (!over_[index]) {
        Step& step = actions_[index].step();
        // With lengths of 1 s and 3 s, a frame at 1.2 s gives the first 1.2, which ends it; from
        // then on only the second is sought.
        step.seek(context, time);
        over_[index] = step.isOverAt(time);
      }
    }
  }

  void interrupt(Node& node) override {
    for (std::size_t index = 0; index < actions_.size(); ++index) {
      // Interrupting a finished step could undo what came after it, such as visibility changed
      // since a blink ended.
      if (!over_[index]) {
        actions_[index].step().interrupt(node);
      }
    }
  }

 private:
  static double longestOf(const std::vector<Action>& actions) {
    double longest = 0;
    for (const Action& action : actions) {
      longest = std::max(longest, action.step().duration());
    }
    return longest;
  }

  std::vector<Action> actions_;
  std::vector<bool> over_;
};

// Bends the time of the action inside.
class Ease final : public CopyableStep<Ease> {
 public:
  using Curve = float (*)(float progress, float rate);

  Ease(Action inner, Curve curve, float rate = 0)
      : CopyableStep(inner.step().duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}

  void begin(Node& node) override { inner_.step().begin(node); }
  void interrupt(Node& node) override { inner_.step().interrupt(node); }

  void seek(const StepContext& context, double time) override {
    if (isOverAt(time)) {
      // The end gets the real time, not a bent one, so that a call inside still learns how late it
      // is.
      inner_.step().seek(context, time);
      return;
    }
    // A curve that flattens out must not end the action before its time.
    const double eased = curve_(progressAt(time), rate_) * duration();
    if (!isOverAt(eased)) {
      inner_.step().seek(context, eased);
    }
  }

 private:
  Action inner_;
  Curve curve_;
  float rate_;
};

float power(float progress, float rate) {
  return std::pow(progress, rate);
}

// The formula gives about 0.001 at 0, so the start is set to 0 to avoid a jump. Halfway it gives
// 0.03125, and at the end 1.
float exponential(float progress, float /*rate*/) {
  constexpr float kDoublings = 10;
  return progress == 0 ? 0 : std::exp2(kDoublings * (progress - 1));
}

// The curve turned round, fast first and slow last: exponential gives 0.96875 halfway.
template <Ease::Curve In>
float mirrored(float progress, float rate) {
  return 1 - In(1 - progress, rate);
}

template <Ease::Curve In>
float bothEnds(float progress, float rate) {
  return progress < 0.5F ? In(2 * progress, rate) / 2 : 1 - In(2 - 2 * progress, rate) / 2;
}

}  // namespace

Action easeIn(Action action, float rate) {
  return makeAction<Ease>(std::move(action), power, rate);
}

// Uses the inverse power: rate 2 takes the square root, so a quarter of the time covers half the
// way.
Action easeOut(Action action, float rate) {
  return makeAction<Ease>(std::move(action), power, 1 / rate);
}

Action easeInOut(Action action, float rate) {
  return makeAction<Ease>(std::move(action), bothEnds<power>, rate);
}

Action easeExpoIn(Action action) {
  return makeAction<Ease>(std::move(action), exponential);
}

Action easeExpoOut(Action action) {
  return makeAction<Ease>(std::move(action), mirrored<exponential>);
}

Action easeExpoInOut(Action action) {
  return makeAction<Ease>(std::move(action), bothEnds<exponential>);
}

// A negative count is taken as 0, which runs nothing and lasts no time.
Action repeat(Action action, int times) {
  return Sequence::repeating(std::move(action), std::max(times, 0));
}

Action forever(Action action) {
  return Sequence::repeating(std::move(action), kEndless);
}

Action sequence(std::vector<Action> actions) {
  return makeAction<Sequence>(std::move(actions), 1);
}

Action spawn(std::vector<Action> actions) {
  return makeAction<Spawn>(std::move(actions));
}

}  // namespace engine
