// What a new player sees after START: people flee along the road, and the vehicle answers the call.

#include "actors/survivor_looks.h"
#include "model/rules/tutorial.h"
#include "scenes/frontend/title/title_scene.h"

namespace {

constexpr int kRunners = 30;
constexpr int kRunnerKinds = 10;

// Starts 40 beyond the right edge and moves by the window's width plus 60, ending at -20, where
// the runner removes itself.
void addRunner(Node& road, float setsOffAfter) {
  const actors::SurvivorLook look = actors::survivorLook(ui::roll(kRunnerKinds));
  const float lane = 120 + ui::scatter(20);
  const float seconds = 1 + ui::scatter(10) / 20;

  auto& runner =
      road.add<Sprite>(look.steps.front()).anchor(Anchor::BottomCentre).at(g_Game_Width + 40, lane).z(1);
  ui::addPicture(runner, look.shadow).opacity(128).z(-1);
  runner.run(forever(animate(look.steps, 0.1F)));
  // Runs beside the endless step animation, and removing the node ends both.
  runner.run(sequence(delay(setsOffAfter), moveBy(seconds, {-(g_Game_Width + 60), 0}), removeSelf()));
}

// The siren stops with the title.
void fToCut01() {
  ui::stopMusic();
  g_Data.afterCutsceneTarget = SCENE_MAIN;
  ui::goTo(Screen::Opening);
}

}  // namespace

// Clears the title and starts a chain in which each step calls the next, up to the film. Removing
// the menu takes START with it, so the chain cannot be started twice.
void Scene_Title::fTuto_Opening() {
  for (const Ref<>& node : {logo_, startGlow_, menu_, notice_, giftBox_, presentMessage_}) {
    // The notice and the present exist only when there was something to show.
    if (node) {
      node->remove();
    }
  }
  for (int i = 0; i < kRunners; ++i) {
    // They set off a tenth of a second apart, the first after 1 second and the last after 3.9.
    addRunner(*this, 1 + 0.1F * static_cast<float>(i));
  }
  run(sequence(delay(1), ui::playing(Sound::SurvivorScream), delay(1), call([this] { fTuto_Op2(); })));
}

void Scene_Title::fTuto_Op2() {
  add<Sprite>("eff_alert.png")
      .anchor(Anchor::BottomCentre)
      .at(vehicle_->position() + Vec2{0, 80})
      .scaleY(0.1F)
      .run(sequence(scaleTo(0.1F, 2.5F), scaleTo(0.1F, 1.9F), scaleTo(0.1F, 2), delay(1), removeSelf()));
  // The alert lasts 1.3 seconds, so it has gone before the siren starts.
  after(2, [this] { fTuto_Op3(); });
}

void Scene_Title::fTuto_Op3() {
  siren_.start(Sound::SirenLoop);
  vehicle_->run(forever(animate(frameNames("car_001_eff0{}.png", 0, 3), 0.1F)));

  // The vehicle and its shadow run the same action and stay together; the vehicle's copy alone
  // carries the call to the next step.
  const Action driveOff = sequence(delay(1), easeExpoIn(moveBy(2, {g_Game_Width + 100, 0})));
  vehicleShadow_->run(driveOff);
  vehicle_->run(sequence(driveOff, call([this] { fTuto_Op4(); })));
}

void Scene_Title::fTuto_Op4() {
  // Recorded only now, so a player who leaves during the opening sees it again next time.
  rules::markShown(g_Data, Tutorial::TitleOpening);
  cover_->run(sequence(fadeIn(0.5F), call(fToCut01)));
}
