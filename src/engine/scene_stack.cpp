/*
 * A pending change darkens the screen on each advance() until it gives true; then leave() drops
 * the old scene and hands back the factory, enter() takes what it built, and further advance()
 * calls lighten the screen.
 */
#include "engine/scene_stack.h"

#include <algorithm>

namespace engine {
namespace {

// Each half of a fade takes half its time.
float darknessPer(float seconds, float fadeSeconds) {
  // Keeps a half from lasting one frame more when its steps add up to just under 1.
  constexpr float kRounding = 1e-4F;
  return fadeSeconds > 0 ? 2 * seconds / fadeSeconds + kRounding : 1;
}

}  // namespace

bool SceneStack::advance(float seconds) {
  if (!pending_) {
    darkness_ = std::max(0.0F, darkness_ - darknessPer(seconds, fadeInSeconds_));
    return false;
  }
  darkness_ = std::min(1.0F, darkness_ + darknessPer(seconds, pending_->fadeSeconds));
  return darkness_ == 1;
}

SceneFactory SceneStack::leave() {
  Change change = *std::exchange(pending_, std::nullopt);
  fadeInSeconds_ = change.fadeSeconds;
  darkness_ = change.fadeSeconds > 0 ? 1 : 0;
  // Going back from the only scene leaves it in place.
  const bool leavesAScene = change.next || scenes_.size() > 1;
  if (change.removesTop && leavesAScene && !scenes_.empty()) {
    removeTop();
  }
  return std::move(change.next);
}

void SceneStack::enter(std::unique_ptr<Scene> scene) {
  if (scene) {
    scenes_.push_back(std::move(scene));
  }
}

void SceneStack::clear() {
  while (!scenes_.empty()) {
    removeTop();
  }
}

void SceneStack::removeTop() {
  scenes_.back()->onExit();
  // Taken off the stack before it is destroyed, so top() no longer gives it then.
  const std::unique_ptr<Scene> leaving = std::move(scenes_.back());
  scenes_.pop_back();
}

}  // namespace engine
