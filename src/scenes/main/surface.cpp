/*
 * Builds the scenery above the first floor once, from the player's data, and afterwards changes
 * just what is shown. Construction fills the member pointers, which stay null for things not
 * owned, and collects in haulers_ the nodes that carry goods. Later refresh() sets visibility from
 * g_Data, and pauseHauling() freezes or releases the collected nodes together.
 */
#include "scenes/main/surface.h"

#include <utility>

#include "actors/effects.h"
#include "actors/squad.h"

namespace tower {
namespace {

constexpr float kSkyTop = 928;

// Loaded from the lift to the vehicle, and empty back.
Action shuttling() {
  const Action turn = call(actors::fFlipSprite);
  const Action fSCV_LoadingTime =
      sequence(showFrame("transporter_01.png"), delay(0.5F), turn, delay(0.5F), moveBy(2.6F, {-175, 0}));
  // The way back covers the same 175 as the way out, and each leg has one turn, so the loop
  // neither drifts nor ends up facing the wrong way. A round takes 3.6 + 2.2 = 5.8 seconds.
  const Action fSCV_UnloadingTime =
      sequence(showFrame("transporter_emp_01.png"), delay(0.2F), turn, moveBy(2, {175, 0}));
  return forever(sequence(fSCV_LoadingTime, fSCV_UnloadingTime));
}

}  // namespace

void Surface::init_GAME() {
  addGround();
  addVehicle();
  addBossDetector();
  addCubeDetector();
  addSupportArms();
  addGeneral();
  addTransporters();
  // Made for every player and hidden by refresh() until it applies, which is why refresh() uses it
  // without a null check.
  upgradeCentre_ = &addMachine(frameNames("upgradeCenter_ani{:02}.png", 1, 4), 0.2F)
                        .anchor(Anchor::BottomLeft)
                        .at(45, 665);
  addBombMachines();
}

void Surface::addGround() {
  // Each picture starts where the last one ended, until a full screen height above kSkyTop is
  // covered. The loop relies on the picture having a height above zero.
  for (float y = kSkyTop; y < kSkyTop + g_Game_Height;) {
    y += ui::addPicture(*this, "high_sky.png", {0, y}).z(-1).height();
  }
  add<Sprite>("main_bg.png").anchor(Anchor::TopLeft).at(0, kSkyTop);
  add<Sprite>("bg_lift_top.png").anchor(Anchor::TopLeft).at(0, kSkyTop).z(-1);
  auto& elevator = ui::addPicture(*this, "e_001.png", {403, 396}).z(-1);
  // The fade-in of zero seconds brings the picture back at once, before its 29 frames play in 1.45
  // seconds.
  elevator.run(forever(sequence(fadeOut(0.5F), fadeIn(0), animate(frameNames("e_{:03}.png", 1, 29), 0.05F))));
  haulers_.push_back(&elevator);
}

void Surface::addVehicle() {
  const std::string model = actors::vehiclePicture(g_Data.carLvl);
  auto& vehicle = ui::addPicture(*this, model, {40, 375}).flipX();
  // A red copy laid over the vehicle as its child, so it moves along with it. refresh() shows it
  // while isCarFull is set.
  fullVehicle_ = &ui::addPicture(vehicle, model).flipX().color(Colors::Red).run(ui::pulsing());
  ui::addPicture(vehicle, actors::vehicleShadowPicture(g_Data.carLvl)).flipX().z(-1);
  // Has to come before the branch below, as both ways pose the engineer through this pointer.
  motorEngineer_ = addSpecialist(Specialist::MotorEngineer, "sl_005_01.png", Anchor::BottomLeft, {120, 370});
  // Reads the flag and clears it in one step, so a sale is played once and not again the next time
  // the scene is built.
  if (std::exchange(g_Data.isSmpSold, false)) {
    driveToMarket(vehicle);
  } else {
    fStopCarAnim(vehicle);
  }
}

void Surface::driveToMarket(Sprite& vehicle) {
  vehicle.run(ui::shaking(0.05F, {0, 2}));
  // Out by 400 in two seconds and back by 400 in three, so the vehicle ends where it began. After
  // another half second the stop handler ends the shaking too.
  vehicle.run(sequence(easeIn(moveBy(2, {-400, 0}), 2), easeOut(moveBy(3, {400, 0}), 2), delay(0.5F),
                       call([this, &vehicle] { fStopCarAnim(vehicle); })));
  showMotorEngineer(frameNames("sl_005_{:02}.png", 3, 6));
}

void Surface::fStopCarAnim(Sprite& vehicle) {
  vehicle.stopActions();
  showMotorEngineer(frameNames("sl_005_{:02}.png", 1, 2));
}

void Surface::showMotorEngineer(const FrameNames& poses) {
  if (motorEngineer_ != nullptr) {
    motorEngineer_->stopActions();
    motorEngineer_->run(forever(animate(poses, 0.2F)));
  }
}

void Surface::addGeneral() {
  auto& general = ui::addPicture(*this, "general_F_01.png", {285, 400}).flipX();
  general.run(forever(sequence(animate(frameNames("general_F_{:02}.png", 1, 6), 0.2F), delay(1))));
  // Decided once, while the scene is built; refresh() does not touch the alert.
  if (g_Data.ticketSilvCnt > 0 || g_Data.ticketGoldCnt > 0) {
    general.add<Sprite>("eff_alert.png").anchor(Anchor::BottomCentre).at(32, 64).run(ui::pulsing());
  }
}

// They drive in two lanes, and set off a second apart.
void Surface::addTransporters() {
  for (int index = 0; index < g_Data.cashCaDronCnt; ++index) {
    // Even indexes take the front lane, lower at 353 and drawn over the rear one at 366. With
    // three transporters, 0 and 2 are in front and 1 is behind.
    const bool isInFront = index % 2 == 0;
    auto& transporter = add<Sprite>("transporter_01.png").anchor(Anchor::BottomCentre).scaleX(-1);
    transporter.at(430, isInFront ? 353 : 366).z(isInFront ? 1 : 0).run(ui::shaking(0.1F, {0, 1}));
    transporter.after(static_cast<float>(index), [&transporter] { transporter.run(shuttling()); });
    haulers_.push_back(&transporter);
  }
  carrierEngineer_ =
      addSpecialist(Specialist::CarrierEngineer, "sl_106_01.png", Anchor::BottomCentre, {400, 345});
  if (carrierEngineer_ != nullptr) {
    // Above both transporter lanes, which use 0 and 1.
    carrierEngineer_->z(3);
  }
}

Sprite* Surface::addSpecialist(Specialist who, const std::string& picture, Vec2 anchor, Vec2 place) {
  return g_Data.spelTbl[who].spelisOpen ? &add<Sprite>(picture).anchor(anchor).at(place) : nullptr;
}

Sprite& Surface::addMachine(const FrameNames& frames, float secondsPerFrame) {
  return add<Sprite>(frames.front()).run(forever(animate(frames, secondsPerFrame)));
}

void Surface::refresh() {
  fullVehicle_->visible(g_Data.isCarFull);
  upgradeCentre_->visible(g_Data.isAllMaxed);
  showBombMaker();
}

void Surface::pauseHauling(bool paused) {
  for (Node* hauler : haulers_) {
    hauler->paused(paused);
  }
  if (carrierEngineer_ != nullptr) {
    carrierEngineer_->frame(paused ? "sl_106_02.png" : "sl_106_01.png");
  }
}

}  // namespace tower
