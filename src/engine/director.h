#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/input.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace engine {

class WorkerPool;
class Pictures;
class SceneStack;

// The length of every frame, whatever the monitor.
inline constexpr float kFrameSeconds = 1.0F / 60;

// Runs the scenes. One frame is: posted work and HTTP answers, input, the scene's update, timers and
// actions, and last the change of scene that was asked for. Everything but post() belongs to the
// engine's thread.
class Director {
 public:
  explicit Director(const Platform& platform);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  [[nodiscard]] const Platform& platform() const { return platform_; }
  [[nodiscard]] Audio& audio() const { return platform_.audio; }
  [[nodiscard]] HttpClient& http() const { return platform_.http; }
  [[nodiscard]] Pictures& pictures() const { return *pictures_; }

  // The design area is shown whole and centred in the frame, with black bars where the shapes differ.
  void setDesignSize(Size size) { designSize_ = size; }
  [[nodiscard]] Size designSize() const { return designSize_; }
  // The design point under a pixel, which is counted from the frame's top left corner.
  [[nodiscard]] Vec2 pointAtPixel(Vec2 pixel) const;

  // Scenes change at the end of the frame, and the last request wins. From the request until the change
  // is over no input is delivered. A fade goes through black and builds the new scene at its middle.
  void replaceScene(SceneFactory factory, float fadeSeconds = 0);
  void pushScene(SceneFactory factory);
  void popScene();
  // Builds the first scene at once.
  void runWithScene(const SceneFactory& factory);
  // Ends every scene at once. Not from inside a frame.
  void endScenes();
  [[nodiscard]] Scene* runningScene() const;
  [[nodiscard]] bool isChangingScene() const;

  // Multiplies actions, timers and the update's frame time; not fades between scenes.
  void setTimeScale(float scale) { timeScale_ = scale; }
  [[nodiscard]] float timeScale() const { return timeScale_; }

  // Kept until the next frame, so that all the game does happens inside frames.
  void queueInput(const InputEvent& event);
  // Runs the work at the start of a coming frame, in the order posted: the next one unless earlier work
  // has taken the share of that frame. Safe on any thread.
  void post(std::function<void()> work);
  // Runs the work on a thread of the director's own, one piece at a time in the order given, and what it
  // returns as posted work. Work not begun when the director goes is dropped, and what ends after it
  // is not delivered.
  void runAside(std::function<std::function<void()>()> work);
  // Waits until no work aside waits or runs: for a replay, which must play the same however fast the
  // machine is. What the work returns runs in the coming frames as usual.
  void finishWorkAside();
  // Asked for as the director quits or goes, so that long work aside can give up rather than hold the close.
  [[nodiscard]] std::stop_token closing() const { return closing_.get_token(); }

  void step();
  void draw();

  // While stopped, step() and draw() do nothing.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  [[nodiscard]] bool isAnimating() const { return animating_; }

  void quit() {
    quit_ = true;
    closing_.request_stop();
  }
  [[nodiscard]] bool hasQuit() const { return quit_; }

  // Keeps a removed node until the frame is over, as its own callback may still be running.
  void retire(std::unique_ptr<Node> node);

 private:
  class Mailbox;

  [[nodiscard]] Transform designToPixels() const;
  void deliverInput();
  void changeScene();
  void enterScene(const SceneFactory& factory);
  void destroyRetired();

  Platform platform_;
  std::stop_source closing_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Mailbox> mailbox_;
  std::unique_ptr<WorkerPool> aside_;  // after the mailbox, which its jobs post to, so it is joined first
  std::unique_ptr<SceneStack> scenes_;
  InputRouter router_;
  std::vector<InputEvent> input_;
  std::vector<std::unique_ptr<Node>> retired_;
  std::vector<Node*> busyNodes_;
  Size designSize_;
  float timeScale_ = 1;
  bool animating_ = true;
  bool quit_ = false;
};

// The director that was made last. There is one whenever nodes exist.
[[nodiscard]] Director& director();

}  // namespace engine
