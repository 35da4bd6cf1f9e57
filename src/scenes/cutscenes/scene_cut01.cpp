/*
 * Builds the set and cast of the opening film and holds the poses, hits and shakes that its phases
 * call on. Everything hangs on worldLayer, where the first floor fills y 0 to 128, the surface
 * lies above it and the dark floors run down into negative y. The cast is not kept in members but
 * found again by tag, so a figure has to be added before a pose or a fight asks for it. Figures
 * carry several actions at once, and only the pose animation has an action tag, so a pose can
 * change while a walk across the stage goes on.
 */
#include "scenes/cutscenes/scene_cut01.h"

#include "actors/effects.h"
#include "actors/robot.h"
#include "actors/survivor_looks.h"
#include "actors/zombie.h"
#include "bridge/requests.h"
#include "model/rules/tutorial.h"
#include "scenes/cutscenes/film_tags.h"
#include "ui/kit.h"

using cutscenes::wait;

namespace {

// Spaced 30 apart from x 50, ten people fill the surface up to about x 320.
constexpr int kFleeing = 10;
constexpr int kSurvivorLooks = 10;

}  // namespace

std::unique_ptr<engine::Scene> Scene_Cut01::createScene() {
  return std::make_unique<Scene_Cut01>();
}

// The pictures and sounds are requested before the first phase starts. The film counts as shown
// from this moment, not from its end, so leaving it halfway does not undo the mark. The entry
// makes fPlayerMove reachable by its name.
Scene_Cut01::Scene_Cut01() : FilmScene(SCENE_CUT01), worldLayer(ui::addWideLayer(*this)) {
  ui::preloadPictures({"UI_etc.plist", "UI_3.plist", "building.plist", "cars.plist", "hostages.plist",
                       "cutscene.plist", "robots.plist", "soldiers.plist", "zombies.plist", "effects.plist",
                       "bg_001(480x128).png", "item(32x32).png"});
  ui::preload({Sound::SurvivorScream, Sound::Click, Sound::Drilling, Sound::GunLoop, Sound::Boom,
               Sound::Zombie, Sound::CarKnock, Sound::HeavyLanding, Sound::RobotStart, Sound::BossStudy});
  fSeq01_Arrival();
  hideBannerAdJNI();
  rules::markShown(g_Data, Tutorial::OpeningFilm);
  addEntry("fPlayerMove", [this] { fPlayerMove(); });
}

// Sparks are thrown once per update, whatever time has passed, for as long as isDrilling stays
// set.
void Scene_Cut01::update(float /*dt*/) {
  if (isDrilling) {
    actors::throwDrillSparks(worldLayer, false, 1);
  }
}

// The surface, with the vehicle waiting beyond the left edge, and the first floor below it in the dark.
void Scene_Cut01::addSurface() {
  // The cover starts opaque and fades within a second. It stays in the layer afterwards,
  // transparent, and can be found again by its tag.
  ui::addBox(worldLayer, {0, 0, 480, 800}, Colors::Black).z(9).tag(TAG_OPENING_COVER).run(fadeOut(1));
  worldLayer.add<Sprite>("main_bg.png").anchor(Anchor::TopLeft).at(0, 768);
  // The night sky goes on above the picture of the surface, for windows taller than it.
  for (float y = 768; y < 800 + g_Game_Height;) {
    y += ui::addPicture(worldLayer, "high_sky.png", {0, y}).z(-1).height();
  }
  worldLayer.add<Sprite>("bg_lift_top.png").anchor(Anchor::TopLeft).at(0, 768).z(-1);

  // Drives from -75 to 75. The robot and the soldier are placed at that same x, so that they can
  // appear out of the standing vehicle.
  auto& vehicle = worldLayer.add<Sprite>("car_001.png").anchor(Anchor::BottomCentre).at(-75, 215);
  ui::addPicture(vehicle, "car_001_s.png").z(-1);
  vehicle.run(sequence(wait(3), easeExpoOut(moveBy(2, {150, 0}))));

  // The mark starts at scale 0, so nothing shows until it pops up. It overshoots to 1.2 and swings
  // around 1 in ever smaller steps before it settles, sounds and fades.
  auto& alarm = worldLayer.add<Sprite>("eff_alert_big.png").anchor(Anchor::BottomCentre).at(75, 295).scale(0);
  alarm.run(sequence(wait(4), scaleTo(0.05F, 1.2F), scaleTo(0.05F, 0.8F), scaleTo(0.05F, 1.1F),
                     scaleTo(0.05F, 0.9F), scaleTo(0.05F, 1), ui::playing(Sound::Zombie), wait(0.5F),
                     fadeOut(0.5F), removeSelf()));
}

