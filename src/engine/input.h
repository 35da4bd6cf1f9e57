#pragma once

#include <cstdint>
#include <vector>

#include "engine/node.h"

namespace engine {

class Scene;

struct InputEvent {
  enum class Kind : std::uint8_t { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKeyReleased };

  Kind kind;
  Vec2 point;  // in design points
};

// Follows the one touch: a menu item takes it and swallows it, or else all listening nodes hear it.
class InputRouter {
 public:
  void deliver(const InputEvent& event, Scene& scene);
  // Ends the touch, if there is one, without firing anything.
  void cancelTouch();

 private:
  void begin(Vec2 point, Scene& scene);
  void move(Vec2 point);
  void end(Vec2 point);

  Ref<MenuItem> heldItem_;
  std::vector<Ref<Node>> listeners_;
};

}  // namespace engine
