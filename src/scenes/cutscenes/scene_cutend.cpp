#include "scenes/cutscenes/scene_cutend.h"

#include <algorithm>

#include "bridge/requests.h"
#include "model/rules/economy.h"
#include "scenes/cutscenes/film_tags.h"
#include "ui/kit.h"

using cutscenes::wait;

namespace {

Action breathing() {
  return forever(sequence(scaleTo(0.3F, 1, 0.95F), scaleTo(0.3F, 1, 1)));
}

// The set is laid out for 480 by 800 and the camera zooms on its middle, the floor band. A taller window
// gets it centred, so that the zoom keeps the band, the countdown and the blast in view.
float setLift() {
  return std::max(0.0F, (g_Game_Height - 800) / 2);
}

Layer& addSet(Node& scene) {
  auto& stage = scene.add<Node>().y(setLift());
  return stage.add<Layer>().size({g_Game_Width, 800});
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_CutEnd::createScene() {
  return std::make_unique<Scene_CutEnd>();
}

Scene_CutEnd::Scene_CutEnd() : FilmScene(std::nullopt), worldLayer(addSet(*this)) {
  x(ui::layerCentreX());
  ui::preloadPictures({"UI_etc.plist", "cutscene.plist", "missions.plist", "effects.plist", "credits.plist"});
  if (g_Data.afterCutsceneTarget == SCENE_MAIN) {
    rules::beginEndlessMode(g_Data);
  }
  addMainCore();
  addCast();
  fSeq00_Arrival();
  hideBannerAdJNI();
  addEntry("fSndEyeBlink", [this] { fSndEyeBlink(); });
  addEntry("fSndSet", [this] { fSndSet(); });
  addEntry("fSndLaser", [this] { fSndLaser(); });
  addEntry("fSndSlash", [this] { fSndSlash(); });
  addEntry("fStopChange", [this] { fStopChange(); });
}

// The floor at the bottom of the tower: its band, the data cubes, the main terminal and its screens, and
// the blackout that waits for the lights to fail.
void Scene_CutEnd::addMainCore() {
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::Black)
      .z(ui::kPopupZ)
      .run(sequence(fadeOut(1), removeSelf()));
  cutscenes::addMainCore(worldLayer, floorTexture);
  // The screens stay lit over the blackout.
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::Black, 0).z(1).tag(TAG_ENDING_DARK);
  cutscenes::addMainCoreScreens(worldLayer, 1);
}

// Everybody stands where the story needs them, unseen until their moment.
void Scene_CutEnd::addCast() {
  worldLayer.add<Sprite>("icon_m_bomb.png")
      .anchor(Anchor::BottomCentre)
      .at(240, 360)
      .scale(0.5F)
      .opacity(0)
      .tag(TAG_ENDING_BOMB);
  worldLayer.add<Sprite>("ending_chairman_gun.png")
      .anchor(Anchor::BottomCentre)
      .at(90, 350)
      .opacity(0)
      .tag(TAG_ENDING_VILLAIN);

  auto& alice = worldLayer.add<Sprite>("ending_alice_walk_1.png").anchor(Anchor::BottomCentre).at(439, 365);
  alice.opacity(0).tag(TAG_ENDING_ALICE).run(breathing(), ACT_ENDING_BREATH);
  crySoundOn = false;
  auto& tears = alice.add<Sprite>("ending_cry_eff.png").anchor(Anchor::BottomLeft).visible(false);
  tears.tag(TAG_ENDING_TEARS).run(forever(sequence(fadeIn(0.5F), fadeOut(0.5F), call([this] {
                                                     if (crySoundOn) {
                                                       ui::play(Sound::Glow);
                                                     }
                                                   }))));

  auto& eye = worldLayer.add<Sprite>(Size{5, 5}).color(Colors::Red).rotation(45).at(300, 410).z(1);
  eye.opacity(0).tag(TAG_ENDING_EYE).run(forever(blink(0.2F, 2)));
  // Its light reaches a little way into the dark, and goes with it.
  eye.add<Sprite>("ending_eye_glow.png").at(2.5F, 2.5F).z(-1).opacity(0);

  auto& jack = worldLayer.add<Sprite>("intro_unit_00.png").anchor(Anchor::BottomCentre).at(419, 350);
  jack.opacity(0).tag(TAG_ENDING_JACK).run(breathing(), ACT_ENDING_BREATH);
}

