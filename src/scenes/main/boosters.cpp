// The boosters that act in the tower: the two detectors, the laser, firewall bombs and their maker.

#include "model/rules/bombs.h"
#include "model/rules/detectors.h"
#include "model/rules/laser.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/main_game.h"
#include "scenes/main/surface.h"

// The detectors run first, so that the alarms show what this pass has found.
void MainGame::updateDetectors() {
  rules::runDetectors(g_Data);
  surface_.showAlarms();
}

void MainGame::Callback_CubeDetector() {
  followDetector(g_Data.cubeDetFound, g_Data.cubeDetFlr, Text::NoCubeYet);
}

void MainGame::Callback_BossDetector() {
  followDetector(g_Data.bossDetFound, g_Data.bossDetFlr, Text::NoSuperZombieYet);
}

// The floor counts only when something was found. A find on floor 3 glides to three floor heights,
// scaled by across().
void MainGame::followDetector(bool hasFound, int floor, Text nothingFound) {
  if (!hasFound) {
    ui::fMessageToast(*this, nothingFound);
    return;
  }
  ui::playDespiteCall(Sound::Click);
  glideTo(across(static_cast<float>(floor * kFloorHeight)), easeExpoInOut);
}

// Both boosters advance whether or not the drill floor is on show; only the drawing depends on it.
void MainGame::updateLaserAndBombMaker() {
  rules::advanceLaser(g_Data);
  rules::advanceBombMaker(g_Data);
  showLaser();
}

void MainGame::showLaser() {
  // There may be no node for the drill floor, and then there is nothing to draw on.
  if (tower::DrillFloor* strip = floorNodes.drillFloor()) {
    strip->showLaser();
  }
}

void MainGame::Callback_Laser() {
  // Firing comes first, as it decides whether sounds and picture follow. The charging message
  // needs an owned laser, so at level 0 a tap does nothing.
  if (rules::fireLaser(g_Data)) {
    ui::playDespiteCall(Sound::LaserStart);
    ui::playDespiteCall(Sound::LaserLoop);
    showLaser();
  } else if (g_Data.cashLaserLvl > 0 && g_Data.cashLaserStat == LaserState::Charging) {
    ui::fMessageToast(*this, Text::ChargingEnergy);
  }
}

void MainGame::Callback_FWBomb() {
  // The throw belongs to the drill floor's node, so without one the tap has no effect.
  if (tower::DrillFloor* strip = floorNodes.drillFloor()) {
    strip->throwBomb();
  }
}

void MainGame::Callback_BombMaker() {
  // An empty result means that the bombs are still being made. Any count, even 0, passes as
  // collected, since the test asks for a value and not for its size.
  if (const std::optional<int> count = rules::collectBombs(g_Data)) {
    ui::play(Sound::Click);
    surface_.fCreateBombAddEff(*count);
  } else {
    ui::fMessageToast(*this, Text::ProducingBomb);
  }
}
