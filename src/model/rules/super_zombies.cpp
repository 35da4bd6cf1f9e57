#include "model/rules/super_zombies.h"

#include "model/rules/waves.h"

namespace rules {
namespace {

constexpr int kSecondsBetweenWaves = 75;
constexpr int kSecondsOfStay = 75;
constexpr int kLargestWave = 5;
// Until the drill is this deep, they keep to the first floor.
constexpr int kRoamingDepth = 20;
constexpr int kHyperBossDepth = 100;
constexpr int kHyperBossKillsPerDay = 10;
constexpr int kHyperBossRarity = 20;

std::optional<int> drawFreeFloor(GameData& data) {
  if (data.curFlr < kRoamingDepth) {
    return data.floorAt(1)->hasBoss ? std::nullopt : std::optional(1);
  }
  int floor = 0;
  do {
    floor = 1 + data.random(deepestVisitedFloor(data));
  } while (data.floorAt(floor)->hasBoss);
  return floor;
}

bool rollHyperBoss(GameData& data) {
  return !data.HBmissionclear && data.curFlr >= kHyperBossDepth && data.HBkillcount < kHyperBossKillsPerDay &&
         data.hBossCnt == 0 && data.random(kHyperBossRarity) == 0;
}

BossSighting placeSuperZombie(GameData& data, int floor) {
  t_floor& row = *data.floorAt(floor);
  row.hasBoss = true;
  row.bossTime = data.gamTotSec;
  row.isHBoss = rollHyperBoss(data);
  ++data.bossZmbCnt;
  data.hBossCnt += row.isHBoss ? 1 : 0;
  return {floor, row.isHBoss};
}

}  // namespace

BossWave tickSuperZombies(GameData& data) {
  BossWave wave;
  if (!countTowardWave(data.bossTick, kSecondsBetweenWaves)) {
    return wave;
  }
  while (data.bossZmbCnt < waveSize(data, kLargestWave)) {
    const std::optional<int> floor = drawFreeFloor(data);
    if (!floor) {
      break;
    }
    wave.arrived.push_back(placeSuperZombie(data, *floor));
  }
  for (int floor = 1; floor <= deepestVisitedFloor(data); ++floor) {
    const t_floor& row = *data.floorAt(floor);
    if (row.hasBoss && data.gamTotSec - row.bossTime > kSecondsOfStay) {
      wave.left.push_back(*removeSuperZombie(data, floor));
    }
  }
  return wave;
}

std::optional<BossSighting> removeSuperZombie(GameData& data, int floor) {
  t_floor* row = data.floorAt(floor);
  if (row == nullptr || !row->hasBoss) {
    return std::nullopt;
  }
  row->hasBoss = false;
  --data.bossZmbCnt;
  data.hBossCnt -= row->isHBoss ? 1 : 0;
  return BossSighting{floor, std::exchange(row->isHBoss, false)};
}

}  // namespace rules
