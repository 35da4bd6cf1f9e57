#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "ui/game_scene.h"
#include "ui/sound.h"

namespace cutscenes {

// What both story films share: silence when they begin, the skip button, the back key, the way out to
// whoever opened them, and no sound left behind when they go.
class FilmScene : public ui::GameScene {
 public:
  // The skip button, the back key and the end of the film all leave this way.
  void Callback_Skip();

 protected:
  // The ending records no number, so that the screen that opened it stays the current one.
  explicit FilmScene(std::optional<SceneNo> number);

  void onBack() override { Callback_Skip(); }
  void onExit() override;

  // The one looping effect of a film. A new start replaces the running loop.
  void startGunLoop() { gunLoop_.start(ui::Sound::GunLoop); }
  void stopGunLoop() { gunLoop_.stop(); }

 private:
  void addSkipButton();

  ui::LoopingSound gunLoop_;
};

// The steps of a film happen one after the other on a node; this names the wait between two.
[[nodiscard]] inline engine::Action wait(float seconds) {
  return engine::delay(seconds);
}

// An actor that waited unseen is there at once.
[[nodiscard]] inline engine::Action appear() {
  return engine::fadeIn(0);
}

// The main core at the foot of the tower, on a set laid out for 480 by 800: its floor band, the three
// data cubes and the main terminal, and apart from them the terminal's three flickering screens.
// The pictures that the credits roll, from 1.
inline constexpr int kCreditCount = 10;
[[nodiscard]] std::string creditPicture(int credit);

// The running lights of one of the main core's three stacks of data cubes, from 1.
[[nodiscard]] engine::FrameNames cubeStackFrames(int stack);
void addMainCore(engine::Node& world, const std::string& floorTexture);
void addMainCoreScreens(engine::Node& world, int z);

// Floors streaming past the camera. Each strip starts again right behind the last one in the same step,
// and there is one strip more than the height to cover needs, so no frame shows a gap between them.
enum class Stream { Up, Down };
struct StreamLook {
  std::string texture;
  engine::Rect cut;  // of the texture, y from its top
  float bottom = 0;  // the height to keep covered, in the parent's points
  float top = 0;
};
std::vector<engine::Sprite*> addFloorStream(engine::Node& parent, const StreamLook& look, Stream direction,
                                            float pointsPerSecond);

}  // namespace cutscenes
