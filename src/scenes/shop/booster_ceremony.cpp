/*
 * Plays a booster's arrival and then shows what was gained. The constructor picks a staging by
 * booster; each one creates its sprite through addMachine() and wraps the movement in
 * thenReveal(), which calls Cerem_Bst2() at the end. The texts therefore wait until the arrival is
 * over, however long it takes, and a new staging needs the same wrapping to show them at all.
 */
#include "scenes/shop/booster_ceremony.h"

#include <array>

#include "actors/squad.h"
#include "scenes/shop/booster_looks.h"
#include "ui/kit.h"

namespace shop {
namespace {

using rules::Booster;

struct CarrierSlot {
  float fromCentre;
  bool inFront;

  // The front row stands lower, at 400, and is drawn over the rear one at 424.
  [[nodiscard]] Vec2 feet() const { return {g_Game_Center_X + fromCentre, inFront ? 400.0F : 424.0F}; }
  [[nodiscard]] int z() const { return inFront ? 1 : 0; }
};

// In the order of parking, from the middle outwards. The index is the number of carriers already
// there, so the table serves counts from 1 to 6.
constexpr std::array<CarrierSlot, 6> kCarrierSlots{
    {{0, true}, {-62, false}, {62, false}, {-124, true}, {124, true}, {186, false}}};

constexpr Vec2 kSwoopStart{0, 850};

// Curves down from kSwoopStart to the middle.
Action swoop() {
  // The two moves run together: the sideways one gathers speed while the fall slows down, which
  // bends the path. From (0, 850) it ends at the centre at height 400.
  return spawn(easeIn(moveBy(1, {g_Game_Center_X, 0}), 2), easeOut(moveBy(1, {0, -450}), 2));
}

Action descent() {
  return easeExpoOut(moveTo(1, {g_Game_Center_X, 350}));
}

Text titleFor(Booster booster) {
  if (booster == Booster::Carrier) {
    return Text::SuccessfullyAdded;
  }
  return rules::isDetector(booster) ? Text::InstallationSucceeded : Text::UpgradeSucceeded;
}

}  // namespace

BoosterCeremony::BoosterCeremony(Booster booster) : booster_(booster) {
  tag(TAG_MODAL_OVERLAY);
  Ceremony_Boosters();
}

void BoosterCeremony::Ceremony_Boosters() {
  const float cx = g_Game_Center_X;
  switch (booster_) {
    case Booster::Carrier: parkNewCarrier(); break;
    case Booster::Laser: buildFromPlan("eff_lazer_build.png", "lazer_01.png", {cx + 30, 400}); break;
    case Booster::Refrigerator:
      buildFromPlan("eff_mark_license_build.png", "mark_license.png", {cx, 420});
      break;
    case Booster::CubeDetector:
      buildFromPlan("eff_detector_alarm_build.png", "detector_idle_01.png", {cx + 35, 400});
      break;
    case Booster::ZombieDetector: flyInZombieDetector(); break;
    case Booster::SuperArms: landSuperArms(); break;
    case Booster::BombStrength:
      ui::play(Sound::BossDetector);
      lowerMachine(frameNames("bomb_buster_{:02}.png", 1, 4));
      break;
    case Booster::SearchShips: flyInSearchShip(); break;
    case Booster::BombMaker: lowerMachine(frameNames("bomb_center_{:02}.png", 1, 4)); break;
  }
}

void BoosterCeremony::parkNewCarrier() {
  ui::play(Sound::Carrier);
  // The count already includes the new carrier. With three owned, slots 0 and 1 are filled at once
  // and the new one jumps to slot 2, in the rear row 62 right of the centre.
  const int parked = g_Data.cashCaDronCnt - 1;
  for (int index = 0; index < parked; ++index) {
    addMachine("transporter_01.png", kCarrierSlots[index].feet()).z(kCarrierSlots[index].z());
  }
  const CarrierSlot& slot = kCarrierSlots[parked];
  // Waits beyond the right edge, jumps in, and on landing is squashed to a height of 1.8 before it
  // returns to the scale of 2 that addMachine() gave it.
  addMachine("transporter_01.png", {g_Game_Width + 180, 600})
      .z(slot.z())
      .run(thenReveal(
          sequence(delay(0.5F), jumpTo(0.5F, slot.feet(), 100), scaleTo(0.05F, 2, 1.8F), scaleTo(0.05F, 2))));
}

void BoosterCeremony::buildFromPlan(const char* plan, const char* built, Vec2 builtAt) {
  ui::play(Sound::BoosterNormal);
  // Two rounds of one second and a last half second, 2.5 in all, ending fully visible so that the
  // finished machine is not swapped in unseen.
  const Action flicker = sequence(repeat(sequence(fadeIn(0.5F), fadeOut(0.5F)), 2), fadeIn(0.5F));
  // Starts transparent, so that the first fade-in has something to do. The plan is drawn at the
  // centre, and the finished picture gets its own place as it replaces it.
  addMachine(plan, {g_Game_Center_X, 400})
      .opacity(0)
      .run(thenReveal(sequence(flicker, place(builtAt), showFrame(built))));
}

void BoosterCeremony::flyInZombieDetector() {
  ui::play(Sound::BossDetector);
  // The minus sign mirrors the drone and keeps the doubled size.
  Sprite& drone = addMachine("drone_01.png", kSwoopStart).scaleX(-2);
  for (const Vec2 nozzle : {Vec2{10, 3}, Vec2{42, 2}}) {
    drone.add<Sprite>("drone_fire_01.png").scale(1.5F).at(nozzle).z(-1).run(forever(blink(0.1F, 1)));
  }
  const Action hover = forever(sequence(easeInOut(moveBy(1, {0, 20}), 2), easeInOut(moveBy(1, {0, -20}), 2)));
  // The hover starts from a call after the swoop and the reveal, as its moves would otherwise add
  // to the swoop. It is captured by copy, because the local is gone by then.
  drone.run(sequence(thenReveal(swoop()), call([hover](Node& arrived) { arrived.run(hover); })));
}

void BoosterCeremony::flyInSearchShip() {
  ui::play(Sound::BossDetector);
  // Sets the scale back to 1, where the other machines keep 2.
  Sprite& ship = addMachine("searcher_01.png", kSwoopStart).scale(1).run(thenReveal(swoop()));
  ui::addPicture(ship, "searcher_02.png").z(-1).run(ui::pulsing(0.2F));
}

void BoosterCeremony::landSuperArms() {
  ui::play(Sound::BossDetector);
  // The unfolding belongs to the arrival, so the texts wait for it as well.
  addMachine("sarms0.png", {g_Game_Center_X, 800})
      .run(thenReveal(sequence(descent(), actors::SupportArms::unfolding())));
}

void BoosterCeremony::lowerMachine(const FrameNames& frames) {
  addMachine(frames.front(), {g_Game_Center_X, 800})
      .run(forever(animate(frames, 0.1F)))
      .run(thenReveal(sequence(descent(), delay(0.5F))));
}

// The anchor at the bottom centre makes the given point the one the machine stands on, whatever
// the picture's size. Callers may still change the scale, the order or the opacity on the sprite
// returned.
Sprite& BoosterCeremony::addMachine(const std::string& picture, Vec2 feet) {
  return add<Sprite>(picture).anchor(Anchor::BottomCentre).scale(2).at(feet);
}

// The call holds this ceremony by pointer. The action runs on a sprite that is its child, so the
// ceremony has to stay in place until the arrival ends.
Action BoosterCeremony::thenReveal(Action arrival) {
  return sequence(std::move(arrival), call([this] { Cerem_Bst2(); }));
}

void BoosterCeremony::Cerem_Bst2() {
  const auto addLine = [this](std::string_view words, float fontSize, float y) {
    add<Label>(words, fontSize).shrinkToFit(440).color(Colors::Yellow).at(g_Game_Center_X, y);
  };
  ui::play(Sound::Shine);
  reveal();
  addLine(tr(titleFor(booster_)), 24, 628);
  // A detector has no figure to show, so one large line says that it is working. The others get
  // the name of their value in small print and the value below it, read at this moment.
  if (rules::isDetector(booster_)) {
    addLine(tr(Text::Operating), 48, 260);
  } else {
    const BoosterLook& look = lookOf(booster_);
    addLine(tr(look.valueName), 18, 306);
    addLine(valueText(booster_, look.ceremonyFormat), 48, 260);
  }
}

}  // namespace shop
