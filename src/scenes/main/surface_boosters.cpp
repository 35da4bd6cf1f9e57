// The boosters that stand on the surface or hover over it.

#include <utility>

#include <fmt/format.h>

#include "actors/effects.h"
#include "model/rules/bombs.h"
#include "scenes/main/floor_strip.h"
#include "scenes/main/surface.h"

namespace tower {
namespace {

constexpr Vec2 kBombMakerPlace{280, 600};

Sprite& addDrone(Node& surface, float x) {
  auto& drone = surface.add<Sprite>("drone_01.png").anchor(Anchor::BottomCentre).at(x, 580);
  for (const Vec2 nozzle : {Vec2{10, 3}, Vec2{42, 2}}) {
    drone.add<Sprite>("drone_fire_01.png").at(nozzle).scale(1.5F).run(forever(blink(0.1F, 1)));
  }
  return drone;
}

// Sinks by 10 and rises by 10, so the arms return to their height each round. It also serves as
// the last step of their landing.
void fStopSArmsAnim(Node& arms) {
  arms.run(forever(sequence(easeInOut(moveBy(2, {0, -10}), 3), easeInOut(moveBy(2, {0, 10}), 3))));
}

}  // namespace

// Makes two drones, one that patrols and a hidden one with the alarm halo, and showAlarms() swaps
// them. Both pointers are set together, so a null check on one covers the other.
void Surface::addBossDetector() {
  if (g_Data.cashBoDetLvl == 0) {
    return;
  }
  const Action turn = call(actors::fFlipSprite);
  patrollingDrone_ = &addDrone(*this, 200);
  // Goes from x 200 to 40 and back in eight seconds. Two turns a round leave the drone facing as
  // it started.
  patrollingDrone_->run(
      forever(sequence(easeInOut(moveBy(4, {-160, 0}), 2), turn, easeInOut(moveBy(4, {160, 0}), 2), turn)));
  alarmedDrone_ = &addDrone(*this, 140).visible(false);
  // The halo is a child of the hidden drone, so it can stay switched on and still appears just
  // when the drone does.
  addReadyHalo(*alarmedDrone_, {21, 17}, 0.05F, 9).visible(true);
}

void Surface::addCubeDetector() {
  if (g_Data.cashCuDetLvl == 0) {
    return;
  }
  cubeDetector_ = &ui::addPicture(*this, "detector_idle_01.png", {-5, 350});
  cubeHalo_ = &addReadyHalo(*cubeDetector_, {59, 63}, 0.06F, 10);
  cubeFinder_ = addSpecialist(Specialist::CubeFinder, "sl_105_01.png", Anchor::BottomLeft, {-5, 350});
  // Sets the idle animation and hides the halo. It needs the halo and the finder's pointer, so it
  // comes last.
  showCubeAlarm(false);
}

void Surface::showAlarms() {
  // The halo's visibility doubles as a record of the state on show. Comparing with it restarts the
  // animation just on a change; otherwise every call would throw it back to its first frame.
  if (cubeDetector_ != nullptr && cubeHalo_->isVisible() != g_Data.cubeDetFound) {
    showCubeAlarm(g_Data.cubeDetFound);
  }
  if (alarmedDrone_ != nullptr) {
    alarmedDrone_->visible(g_Data.bossDetFound);
    patrollingDrone_->visible(!g_Data.bossDetFound);
  }
}

void Surface::showCubeAlarm(bool isRaised) {
  const FrameNames frames =
      isRaised ? frameNames("detector_alarm_{:02}.png", 1, 4) : frameNames("detector_idle_{:02}.png", 1, 4);
  // The old animation repeats for ever, so it has to be stopped or both would set the frames.
  cubeDetector_->stopActions();
  cubeDetector_->run(forever(animate(frames, 0.1F)));
  cubeHalo_->visible(isRaised);
  if (cubeFinder_ != nullptr) {
    cubeFinder_->frame(isRaised ? "sl_105_02.png" : "sl_105_01.png");
  }
}

void Surface::addSupportArms() {
  if (g_Data.cashSArmsLvl == 0) {
    return;
  }
  auto& arms = add<Sprite>("sarms0.png").at(280, 720);
  ui::addPicture(arms, "eff_sarms.png").run(ui::pulsing(0.2F));
  // Cleared as it is read, so the arms fly in once after a fight and simply hover at later visits.
  const bool isBackFromFight = std::exchange(g_Data.isSArmsShown, false);
  if (isBackFromFight) {
    // Starts at 920 and comes down by 200 to the usual 720. The hovering waits for the landing, as
    // its moves would add to the descent.
    arms.y(920).run(sequence(easeOut(moveBy(2, {0, -200}), 2), call(fStopSArmsAnim)));
  } else {
    fStopSArmsAnim(arms);
  }
  addSpecialist(Specialist::DoctorSuperArms, "sl_203.png", Anchor::Centre, {330, 670});
}

void Surface::addBombMachines() {
  if (g_Data.cashBBstrLvl > 0) {
    addMachine(frameNames("bomb_buster_{:02}.png", 1, 4), 0.1F).at(190, 750);
  }
  if (g_Data.cashBMakeLvl > 0) {
    bombHalo_ = &addReadyHalo(*this, kBombMakerPlace, 0.05F, 9);
    addMachine(frameNames("bomb_center_{:02}.png", 1, 4), 0.1F).at(kBombMakerPlace);
    bombCountdown_ = &add<Label>("0:00:00", 14).anchor(Anchor::TopCentre).at(280, 580);
    ui::addBox(*bombCountdown_, {0, 0, 50, 14}, Colors::Black, 128).z(-1);
    addSpecialist(Specialist::BombEngineer, "sl_107.png", Anchor::Centre, {330, 530});
  }
}

void Surface::showBombMaker() {
  // The halo and the countdown are made in the same branch, so this one check covers both.
  if (bombHalo_ == nullptr) {
    return;
  }
  const bool isReady = g_Data.cashBMakeStat == BombMakerState::Ready;
  bombHalo_->visible(isReady);
  bombCountdown_->visible(!isReady);
  if (!isReady) {
    const std::int64_t left = rules::secondsUntilBombs(g_Data);
    // 3725 seconds left give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 1:02:05.
    bombCountdown_->text(fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
  }
}

void Surface::fCreateBombAddEff(int count) {
  // Runs beside the quick rise rather than after it: 1.1 seconds of waiting and one of fading,
  // then the node removes itself. The label runs the same action, to fade together with the bomb.
  const Action linger = sequence(delay(1.1F), fadeOut(1), removeSelf());
  auto& bomb = add<Sprite>("item_bomb.png").anchor(Anchor::Right).at(kBombMakerPlace + Vec2{20, 20});
  bomb.run(moveBy(0.1F, {0, 50})).run(linger);
  bomb.add<Label>(fmt::format("+{}", count), 18).anchor(Anchor::Left).at(32, 16).run(linger);
}

}  // namespace tower
