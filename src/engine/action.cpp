// The actions that change a node.

#include "engine/action.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/director.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/step.h"

namespace engine {
namespace {

// Exact at both ends.
float mix(float from, float to, float progress) {
  // In floats, from + (to - from) need not give back to: from 1e8 to 1 the difference rounds to
  // -1e8 and the sum is 0, hence the separate case for the end.
  return progress == 1 ? to : from + (to - from) * progress;
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
  return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

// Each channel rounds to the nearest whole: halfway from 0 to 255 is 127.5, which becomes 128.
// Progress must stay within 0 to 1, or the result may not fit a byte.
Color mix(Color from, Color to, float progress) {
  const auto channel = [progress](std::uint8_t one, std::uint8_t other) {
    return static_cast<std::uint8_t>(std::lround(mix(one, other, progress)));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// Takes one property from what it is at the beginning to a target worked out from that.
template <typename Property, typename Aim>
class Change final : public CopyableStep<Change<Property, Aim>> {
 public:
  Change(float seconds, Aim aim) : CopyableStep<Change>(seconds), aim_(aim) {}

  // The target is worked out anew at each begin, so a repeated scaleBy with factor 2 goes from 1
  // to 2 and then from 2 to 4.
  void begin(Node& node) override {
    from_ = Property::get(node);
    to_ = aim_(from_);
  }
  // Writes an absolute value: of two such actions on the same property of a node, the one that
  // seeks last in a frame wins. Moves add up instead.
  void seek(const StepContext& context, double time) override {
    Property::set(context.node, mix(from_, to_, this->progressAt(time)));
  }

 private:
  Aim aim_;
  typename Property::Value from_{};
  typename Property::Value to_{};
};

template <typename Property, typename Aim>
Action change(float seconds, Aim aim) {
  return makeAction<Change<Property, Aim>>(seconds, aim);
}

struct Scale {
  using Value = Vec2;
  static Vec2 get(const Node& node) { return {node.scaleX(), node.scaleY()}; }
  static void set(Node& node, Vec2 value) { node.scale(value.x, value.y); }
};

constexpr float kFullTurn = 360;

struct Rotation {
  using Value = float;
  // Whole turns are dropped, so that an endless spin keeps its precision.
  static float get(const Node& node) { return std::fmod(node.rotation(), kFullTurn); }
  static void set(Node& node, float value) { node.rotation(value); }
};

struct Opacity {
  using Value = float;
  static float get(const Node& node) { return node.opacity(); }
  static void set(Node& node, float value) { node.opacity(value); }
};

struct Colour {
  using Value = Color;
  static Color get(const Node& node) { return node.color(); }
  static void set(Node& node, Color value) { node.color(value); }
};

// A straight way with any number of hops on it. Whatever else moves the node meanwhile shifts the way.
class Move final : public CopyableStep<Move> {
 public:
  enum class Goal { Offset, Target };

  Move(float seconds, Goal kind, Vec2 goal, float height = 0, int jumps = 0)
      : CopyableStep(seconds), kind_(kind), goal_(goal), height_(height), jumps_(jumps) {}

  // Reading the position here and not in the constructor lets one action run from wherever the
  // node then stands, and lets a repeated moveBy carry on from its last end.
  void begin(Node& node) override {
    from_ = lastSet_ = node.position();
    to_ = kind_ == Goal::Offset ? from_ + goal_ : goal_;
    shift_ = {};
  }

  // On a way from x 0 to 100, a quarter through, the node was set to 25. If something else then
  // puts it at 35, the next seek finds a shift of 10, and halfway it sets 60. The end shifts as
  // well, so a moveTo finishes 10 beside its target.
  void seek(const StepContext& context, double time) override {
    const float progress = progressAt(time);
    // Must come before lastSet_ is overwritten. As lastSet_ includes the height of the hop, the
    // hop itself is not mistaken for a push from outside.
    shift_ += context.node.position() - lastSet_;
    lastSet_ = mix(from_, to_, progress) + shift_;
    if (jumps_ > 0) {
      // hop runs from 0 to 1 within each jump, and 4 * hop * (1 - hop) is a parabola that peaks at
      // 1 in the middle. With 2 jumps, progress 0.25 gives hop 0.5 and the full height; progress 1
      // gives hop 0, so the node lands on the straight way.
      const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0F);
      lastSet_.y += height_ * 4 * hop * (1 - hop);
    }
    context.node.at(lastSet_);
  }

 private:
  Goal kind_;
  Vec2 goal_;
  float height_;
  int jumps_;
  Vec2 from_;
  Vec2 to_;
  Vec2 shift_;
  Vec2 lastSet_;
};

class Blink final : public CopyableStep<Blink> {
 public:
  Blink(float seconds, int times) : CopyableStep(seconds), times_(times) {}

  void begin(Node& node) override { wasVisible_ = node.isVisible(); }
  // A stop can fall into a hidden half, which would otherwise leave the node invisible.
  void interrupt(Node& node) override { node.visible(wasVisible_); }

  void seek(const StepContext& context, double time) override {
    // Each blink hides the node for its first half and shows it for the second: with 2 blinks,
    // progress 0.2 gives phase 0.4, hidden, and 0.3 gives 0.6, visible.
    const float phase = std::fmod(progressAt(time) * static_cast<float>(times_), 1.0F);
    context.node.visible(isOverAt(time) ? wasVisible_ : phase > 0.5F);
  }

 private:
  int times_;
  bool wasVisible_ = true;
};

class Animate final : public CopyableStep<Animate> {
 public:
  // The frames are looked up when the action is made, not when it runs, and are kept as pointers,
  // so they must outlive the action and its copies. No names give a length of 0.
  Animate(const FrameNames& names, float secondsPerFrame)
      : CopyableStep(static_cast<double>(secondsPerFrame) * static_cast<double>(names.size())) {
    frames_.reserve(names.size());
    for (const std::string& name : names) {
      frames_.push_back(&director().pictures().frame(name));
    }
  }

  // On a node that is no sprite the cast gives null, and the action only takes up its time.
  // Clearing shown_ makes the first seek set a frame even when an earlier run ended on the same
  // one.
  void begin(Node& node) override {
    sprite_ = dynamic_cast<Sprite*>(&node);
    shown_ = nullptr;
  }

  void seek(const StepContext& /*context*/, double time) override {
    if (sprite_ == nullptr || frames_.empty()) {
      return;
    }
    // A frame that is due exactly now must not be missed through rounding.
    constexpr float kNudge = 1e-4F;
    // At progress 1 the index equals the count, 4 for 4 frames, so the next line holds it to the
    // last, 3.
    const auto due = static_cast<std::size_t>(progressAt(time) * static_cast<float>(frames_.size()) + kNudge);
    const Frame* frame = frames_[std::min(due, frames_.size() - 1)];
    if (std::exchange(shown_, frame) != frame) {
      sprite_->frame(*frame);
    }
  }

 private:
  std::vector<const Frame*> frames_;
  Sprite* sprite_ = nullptr;
  const Frame* shown_ = nullptr;
};

class Delay final : public CopyableStep<Delay> {
 public:
  using CopyableStep::CopyableStep;

  // Nothing to apply: its length alone holds back what follows it in a sequence.
  void seek(const StepContext& /*context*/, double /*time*/) override {}
};

class Tween final : public CopyableStep<Tween> {
 public:
  Tween(float seconds, std::function<void(float)> onProgress)
      : CopyableStep(seconds), onProgress_(std::move(onProgress)) {}

  // Inside an ease the time is already bent, so the function gets the eased progress: 0.25 halfway
  // through an easeIn with rate 2.
  void seek(const StepContext& /*context*/, double time) override { onProgress_(progressAt(time)); }

 private:
  std::function<void(float)> onProgress_;
};

class Call final : public CopyableStep<Call> {
 public:
  explicit Call(std::function<void(Node&)> function) : CopyableStep(0), function_(std::move(function)) {}

  void seek(const StepContext& context, double time) override {
    // Having no length, the call is handed the time since it was due. If it was due at 1 s and the
    // frame reaches 1.01 s, an action started by the function begins with 0.01 s elapsed. The
    // guard must live until the function returns, as its destructor sets the lateness back to 0.
    const LateStart late(time);
    function_(context.node);
  }

 private:
  std::function<void(Node&)> function_;
};

class FrameTimer final : public CopyableStep<FrameTimer> {
 public:
  explicit FrameTimer(std::function<void(float)> function)
      : CopyableStep(kEndless), function_(std::move(function)) {}

  void seek(const StepContext& /*context*/, double time) override {
    // Time counts from the start of the timer, so the difference to the last seek is what this
    // frame added. A seek that adds no time, as a catch-up pass may bring, does not call the
    // function.
    const double passed = time - std::exchange(lastTime_, time);
    if (passed > 0) {
      function_(static_cast<float>(passed));
    }
  }

 private:
  std::function<void(float)> function_;
  double lastTime_ = 0;
};

}  // namespace

Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
// The copy gets a step of its own, so two running copies do not share progress. A moved-from
// action holds no step and must not be copied.
Action::Action(const Action& other) : step_(other.step_->clone()) {}
Action::Action(Action&& other) noexcept = default;
// Defined here because the header only declares Step, and unique_ptr needs the complete type to
// delete it.
Action::~Action() = default;

// Taking the argument by value serves copies and moves alike; the old step is freed along with the
// parameter.
Action& Action::operator=(Action other) noexcept {
  step_.swap(other.step_);
  return *this;
}

Action moveBy(float seconds, Vec2 offset) {
  return makeAction<Move>(seconds, Move::Goal::Offset, offset);
}

Action moveTo(float seconds, Vec2 target) {
  return makeAction<Move>(seconds, Move::Goal::Target, target);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return makeAction<Move>(seconds, Move::Goal::Offset, offset, height, jumps);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
  return makeAction<Move>(seconds, Move::Goal::Target, target, height, jumps);
}

Action scaleTo(float seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return change<Scale>(seconds, [=](Vec2 /*from*/) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(float seconds, float factor) {
  return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
  return change<Scale>(seconds, [=](Vec2 from) { return Vec2{from.x * factorX, from.y * factorY}; });
}

// From 350, a turn by 20 ends at 370, and the next rotation to begin reads that as 10.
Action rotateBy(float seconds, float degrees) {
  return change<Rotation>(seconds, [=](float from) { return from + degrees; });
}

// The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes 20, so
// the node turns forward and ends at 370, which looks the same as 10.
Action rotateTo(float seconds, float degrees) {
  return change<Rotation>(seconds,
                          [=](float from) { return from + std::remainder(degrees - from, kFullTurn); });
}

Action fadeTo(float seconds, float opacity) {
  return change<Opacity>(seconds, [=](float /*from*/) { return opacity; });
}

Action fadeIn(float seconds) {
  return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
  return change<Colour>(seconds, [=](Color /*from*/) { return color; });
}

Action blink(float seconds, int times) {
  return makeAction<Blink>(seconds, times);
}

// Both ends are included, and a first above last gives an empty list. The pattern is checked only
// at run time, where a malformed one throws.
FrameNames frameNames(std::string_view pattern, int first, int last) {
  FrameNames names;
  for (int number = first; number <= last; ++number) {
    names.push_back(fmt::format(fmt::runtime(pattern), number));
  }
  return names;
}

Action animate(const FrameNames& frames, float secondsPerFrame) {
  return makeAction<Animate>(frames, secondsPerFrame);
}

// A negative length would be subtracted from the offsets in a sequence and start the later steps
// too early.
Action delay(float seconds) {
  return makeAction<Delay>(std::max(seconds, 0.0F));
}

Action tween(float seconds, std::function<void(float)> onProgress) {
  return makeAction<Tween>(seconds, std::move(onProgress));
}

Action show() {
  return call([](Node& node) { node.visible(true); });
}

Action hide() {
  return call([](Node& node) { node.visible(false); });
}

Action place(Vec2 position) {
  return call([position](Node& node) { node.at(position); });
}

// With a single frame the index in Animate is held to 0, so no time needs to pass for it to show.
Action showFrame(const std::string& name) {
  return animate({name}, 0);
}

Action removeSelf() {
  return call([](Node& node) { node.remove(); });
}

Action call(std::function<void()> function) {
  return call([function = std::move(function)](Node& /*node*/) { function(); });
}

Action call(std::function<void(Node&)> function) {
  return makeAction<Call>(std::move(function));
}

Action frameTimer(std::function<void(float)> function) {
  return makeAction<FrameTimer>(std::move(function));
}

}  // namespace engine
