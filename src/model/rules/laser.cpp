/*
 * Moves the laser through charging, ready and firing. The saved state and the game second at which
 * it began are enough to work out both the next change and the gauge. Ready has no time limit and
 * ends only through fireLaser. At level 0 the laser neither advances nor fires.
 */
#include "model/rules/laser.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/rules/specialists.h"

namespace rules {
namespace {

constexpr int kChargingSeconds = 180;
constexpr float kFiringSeconds = 15;

// A specialist effect of 5 makes the laser fire for 20 seconds.
int firingSeconds(const GameData& data) {
  return wholePart<int>(kFiringSeconds + specialistEffect(data, Specialist::LaserMaster));
}

// Negative after a crash that lost the last stretch of the game clock.
std::int64_t secondsInState(const GameData& data) {
  return data.gamTotSec - data.cashLaserTime;
}

float shareGone(const GameData& data, int seconds) {
  // Clamped because the time can be negative or run past the end before advanceLaser is called. 90
  // of 180 seconds give 0.5.
  return std::clamp(static_cast<float>(secondsInState(data)) / static_cast<float>(seconds), 0.0F, 1.0F);
}

// State and start time change together, or the new state would count the old one's seconds.
void beginState(GameData& data, LaserState state) {
  data.set(data.cashLaserStat, state);
  data.set(data.cashLaserTime, data.gamTotSec);
}

}  // namespace

void advanceLaser(GameData& data) {
  if (data.cashLaserLvl == 0) {
    return;
  }
  if (data.cashLaserStat == LaserState::Firing && secondsInState(data) > firingSeconds(data)) {
    beginState(data, LaserState::Charging);
  } else if (data.cashLaserStat == LaserState::Charging && secondsInState(data) > kChargingSeconds) {
    // The start time stays as it was, since the gauge of a ready laser does not use it.
    data.set(data.cashLaserStat, LaserState::Ready);
  }
}

bool fireLaser(GameData& data) {
  if (data.cashLaserLvl == 0 || data.cashLaserStat != LaserState::Ready) {
    return false;
  }
  beginState(data, LaserState::Firing);
  return true;
}

float laserGauge(const GameData& data) {
  switch (data.cashLaserStat) {
    case LaserState::Charging: return shareGone(data, kChargingSeconds);
    // Firing empties the gauge from 1 to 0, while charging fills it.
    case LaserState::Firing: return 1 - shareGone(data, firingSeconds(data));
    case LaserState::Ready: break;
  }
  return 1;
}

}  // namespace rules
