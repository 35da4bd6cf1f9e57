#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene.h"

namespace engine {

// The running scene, those paused under it, and the change that has been asked for.
class SceneStack {
 public:
  struct Change {
    bool removesTop = false;
    SceneFactory next;  // none: back to the scene below
    float fadeSeconds = 0;
  };

  [[nodiscard]] Scene* top() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

  void request(Change change) { pending_ = std::move(change); }
  [[nodiscard]] bool isChanging() const { return pending_ || darkness_ > 0; }
  // How far a fade has gone towards black, from 0 to 1.
  [[nodiscard]] float darkness() const { return darkness_; }

  // Moves a fade on, and tells whether the moment for the change has come.
  [[nodiscard]] bool advance(float seconds);
  // Removes the scene that goes, and gives what builds the next.
  [[nodiscard]] SceneFactory leave();
  void enter(std::unique_ptr<Scene> scene);
  void clear();

 private:
  void removeTop();

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::optional<Change> pending_;
  float darkness_ = 0;
  float fadeInSeconds_ = 0;
};

}  // namespace engine
