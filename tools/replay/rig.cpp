/*
 * Holds at most one game and drives it frame by frame. start builds the game, input queues an
 * event and runs a frame, and taps and drags are made of inputs. runFrames notices a quit and
 * calls kill, so after any frame the game may be gone, and code that goes on must ask isRunning
 * first.
 */
#include "replay/rig.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "bridge/callbacks.h"
#include "replay/script.h"
#include "util/log.h"

namespace replay {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr const char* kFirstTime = "2026-01-07T12:00:00";
constexpr int kDragFrames = kFramesPerSecond / 2;

platform::SaveFile openSave(const std::string& folder) {
  return folder.empty() ? platform::SaveFile() : platform::SaveFile(folder, util::logLine);
}

}  // namespace

Rig::Rig(const std::string& saveFolder) : save_(openSave(saveFolder)) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // Time is kept in frames: 10 seconds are stored as 600, and now divides them back.
  setClock(parseTime(kFirstTime));
}

// The clock reads the rig through `this`, so the rig must outlive whatever keeps these services.
app::Services Rig::servicesOn(platform::SaveFile& saveFile) {
  return {.platform = equipment(),
          .save = saveFile,
          .host = host_,
          .settings = {.server = "https://server.invalid",
                       .credential = "replay",
                       .gameId = "replay",
                       .privacyPage = "https://server.invalid/privacy",
                       .localConfiguration = configuration_},
          .clock = [this] { return now(); },
          .seed = seed_};
}

void Rig::start(std::optional<ui::Screen> screen) {
  if (isRunning()) {
    throw ScriptError("the game is running already: kill or close it first");
  }
  firstScreen_ = screen;
  // Commits what was put into the save before the start, as a later kill would drop it.
  save_.commit();
  host_.forget();
  audio_.forget();
  game_.emplace(servicesOn(save_));
  cppSetLanguage(language_);
  if (screen) {
    game_->launchAt(*screen);
  } else if (!game_->launch()) {
    throw Failure("the game refused to launch");
  }
}

void Rig::kill() {
  server_.dropRequests();
  game_.reset();
  // Reloading after the game is destroyed also discards what it may have written on its way out.
  save_.reload();
  audio_.stopAllEffects();
  audio_.stopMusic();
}

void Rig::close() {
  game().close();
  kill();
}

void Rig::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    ++clockFrames_;
    if (isRunning()) {
      game_->director().finishWorkAside();
      game_->runFrame();
      if (game_->director().hasQuit()) {
        // The remaining frames then move just the clock.
        kill();
      }
    }
  }
}

void Rig::input(Kind kind, engine::Vec2 point) {
  // Throws Failure with no game running, which is why the gestures check between their inputs.
  director().queueInput({kind, point});
  runFrames(1);
}

// The game may quit at any point of a gesture.
void Rig::tap(engine::Vec2 point) {
  input(Kind::TouchBegan, point);
  if (isRunning()) {
    input(Kind::TouchEnded, point);
  }
}

void Rig::drag(engine::Vec2 from, engine::Vec2 to) {
  input(Kind::TouchBegan, from);
  for (int frame = 1; frame < kDragFrames && isRunning(); ++frame) {
    // With 30 drag frames the fraction runs from 1/29 to 29/29, so the last move lands on `to`
    // before the touch ends there.
    input(Kind::TouchMoved, from + (to - from) * (static_cast<float>(frame) / (kDragFrames - 1)));
  }
  if (isRunning()) {
    input(Kind::TouchEnded, to);
  }
}

void Rig::saveShot(const std::string& path) {
  if (!director().isAnimating()) {
    throw Failure("nothing is drawn in the background");
  }
  // Labels get their sharp picture once they have held still for a frame.
  director().draw();
  director().draw();
  // A bare file name has an empty parent path; making it absolute first yields a real folder.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (!images_.save(renderer_.readFrame(), path)) {
    throw Failure("cannot write " + path);
  }
}

app::GameApplication& Rig::game() {
  if (!isRunning()) {
    throw Failure("the game is not running");
  }
  return *game_;
}

engine::Scene& Rig::scene() {
  engine::Scene* const running = director().runningScene();
  if (running == nullptr) {
    throw Failure("no screen is running");
  }
  return *running;
}

}  // namespace replay
