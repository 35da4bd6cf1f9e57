#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
class Step;

// Something that happens to a node over time: made by the functions below, started by Node::run. It is
// a value, so one action can be kept and run on several nodes. All times are seconds.
class Action {
 public:
  explicit Action(std::unique_ptr<Step> step);
  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  [[nodiscard]] Step& step() const { return *step_; }

 private:
  std::unique_ptr<Step> step_;
};

// Moves and jumps on one node add up, and add to a position that is set from outside meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 target);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
// Clockwise degrees. Turning to an angle takes the shorter way round.
Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);

// Fades and tints start from what the node has.
Action fadeTo(float seconds, float opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
// Ends, also when stopped, with the visibility it found.
Action blink(float seconds, int times);

using FrameNames = std::vector<std::string>;
// frameNames("e_{:03}.png", 1, 29) gives "e_001.png" to "e_029.png".
FrameNames frameNames(std::string_view pattern, int first, int last);
// Shows the frames once on a sprite, and leaves the last.
Action animate(const FrameNames& frames, float secondsPerFrame);

Action delay(float seconds);
// Reports its progress, from 0 to exactly 1, in every frame.
Action tween(float seconds, std::function<void(float)> onProgress);

// These take no time.
Action show();
Action hide();
Action place(Vec2 position);
Action showFrame(const std::string& name);
Action removeSelf();
// The function may remove any node, its own too, and start or stop any action. An action that it starts
// begins at the very moment of the call, so a chain of them does not drift.
Action call(std::function<void()> function);
Action call(std::function<void(Node&)> function);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeExpoIn(Action action);
Action easeExpoOut(Action action);
Action easeExpoInOut(Action action);

Action repeat(Action action, int times);
Action forever(Action action);
// One after the other.
Action sequence(std::vector<Action> actions);
// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> actions);

template <typename... Actions>
std::vector<Action> listOf(Actions... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <typename... Actions>
Action sequence(Action first, Actions... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Actions>
Action spawn(Action first, Actions... rest) {
  return spawn(listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine
