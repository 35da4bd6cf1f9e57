/*
 * Opens doors in waves, closes those left too long, and pays out what is behind a door that the
 * player empties. The state is each floor's door and doorTime together with openDoorCnt, which
 * openDoor() and closeDoor() change along with the row. tickDoors() drives the waves, and
 * emptyDoor() serves the player.
 */
#include "model/rules/doors.h"

#include "model/numbers.h"
#include "model/rules/missions.h"
#include "model/rules/specialists.h"
#include "model/rules/tutorial.h"
#include "model/rules/wallet.h"
#include "model/rules/waves.h"

namespace rules {
namespace {

constexpr int kSecondsBetweenWaves = 40;
constexpr int kSecondsOpen = 36;
constexpr int kLargestWave = 10;
constexpr int kFirstDoorFloor = 2;
constexpr int kCubeDoorPercent = 20;

int drawFloorWithoutDoor(GameData& data) {
  int floor = 0;
  do {
    // With floor 10 the deepest visited, random(9) gives 0 to 8, hence floors 2 to 10. Floors with
    // a door are drawn again, so the loop needs at least one without.
    floor = kFirstDoorFloor + data.random(deepestVisitedFloor(data) - kFirstDoorFloor + 1);
  } while (data.floorAt(floor)->door != Door::None);
  return floor;
}

Door rollDoorKind(GameData& data) {
  const int cubePercent = data.rate2x_cubedoor ? 2 * kCubeDoorPercent : kCubeDoorPercent;
  return data.random(100) < cubePercent ? Door::Cube : Door::Survivor;
}

void closeDoor(GameData& data, t_floor& row) {
  row.door = Door::None;
  --data.openDoorCnt;
}

// Each full hundred of the specialist's effect is one more, and the rest is the chance of another.
int rollCount(GameData& data, Specialist helper) {
  if (!data.spelTbl[helper].spelisOpen) {
    return 1;
  }
  const int percent = wholePart<int>(specialistEffect(data, helper));
  // An effect of 250 gives 1 + 2 = 3, and a fourth in half of the cases.
  return 1 + percent / 100 + (data.random(100) < percent % 100 ? 1 : 0);
}

DoorFind takeCubes(GameData& data) {
  const int count = rollCount(data, Specialist::CubeFinder);
  grant(data, Currency::Cubes, count);
  return {.count = count, .isFirstOfKind = markShown(data, Tutorial::FirstCube)};
}

DoorFind rescueSurvivors(GameData& data, int kind) {
  const int count = rollCount(data, Specialist::RescueForce);
  t_rescue_mission& rescued = data.rescueTbl[kind];
  data.add(rescued.rescueCnt, count);
  data.add(data.totalrescue, count);
  reportMilestones(data, data.totalrescue,
                   {Achievement::Rescued100, Achievement::Rescued1000, Achievement::Rescued10000});
  // Read before the flag is set below, or no rescue would ever count as the first of its kind.
  const bool isFirst = !rescued.rescueavail;
  if (isFirst) {
    data.set(rescued.rescueavail, true);
  }
  return {kind, count, isFirst};
}

}  // namespace

// The old doors still count while the new ones are chosen, so a wave that nobody touched is followed by
// a quiet spell.
std::vector<int> tickDoors(GameData& data) {
  std::vector<int> changed;
  // Doors also close only when a wave is due, so one may stay open beyond kSecondsOpen until then.
  if (!countTowardWave(data.doorTick, kSecondsBetweenWaves)) {
    return changed;
  }
  while (data.openDoorCnt < waveSize(data, kLargestWave)) {
    const int floor = drawFloorWithoutDoor(data);
    openDoor(data, floor, rollDoorKind(data));
    changed.push_back(floor);
  }
  for (int floor = 1; floor <= deepestVisitedFloor(data); ++floor) {
    t_floor& row = *data.floorAt(floor);
    // The doors just opened have an age of 0 and survive this pass.
    if (row.door != Door::None && data.gamTotSec - row.doorTime > kSecondsOpen) {
      closeDoor(data, row);
      changed.push_back(floor);
    }
  }
  return changed;
}

void openDoor(GameData& data, int floor, Door kind) {
  t_floor& row = *data.floorAt(floor);
  row.door = kind;
  row.doorTime = data.gamTotSec;
  ++data.openDoorCnt;
}

std::optional<DoorFind> emptyDoor(GameData& data, int floor) {
  t_floor* row = data.floorAt(floor);
  if (row == nullptr || row->door == Door::None) {
    return std::nullopt;
  }
  // Has to be noted before closeDoor(), which resets the kind to None.
  const bool holdsCubes = row->door == Door::Cube;
  closeDoor(data, *row);
  return holdsCubes ? takeCubes(data)
                    : rescueSurvivors(data, kindOnFloor(data.survTbl, kSurvivorKindCount, floor));
}

}  // namespace rules
