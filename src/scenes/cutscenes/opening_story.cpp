// The opening film's storyboard, phase by phase. Times are seconds from the start of the film.

#include "actors/effects.h"
#include "actors/robot.h"
#include "actors/zombie.h"
#include "scenes/cutscenes/film_tags.h"
#include "scenes/cutscenes/scene_cut01.h"
#include "ui/kit.h"

using cutscenes::appear;
using cutscenes::wait;

namespace {

Action breath() {
  return sequence(scaleTo(0.5F, 1, 0.95F), scaleTo(0.5F, 1, 1));
}

Action squash() {
  return sequence(scaleTo(0.05F, 1, 0.8F), scaleTo(0.05F, 1, 1));
}

// The camera's moves are in world points, whatever the window's width makes of them.
Vec2 camera(float up) {
  return {0, up * g_Game_Rate_X};
}

// What the world layer shows of itself, from its bottom to its top.
std::pair<float, float> seenHeights(const Node& world) {
  return {world.toLocal({0, 0}).y, world.toLocal({0, g_Game_Height}).y};
}

}  // namespace

// 0 to 6.8: people flee past, the vehicle drives in, Jack and the soldier get out.
void Scene_Cut01::fSeq01_Arrival() {
  addSurface();
  addFirstFloor();
  ui::play(Sound::SurvivorScream);
  addFleeingSurvivors();
  for (int rank = 0; rank < kOpeningZombies; ++rank) {
    addZombie(rank, 420 + 20 * static_cast<float>(rank), 220, true);
    worldLayer.find(TAG_OPENING_ZOMBIE + rank)->run(moveBy(10, {-ui::scatter(50) - 120, 0}));
  }
  addSquad();

  jack().run(sequence(wait(5), appear(), wait(0.5F), call([this] { fPlayerPoint(); }), wait(1.3F),
                      call([this] { fSeq02_Killzombie(); })));
  soldier().run(
      sequence(wait(6), appear(), jumpBy(0.5F, {150, -20}, 50), call([this] { fSoldierStand(); }), squash()));
}

// 6.8: both open fire on the zombies.
void Scene_Cut01::fSeq02_Killzombie() {
  fPlayerShoot();
  fSoldierShoot();
  hitZombiesFrom(0);
  jack().run(sequence(wait(2), call([this] { fSeq03_moving(); })));
}

// 8.8: the zombies fall. Jack knocks on the vehicle, the robot jumps out and drives to the lift, and the
// camera follows it down to the first floor.
void Scene_Cut01::fSeq03_moving() {
  killZombies();
  stopGunLoop();

  jack().stopActions();
  jack().run(sequence(breath(), call([this] { fPlayerPoint(); }), wait(1), call([this] { fPlayerStand(); }),
                      breath(), call([this] { fPlayerKnock(); }), wait(0.5F),
                      call([this] { fPlayerStand(); }), breath(), breath(), breath(), fadeOut(0.5F)));

  soldier().stopActions();
  fSoldierStand();
  soldier().run(sequence(breath(), call([this] { fSoldierMove(); }), moveTo(1, {430, 220}),
                         call([this] { fSoldierStand(); }), fadeOut(0.5F)));

  robot().at(75, 225).run(
      sequence(wait(4), show(), jumpBy(1, {50, -30}, 30), ui::playing(Sound::HeavyLanding),
               call([this] { fScreenTremble(); }), wait(1), ui::playing(Sound::RobotStart),
               easeInOut(moveTo(3, {430, 220}), 3), hide(), call([this] { fSeq04_under(); })));

  worldLayer.run(sequence(wait(6), easeInOut(moveBy(3, camera(240)), 3)));
}

// 17.8: the robot and the soldier come out of the lift on the first floor, facing the gate.
void Scene_Cut01::fSeq04_under() {
  auto& machine = static_cast<actors::Robot&>(robot());
  machine.at(430, 30).flipX(false);
  machine.drill().flipX(false);
  machine.turbine().flipX(false);
  machine.run(
      sequence(wait(1), show(), easeIn(moveBy(1, {-100, 0}), 2), call([this] { fSeq05_drilling(); })));

  soldier().at(430, 30).flipX(false);
  soldier().run(sequence(fadeIn(0.5F), call([this] { fSoldierMove(); }), moveBy(0.5F, {-30, -20}),
                         call([this] { fSoldierStand(); })));

  worldLayer.find(TAG_OPENING_DARK_RIGHT)->run(fadeTo(0.5F, 0));
}