void Scene_Cut01::addFirstFloor() {
  auto& floor = worldLayer.add<Sprite>(floorTexture, Rect{0, 0, 480, 128}).anchor(Anchor::TopLeft).at(0, 128);
  floor.add<Label>("0001F", 15).anchor(Anchor::BottomRight).at(46, 1).color(Colors::LightGrey);
  addFloorsBelow();
  addRobot();
  // The three dark boxes tile the 480 by 128 band without overlapping, since an overlap would look
  // darker: x 0 to 256 at full height, and the rest split at y 18, where the gate stands. Each has
  // its own tag, so that one part can be lit without the others. They lie at z 3, over the gate at
  // z 2.
  ui::addBox(worldLayer, {256, 18, 224, 110}, Colors::Black, 170).z(3).tag(TAG_OPENING_DARK_RIGHT);
  ui::addBox(worldLayer, {0, 0, 256, 128}, Colors::Black, 170).z(3).tag(TAG_OPENING_DARK_LEFT);
  ui::addBox(worldLayer, {256, 0, 224, 18}, Colors::Black, 170).z(3).tag(TAG_OPENING_DARK_LOW);
  worldLayer.add<Sprite>("gate_001.png").anchor(Anchor::BottomRight).at(284, 18).z(2).tag(TAG_OPENING_GATE);
  worldLayer.add<Sprite>("gate_001_eff.png")
      .anchor(Anchor::BottomRight)
      .at(284, 18)
      .z(2)
      .opacity(0)
      .tag(TAG_OPENING_GATE_GLOW);
}

// The tower goes on in the dark under the first floor, so that the camera's plunge passes floors.
void Scene_Cut01::addFloorsBelow() {
  constexpr int kFloorsBelow = 8;
  for (int floor = 1; floor <= kFloorsBelow; ++floor) {
    // The texture holds four strips, each 128 high, used in turn: floor 1 takes the strip at 128,
    // floor 3 the one at 384, and floor 4 starts over at 0. Floor 1 has its top at y 0, right
    // under the first floor, and floor 8 ends at -1024, where the dark box ends too.
    const Rect strip{0, 128 * static_cast<float>(floor % 4), 480, 128};
    worldLayer.add<Sprite>(floorTexture, strip)
        .anchor(Anchor::TopLeft)
        .at(0, 128 - 128 * static_cast<float>(floor));
  }
  ui::addBox(worldLayer, {0, -128 * kFloorsBelow, 480, 128 * kFloorsBelow}, Colors::Black, 210).z(3);
}

// Still in the vehicle: hidden, and facing right like everything that comes off it.
void Scene_Cut01::addRobot() {
  auto& robot = worldLayer.add<actors::Robot>(actors::RobotLook{}).at(75, 215).tag(TAG_OPENING_ROBOT);
  // The three loops on the robot last 0.15 seconds each, so body, turbine and drill shake in step.
  // The moves within a loop add up to zero, for the drill 0.5 - 1.5 + 1; otherwise the part would
  // drift off the body.
  robot.flipX().visible(false).run(forever(sequence(scaleTo(0.075F, 1, 1.05F), scaleTo(0.075F, 1, 1))));
  robot.turbine().flipX().run(forever(
      sequence(moveBy(0.05F, {0.5F, -1}), moveBy(0.075F, {-0.5F, 1.5F}), moveBy(0.025F, {0, -0.5F}))));
  robot.drill().flipX().run(
      forever(sequence(moveBy(0.025F, {0, 0.5F}), moveBy(0.075F, {0, -1.5F}), moveBy(0.05F, {0, 1}))));
}

