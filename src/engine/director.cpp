#include "engine/director.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <deque>
#include <mutex>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/scene_stack.h"
#include "engine/worker_pool.h"

namespace engine {
namespace {

Director* current = nullptr;

// How much of a frame may go to the work that finished aside and to the answers that arrived, so that a
// burst of them is spread over frames rather than freezing one.
constexpr std::chrono::milliseconds kFinishedWorkPerFrame{4};
// Work set aside runs one piece at a time, in the order given.
constexpr unsigned kThreadsAside = 1;

}  // namespace

Director& director() {
  assert(current != nullptr);
  return *current;
}

// What was posted before a frame runs at its start, in order, as far as the frame's share allows.
class Director::Mailbox {
 public:
  void post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(work));
  }

  // One piece at least, so that the posted work always moves on.
  void runPosted(std::chrono::steady_clock::time_point until) {
    for (std::size_t left = count(); left > 0; --left) {
      take()();
      if (std::chrono::steady_clock::now() >= until) {
        return;
      }
    }
  }

 private:
  std::size_t count() {
    const std::scoped_lock lock(mutex_);
    return posted_.size();
  }

  std::function<void()> take() {
    const std::scoped_lock lock(mutex_);
    std::function<void()> first = std::move(posted_.front());
    posted_.pop_front();
    return first;
  }

  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
};

Director::Director(const Platform& platform)
    : platform_(platform),
      pictures_(std::make_unique<Pictures>(platform)),
      canvas_(std::make_unique<Canvas>(platform.renderer, *pictures_)),
      mailbox_(std::make_unique<Mailbox>()),
      aside_(std::make_unique<WorkerPool>(kThreadsAside)),
      scenes_(std::make_unique<SceneStack>()) {
  current = this;
}

Director::~Director() {
  closing_.request_stop();
  // The scenes that go must meet their own director, also when a newer one exists.
  Director* const newest = std::exchange(current, this);
  endScenes();
  current = newest == this ? nullptr : newest;
}

void Director::endScenes() {
  scenes_->clear();
  destroyRetired();
}

Transform Director::designToPixels() const {
  const PixelSize frame = platform_.renderer.frameSize();
  const double scale = std::min(frame.width / std::max<double>(designSize_.width, 1),
                                frame.height / std::max<double>(designSize_.height, 1));
  return {.a = scale,
          .d = -scale,
          .tx = (frame.width - designSize_.width * scale) / 2,
          .ty = (frame.height + designSize_.height * scale) / 2};
}

Vec2 Director::pointAtPixel(Vec2 pixel) const {
  return designToPixels().applyInverse(pixel);
}

void Director::replaceScene(SceneFactory factory, float fadeSeconds) {
  scenes_->request({.removesTop = true, .next = std::move(factory), .fadeSeconds = fadeSeconds});
}

void Director::pushScene(SceneFactory factory) {
  scenes_->request({.next = std::move(factory)});
}

void Director::popScene() {
  scenes_->request({.removesTop = true});
}

void Director::runWithScene(const SceneFactory& factory) {
  enterScene(factory);
}

Scene* Director::runningScene() const {
  return scenes_->top();
}

bool Director::isChangingScene() const {
  return scenes_->isChanging();
}

void Director::queueInput(const InputEvent& event) {
  if (animating_) {
    input_.push_back(event);
  }
}

void Director::post(std::function<void()> work) {
  mailbox_->post(std::move(work));
}

// What the work returns goes to the mailbox, which outlives the pool and runs nothing more once the
// director goes, so work that ends while it goes finishes nothing on the engine's thread.
void Director::runAside(std::function<std::function<void()>()> work) {
  aside_->run([work = std::move(work), mailbox = mailbox_.get()] {
    if (std::function<void()> finish = work()) {
      mailbox->post(std::move(finish));
    }
  });
}

void Director::finishWorkAside() {
  aside_->waitUntilIdle();
}

void Director::stopAnimation() {
  animating_ = false;
  input_.assign(1, {.kind = InputEvent::Kind::TouchCancelled});
}

void Director::step() {
  if (!animating_) {
    return;
  }
  const auto until = std::chrono::steady_clock::now() + kFinishedWorkPerFrame;
  mailbox_->runPosted(until);
  platform_.http.deliverAnswers(until);
  deliverInput();
  if (Scene* scene = runningScene()) {
    const float seconds = kFrameSeconds * timeScale_;
    scene->update(seconds);
    ActionRunner::advanceTree(*scene, seconds, busyNodes_);
  }
  destroyRetired();
  if (scenes_->advance(kFrameSeconds)) {
    changeScene();
  }
}

void Director::deliverInput() {
  for (const InputEvent& event : std::exchange(input_, {})) {
    if (runningScene() == nullptr || isChangingScene() || quit_) {
      router_.cancelTouch();
    } else {
      router_.deliver(event, *runningScene());
    }
  }
}

void Director::changeScene() {
  router_.cancelTouch();
  destroyRetired();
  if (const SceneFactory factory = scenes_->leave()) {
    enterScene(factory);
  }
}

void Director::enterScene(const SceneFactory& factory) {
  scenes_->enter(factory());
  // No time passes, but the first picture already shows what the actions begin with.
  if (Scene* scene = runningScene()) {
    ActionRunner::advanceTree(*scene, 0, busyNodes_);
  }
  destroyRetired();
}

void Director::retire(std::unique_ptr<Node> node) {
  retired_.push_back(std::move(node));
}

void Director::destroyRetired() {
  // One by one, as a destructor may retire more.
  while (!retired_.empty()) {
    const std::unique_ptr<Node> last = std::move(retired_.back());
    retired_.pop_back();
  }
}

void Director::draw() {
  if (!animating_) {
    return;
  }
  const Transform toPixels = designToPixels();
  canvas_->begin(toPixels.apply(Rect({}, designSize_)), static_cast<float>(toPixels.a));
  if (Scene* scene = runningScene()) {
    scene->drawTree(*canvas_, toPixels, {});
  }
  if (scenes_->darkness() > 0) {
    canvas_->fill(designSize_, toPixels, {0, 0, 0, scenes_->darkness()});
  }
  canvas_->end();
}

}  // namespace engine