void Scene_CutEnd::fSndAlert() {
  ui::play(Sound::AlertOnce);
}

void Scene_CutEnd::fSndEyeBlink() {
  ui::play(Sound::EyeBlink);
}

void Scene_CutEnd::fSndSet() {
  ui::play(Sound::RobotPart);
}

void Scene_CutEnd::fSndLaser() {
  ui::play(Sound::LaserStart);
}

void Scene_CutEnd::fSndSlash() {
  ui::play(Sound::Slash);
}

Sprite& Scene_CutEnd::cast(int tag) const {
  return *worldLayer.find<Sprite>(tag);
}

void Scene_CutEnd::fPlayerWalk() {
  cast(TAG_ENDING_JACK).run(forever(animate(frameNames("intro_unit_0{}.png", 0, 3), 0.1F)), ACT_ENDING_WALK);
}

void Scene_CutEnd::fAliceWalk() {
  cast(TAG_ENDING_ALICE)
      .run(forever(animate(frameNames("ending_alice_walk_{}.png", 1, 4), 0.1F)), ACT_ENDING_WALK);
}

void Scene_CutEnd::fVillenWalk() {
  auto& villain = cast(TAG_ENDING_VILLAIN);
  villain.run(forever(animate(frameNames("ending_chairman_gun_{}.png", 1, 4), 0.2F)), ACT_ENDING_WALK);
}

void Scene_CutEnd::fVillenLOL() {
  auto& villain = cast(TAG_ENDING_VILLAIN);
  villain.run(forever(animate(frameNames("ending_chairman_lol_{}.png", 1, 2), 0.1F)), ACT_ENDING_LAUGH);
}

void Scene_CutEnd::fStopWalk(Node& character) {
  character.stopAction(ACT_ENDING_WALK);
}

// Alice stays on the stage of her change that she shows.
void Scene_CutEnd::fStopChange() {
  cast(TAG_ENDING_ALICE).stopAction(ACT_ENDING_CHANGE);
}

void Scene_CutEnd::fCameraShake() {
  worldLayer.run(sequence(moveBy(0.05F, {0, -5}), moveBy(0.05F, {0, 10}), moveBy(0.05F, {0, -10}),
                          moveBy(0.05F, {0, 10}), moveBy(0.05F, {0, -10}), moveBy(0.05F, {0, 5})));
}

void Scene_CutEnd::fCameraCenter() {
  worldLayer.run(moveTo(2, {0, 0}));
}

void Scene_CutEnd::fExclamationMark(Node& character) {
  auto& mark =
      character.add<Sprite>("eff_alert.png").anchor(Anchor::BottomCentre).at(64, 80).z(9).scale(1, 0.1F);
  mark.run(sequence(scaleTo(0.1F, 1.2F), scaleTo(0.1F, 0.95F), scaleTo(0.1F, 1), wait(1), removeSelf()));
}

// The flashes and the claw begin opaque, so that they are seen before they fade.
void Scene_CutEnd::fWhiteOut() {
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::White).z(9).run(sequence(fadeOut(0.5F), removeSelf()));
}

void Scene_CutEnd::fGunFire() {
  ui::play(Sound::PistolFire);
  ui::addBox(worldLayer, {0, 336, 480, 128}, Colors::White).z(9).run(sequence(fadeOut(0.1F), removeSelf()));
}

void Scene_CutEnd::fRedScreen() {
  ui::play(Sound::Slash);
  worldLayer.add<Sprite>("ending_claw.png")
      .anchor(Anchor::BottomLeft)
      .z(9)
      .run(sequence(fadeOut(1), removeSelf()));
  fCameraShake();
}
