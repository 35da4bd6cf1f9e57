/*
 * Brings super zombies to cleared floors and takes them away again. When bossTick says a wave is
 * due, the tick first fills up to the wave's size, then clears out those that have stayed too
 * long. bossZmbCnt and hBossCnt must agree with the flags on the floors, so placing and removing
 * change both.
 */
#include "model/rules/super_zombies.h"

#include <optional>

#include "model/rules/daily_mission.h"
#include "model/rules/waves.h"

namespace rules {
namespace {

constexpr int kSecondsBetweenWaves = 75;
constexpr int kSecondsOfStay = 75;
constexpr int kLargestWave = 5;
// Until the drill is this deep, they keep to the first floor.
constexpr int kRoamingDepth = 20;
constexpr int kHyperBossRarity = 20;

std::optional<int> drawFreeFloor(GameData& data) {
  if (data.curFlr < kRoamingDepth) {
    return data.floorAt(1)->hasBoss ? std::nullopt : std::optional(1);
  }
  int floor = 0;
  // Relies on some visited floor being free; the caller draws only while fewer than five are out.
  do {
    floor = 1 + data.random(deepestVisitedFloor(data));
  } while (data.floorAt(floor)->hasBoss);
  return floor;
}

bool rollHyperBoss(GameData& data) {
  return !data.HBmissionclear && data.curFlr >= kHyperBossDepth && data.HBkillcount < kHyperBossKillsPerDay &&
         data.hBossCnt == 0 && data.random(kHyperBossRarity) == 0;
}

void placeSuperZombie(GameData& data, t_floor& row) {
  row.hasBoss = true;
  row.bossTime = data.gamTotSec;
  row.isHBoss = rollHyperBoss(data);
  ++data.bossZmbCnt;
  data.hBossCnt += row.isHBoss ? 1 : 0;
}

}  // namespace

BossWave tickSuperZombies(GameData& data) {
  BossWave wave;
  if (!countTowardWave(data.bossTick, kSecondsBetweenWaves)) {
    return wave;
  }
  // At depth 12 the size is (12 - 1) / 5 = 2, but only floor 1 is open, so the second draw fails
  // and ends the filling.
  while (data.bossZmbCnt < waveSize(data, kLargestWave)) {
    const std::optional<int> floor = drawFreeFloor(data);
    if (!floor) {
      break;
    }
    placeSuperZombie(data, *data.floorAt(*floor));
    wave.arrived.push_back(*floor);
  }
  for (int floor = 1; floor <= deepestVisitedFloor(data); ++floor) {
    t_floor& row = *data.floorAt(floor);
    if (row.hasBoss && data.gamTotSec - row.bossTime > kSecondsOfStay) {
      removeSuperZombie(data, row);
      wave.left.push_back(floor);
    }
  }
  return wave;
}

void removeSuperZombie(GameData& data, t_floor& row) {
  --data.bossZmbCnt;
  data.hBossCnt -= row.isHBoss ? 1 : 0;
  row.hasBoss = false;
  row.isHBoss = false;
}

}  // namespace rules
