#include "scenes/cutscenes/film_scene.h"

#include <cmath>

#include <fmt/format.h>

#include "ui/kit.h"

namespace cutscenes {

FilmScene::FilmScene(std::optional<SceneNo> number) {
  ui::stopMusic();
  ui::stopAllSounds();
  if (number) {
    g_Data.curSceneNo = *number;
  }
  addSkipButton();
}

void FilmScene::addSkipButton() {
  auto& skip =
      add<Button>("btn_skip.png").anchor(Anchor::BottomLeft).at(20, g_Game_Height - 50).z(ui::kPopupZ);
  // Longer words shrink, clear of the arrows.
  skip.add<Label>(tr(Text::Skip), 18).shrinkToFit(54).anchor(Anchor::Left).at(5, 16);
  skip.onTap(this, &FilmScene::Callback_Skip);
}

void FilmScene::Callback_Skip() {
  stopGunLoop();
  ui::stopMusic();
  switch (g_Data.afterCutsceneTarget) {
    case SCENE_OPTION: ui::goTo(Screen::Option); break;
    case SCENE_MAIN: ui::goTo(Screen::Main); break;
    default: break;
  }
}

// Whatever the switches and the phone say by now, nothing of the film may sound on in the next screen.
void FilmScene::onExit() {
  stopGunLoop();
  ui::stopAllSounds();
  GameScene::onExit();
}

namespace {

// One pass of a strip: it travels `distance`, jumps back by the stream's length and goes on for ever.
Action streaming(float distance, float length, float sign, float pointsPerSecond) {
  const Action jumpBack = moveBy(0, {0, -sign * length});
  return sequence(moveBy(distance / pointsPerSecond, {0, sign * distance}), jumpBack,
                  forever(sequence(moveBy(length / pointsPerSecond, {0, sign * length}), jumpBack)));
}

// An endless animation of one frame set.
void addLoop(Node& world, const FrameNames& frames, float secondsPerFrame) {
  world.add<Sprite>().anchor(Anchor::Left).at(0, 400).run(forever(animate(frames, secondsPerFrame)));
}

}  // namespace

FrameNames cubeStackFrames(int stack) {
  return frameNames(fmt::format("z_cube_0{}_{{}}.png", stack), 1, 4);
}

void addMainCore(Node& world, const std::string& floorTexture) {
  world.add<Sprite>(floorTexture, Rect{0, 384, 480, 128}).anchor(Anchor::Left).at(0, 400);
  for (int cube = 1; cube <= 3; ++cube) {
    addLoop(world, cubeStackFrames(cube), 0.2F + ui::scatter(100) / 1000);
  }
  addLoop(world, frameNames("z_mainTerminal_{:02}.png", 1, 4), 0.2F);
}

void addMainCoreScreens(Node& world, int z) {
  world.add<Sprite>("z_screen_01.png")
      .at(182, 425)
      .z(z)
      .run(forever(sequence(fadeTo(1, 64), fadeTo(1, 255))));
  world.add<Sprite>("z_screen_01.png").at(340, 436).z(z).scale(0.5F);
  world.add<Sprite>("z_screen_01.png")
      .at(252, 449)
      .z(z)
      .scale(0.25F)
      .run(forever(sequence(fadeTo(0.7F, 64), fadeTo(0.7F, 255), wait(0.5F))));
}

std::vector<Sprite*> addFloorStream(Node& parent, const StreamLook& look, Stream direction,
                                    float pointsPerSecond) {
  const float strip = look.cut.height;
  const int count = static_cast<int>(std::ceil((look.top - look.bottom) / strip)) + 1;
  const float length = strip * static_cast<float>(count);
  const bool up = direction == Stream::Up;
  std::vector<Sprite*> strips;
  for (int i = 0; i < count; ++i) {
    const float lowerEdge = look.bottom + strip * static_cast<float>(up ? i - 1 : i);
    auto& piece = parent.add<Sprite>(look.texture, look.cut).anchor(Anchor::BottomLeft).at(0, lowerEdge);
    // Upwards the top strip leaves first, downwards the bottom one: each goes one strip beyond the end.
    const float distance = strip * static_cast<float>(up ? count - i : i + 1);
    piece.run(streaming(distance, length, up ? 1.0F : -1.0F, pointsPerSecond));
    strips.push_back(&piece);
  }
  return strips;
}

}  // namespace cutscenes
