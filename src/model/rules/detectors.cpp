/*
 * Searches the visited floors for each detector owned and notes the result in GameData. The
 * direction of each loop decides which floor wins, as the search stops at the first match.
 */
#include "model/rules/detectors.h"

#include "model/rules/waves.h"

namespace rules {
namespace {

void detectCubeDoor(GameData& data) {
  data.cubeDetFound = false;
  for (int floor = 1; floor <= deepestVisitedFloor(data); ++floor) {
    if (data.floorAt(floor)->door == Door::Cube) {
      data.cubeDetFound = true;
      data.cubeDetFlr = floor;
      return;
    }
  }
}

void detectSuperZombie(GameData& data) {
  // Without a find, bossDetFlr keeps its old value, so it means something only while bossDetFound
  // is true.
  data.bossDetFound = false;
  for (int floor = deepestVisitedFloor(data); floor >= 1; --floor) {
    if (data.floorAt(floor)->hasBoss) {
      data.bossDetFound = true;
      data.bossDetFlr = floor;
      return;
    }
  }
}

}  // namespace

void runDetectors(GameData& data) {
  if (data.cashCuDetLvl > 0) {
    detectCubeDoor(data);
  }
  if (data.cashBoDetLvl > 0) {
    detectSuperZombie(data);
  }
}

}  // namespace rules
