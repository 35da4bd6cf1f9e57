#pragma once

#include <functional>
#include <memory>

#include "engine/layer.h"

namespace engine {

// The root of one screen. It builds itself in its constructor, which runs only after the scene that it
// replaces has gone.
class Scene : public Layer {
 public:
  // Once a frame while this is the running scene, before timers and actions.
  virtual void update(float /*dt*/) {}
  // The back key was released.
  virtual void onKeyReleased() {}
  // The scene is about to be destroyed and is still whole. Not called when another is pushed over it.
  virtual void onExit() {}

  void listenToBackKey(bool value) { hearsBackKey_ = value; }
  [[nodiscard]] bool hearsBackKey() const { return hearsBackKey_; }

 private:
  bool hearsBackKey_ = true;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace engine