Sprite& Scene_Cut01::addSurvivor(Vec2 feet, int lane, bool facesRight) {
  const actors::SurvivorLook look = actors::survivorLook(ui::roll(kSurvivorLooks));
  auto& survivor = worldLayer.add<Sprite>(look.steps.front())
                       .anchor(Anchor::BottomCentre)
                       .at(feet)
                       .z(lane)
                       .flipX(facesRight);
  actors::addShadow(survivor, look.shadow).flipX(facesRight);
  // The scattered frame time keeps people with the same look from stepping in unison.
  survivor.run(forever(animate(look.steps, 0.1F + ui::scatter(5) / 100)));
  return survivor;
}

// Feet go 4 lower per lane, so lane 3 stands at 208, and the lane is also the drawing order. The
// run to the left is 480 long: even the last one, starting near 320, ends near -160, out of sight,
// and only then is removed.
void Scene_Cut01::addFleeingSurvivors() {
  for (int i = 0; i < kFleeing; ++i) {
    const int lane = ui::roll(5);
    const float x = ui::scatter(30) + 30 * static_cast<float>(i) + 50;
    auto& survivor = addSurvivor({x, 220 - 4 * static_cast<float>(lane)}, lane, false);
    survivor.run(sequence(moveBy(4 + ui::scatter(30) / 10, {-480, 0}), removeSelf()));
  }
}

// One draw picks its lane: further back is higher up and drawn behind.
void Scene_Cut01::addZombie(int rank, float x, float ground, bool facesLeft) {
  const int lane = ui::roll(5);
  // The rank becomes part of the tag and has to stay below kOpeningZombies, or the loops that hit
  // and kill zombies will not find this one.
  auto& zombie = worldLayer.add<actors::Zombie>(0.3F)
                     .at(x, ground - 4 * static_cast<float>(lane))
                     .z(lane)
                     .tag(TAG_OPENING_ZOMBIE + rank);
  if (facesLeft) {
    zombie.flipX();
    // The children are flipped one by one along with the body. The cast is unchecked, so a zombie
    // may have only sprites as children.
    for (const auto& shadow : zombie.children()) {
      static_cast<Sprite&>(*shadow).flipX();
    }
  }
}

// Jack beside the vehicle and the soldier still in it, both unseen until they get out.
void Scene_Cut01::addSquad() {
  // These two are hidden by opacity, so a fade brings them in, while the robot is hidden by its
  // visible flag and has to be switched on.
  worldLayer.add<Sprite>("intro_unit_00.png")
      .anchor(Anchor::BottomCentre)
      .at(60, 200)
      .flipX()
      .opacity(0)
      .tag(TAG_OPENING_JACK);
  worldLayer.add<Sprite>("intro_unit_10.png")
      .anchor(Anchor::BottomCentre)
      .at(75, 215)
      .z(1)
      .flipX()
      .opacity(0)
      .tag(TAG_OPENING_SOLDIER);
}

Sprite& Scene_Cut01::jack() const {
  return *worldLayer.find<Sprite>(TAG_OPENING_JACK);
}

Sprite& Scene_Cut01::soldier() const {
  return *worldLayer.find<Sprite>(TAG_OPENING_SOLDIER);
}

Sprite& Scene_Cut01::robot() const {
  return *worldLayer.find<Sprite>(TAG_OPENING_ROBOT);
}

void Scene_Cut01::fPlayerStand() {
  // The running pose has to stop first, or its next frame would replace the one set here. The
  // other poses begin the same way.
  jack().stopAction(ACT_OPENING_JACK);
  jack().frame("intro_unit_04.png");
}

void Scene_Cut01::fPlayerPoint() {
  jack().stopAction(ACT_OPENING_JACK);
  jack().frame("intro_unit_08.png");
}

void Scene_Cut01::fPlayerShoot() {
  jack().stopAction(ACT_OPENING_JACK);
  jack().run(forever(animate({"intro_unit_04.png", "intro_unit_05.png"}, 0.1F)), ACT_OPENING_JACK);
}

void Scene_Cut01::fPlayerKnock() {
  // One knock is two frames and then the sound. It is played twice and ends by itself, unlike the
  // looping poses.
  const Action knock =
      sequence(animate({"intro_unit_07.png", "intro_unit_06.png"}, 0.1F), ui::playing(Sound::CarKnock));
  jack().stopAction(ACT_OPENING_JACK);
  jack().run(sequence(knock, knock), ACT_OPENING_JACK);
}