// 19.8: the drill bites into the gate, which glows hotter and hotter.
void Scene_Cut01::fSeq05_drilling() {
  auto& machine = static_cast<actors::Robot&>(robot());
  machine.stopActions();
  machine.scale(1);
  machine.turbine().stopActions();
  machine.turbine().at(0, 0);
  machine.drill().stopActions();
  machine.drill().at(0, 0);
  machine.startDrilling();
  isDrilling = true;
  ui::play(Sound::Drilling);
  worldLayer.find(TAG_OPENING_GATE_GLOW)->run(sequence(fadeIn(3), wait(1), call([this] {
                                                         fSeq06_floorclear();
                                                       })));
}

// 23.8: the gate blows up, the floor's survivors run out, and zombies come in from the dark.
void Scene_Cut01::fSeq06_floorclear() {
  isDrilling = false;
  Ceremony_FloorCleared();
  for (const int tag :
       {TAG_OPENING_DARK_LEFT, TAG_OPENING_DARK_LOW, TAG_OPENING_GATE, TAG_OPENING_GATE_GLOW}) {
    worldLayer.removeChild(tag);
  }
  robot().visible(false);

  for (int i = 0; i < 3; ++i) {
    const int lane = ui::roll(5);
    auto& survivor =
        addSurvivor({170 + 20 * static_cast<float>(i), 40 - 4 * static_cast<float>(lane)}, lane, true);
    survivor.run(sequence(moveBy(4 + ui::scatter(10) / 10, {480, 0}), removeSelf()));
  }

  soldier().z(6);
  soldier().run(
      sequence(wait(2), call([this] { fSoldierShoot(); }), wait(2), call([this] { fSeq07_sampleget(); })));

  for (int rank = 0; rank < kOpeningZombies; ++rank) {
    addZombie(rank, 50 * static_cast<float>(rank) - 10, 40, false);
    worldLayer.find(TAG_OPENING_ZOMBIE + rank)->run(moveBy(12, {240 + ui::scatter(80), 0}));
  }
  hitZombiesFrom(2);
}

// 27.8: the last zombie to fall drops a sample, which flies up to the vehicle.
void Scene_Cut01::fSeq07_sampleget() {
  fSoldierStand();
  stopGunLoop();
  const Vec2 drop = worldLayer.find(TAG_OPENING_ZOMBIE + kOpeningZombies - 1)->position();
  killZombies();

  auto& sample = worldLayer.add<Sprite>("item(32x32).png", Rect{0, 0, 32, 32}).at(drop).scale(0.7F).z(6);
  sample.run(sequence(jumpBy(0.2F, {0, 0}, 30), jumpBy(0.1F, {0, 0}, 10)));
  sample.run(sequence(wait(0.5F),
                      spawn(easeIn(moveTo(0.5F, {75, drop.y}), 4), easeOut(moveTo(0.5F, {drop.x, 235}), 2)),
                      call([this] { fSeq08_closing(); }), removeSelf()));
}

// 28.8: more zombies keep coming, and the camera plunges into the tower.
void Scene_Cut01::fSeq08_closing() {
  soldier().run(sequence(wait(1), call([this] { fSoldierShoot(); })));
  for (int rank = 0; rank < kOpeningZombies; ++rank) {
    addZombie(rank, -20 - 50 * static_cast<float>(rank), 40, false);
    worldLayer.find(TAG_OPENING_ZOMBIE + rank)->run(moveBy(12, {240 + ui::scatter(80), 0}));
  }
  hitZombiesFrom(1);
  worldLayer.run(
      sequence(wait(3), easeExpoIn(moveBy(1, camera(800))), call([this] { fSeq09_scrolldown(); })));
}

// 32.8: floor after floor rushes past.
void Scene_Cut01::fSeq09_scrolldown() {
  stopGunLoop();
  worldLayer.removeChildren();
  worldLayer.at(ui::layerCentreX(), 0);
  const auto [bottom, top] = seenHeights(worldLayer);
  const cutscenes::StreamLook look{floorTexture, {0, 0, 480, 128}, bottom, top};
  for (Sprite* strip : cutscenes::addFloorStream(worldLayer, look, cutscenes::Stream::Up, 1280)) {
    strip->opacity(0).run(sequence(fadeIn(1), wait(1), fadeOut(1)));
  }
  worldLayer.run(sequence(wait(3), call([this] { fSeq10_Maincore(); })));
}

// 35.8: the main core rises into view at the bottom of the tower, and the screen goes dark.
void Scene_Cut01::fSeq10_Maincore() {
  floorTexture = "bg_005(480x128).png";
  ui::play(Sound::BossStudy);
  worldLayer.removeChildren();
  worldLayer.at(ui::layerCentreX(), -800 * g_Game_Rate_X).run(easeExpoOut(moveBy(2, camera(800))));

  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::Black, 0)
      .z(9)
      .run(sequence(wait(3), fadeIn(2), call([this] { Callback_Skip(); })));
  cutscenes::addMainCore(worldLayer, floorTexture);
  cutscenes::addMainCoreScreens(worldLayer, 0);
}