void Scene_Cut01::fPlayerMove() {
  jack().stopAction(ACT_OPENING_JACK);
  jack().run(forever(animate(frameNames("intro_unit_0{}.png", 0, 3), 0.1F)), ACT_OPENING_JACK);
}

void Scene_Cut01::fSoldierStand() {
  soldier().stopAction(ACT_OPENING_SOLDIER);
  soldier().frame("intro_unit_13.png");
}

void Scene_Cut01::fSoldierShoot() {
  soldier().stopAction(ACT_OPENING_SOLDIER);
  soldier().run(forever(animate({"intro_unit_13.png", "intro_unit_14.png"}, 0.05F)), ACT_OPENING_SOLDIER);
  // The sound starts with the pose, but fSoldierStand changes the pose alone and leaves the sound
  // running.
  startGunLoop();
}

void Scene_Cut01::fSoldierMove() {
  soldier().stopAction(ACT_OPENING_SOLDIER);
  // The width of two digits is needed because the numbers run from 09 over to 10, 11 and 12.
  soldier().run(forever(animate(frameNames("intro_unit_{:02}.png", 9, 12), 0.1F)), ACT_OPENING_SOLDIER);
}

// Each zombie in the line of fire reels again and again, until it falls or the set is cleared.
namespace {

void fZombieHit(Node& node) {
  auto& zombie = static_cast<Sprite&>(node);
  const float away = zombie.isFlippedX() ? 1.0F : -1.0F;  // from the squad's side
  zombie.color(Colors::Black).run(tintTo(0.1F, Colors::White));
  // The zombie jumps 5 away and slides back the same 5, so it keeps its ground: from x 300 to 305
  // and back to 300. The feet are read after the jump, so the blood starts from the pushed place.
  zombie.x(zombie.x() + 5 * away).run(moveBy(0.1F, {-5 * away, 0}));
  const Vec2 feet = zombie.position();
  for (int drop = 0; drop < 2; ++drop) {
    actors::fCreateBlood(zombie, feet + Vec2{3, 20 + ui::scatter(30)}, zombie.z(),
                         feet + Vec2{(60 + ui::scatter(20)) * away, ui::scatter(5)}, 15 + ui::scatter(5));
  }
  // Each hit books the next one, with a newly drawn gap, which a plain repeating action would not
  // give. The chain lives on the zombie and ends when the node is removed.
  zombie.run(sequence(delay(0.05F + ui::scatter(30) / 100), call(fZombieHit)));
}

}  // namespace

void Scene_Cut01::hitZombiesFrom(float seconds) {
  for (int rank = 0; rank < kOpeningZombies; ++rank) {
    // A rank without a zombie is skipped, so a fight may have fewer than the full number.
    if (auto* zombie = worldLayer.find(TAG_OPENING_ZOMBIE + rank)) {
      zombie->run(sequence(wait(seconds), call(fZombieHit)));
    }
  }
}

void Scene_Cut01::killZombies() {
  for (int rank = 0; rank < kOpeningZombies; ++rank) {
    if (auto* zombie = worldLayer.find<Sprite>(TAG_OPENING_ZOMBIE + rank)) {
      // The death is staged from the zombie's node, so it has to come before the removal. Removing
      // the node also frees its tag for the next fight.
      actors::Ceremony_ZombieDie(*zombie);
      zombie->remove();
    }
  }
}

void Scene_Cut01::fScreenTremble() {
  // The steps add up to zero, so the layer passes -10, 5, -2, 1 and -1 and ends where it began. A
  // changed step needs another to balance it, or the whole set stays shifted.
  worldLayer.run(sequence(moveBy(0.1F, {0, -10}), moveBy(0.1F, {0, 15}), moveBy(0.1F, {0, -7}),
                          moveBy(0.1F, {0, 3}), moveBy(0.1F, {0, -2}), moveBy(0.1F, {0, 1})));
}

void Scene_Cut01::Ceremony_FloorCleared() {
  ui::play(Sound::Boom);
  actors::blowUpGate(worldLayer);
}
