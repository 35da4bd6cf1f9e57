/*
 * Fills a game record's floors, samples, survivors and rescue missions, mostly by formula from the
 * row number. Floors and survivors both divide by the same zone length, so a survivor's floor
 * range matches the floors of one zone index. Only the floors read another table, the missions;
 * the other three can be filled in any order.
 */
#include "model/tables/tables.h"

namespace {

// A zone shares one background and one kind of survivor.
constexpr int kZoneFloors = 50;

// For each hundred floors: a floor needs this many drill points for every floor above it.
constexpr std::array<int, 10> kNeedPerFloor{4500,   6000,    12'000,  24'000,  36'000,
                                            50'000, 100'000, 180'000, 400'000, 800'000};

constexpr int kSurvivorsPerTrade = 5;
// Indexed by survivor kind; a missing entry would compile and pay 0.
constexpr std::array<std::int64_t, kSurvivorKindCount> kRescueRewards{
    4000,    10'000,  20'000,  40'000,    60'000,    100'000,   160'000,   240'000,   340'000,   460'000,
    600'000, 760'000, 940'000, 1'140'000, 1'360'000, 1'600'000, 1'860'000, 2'140'000, 2'440'000, 2'760'000};

}  // namespace

void tables::fillFloors(GameData& data) {
  for (int row = 0; row < kFloorCount; ++row) {
    const int floor = row + 1;
    // Floor 49 is in zone 0 and floor 50 opens zone 1. Floor 100 needs 99 * 4500 = 445,500 points,
    // floor 101 needs 100 * 6000 = 600,000, and floor 1 none.
    data.flrTbl[row] = {.zoneIdx = static_cast<std::int16_t>(floor / kZoneFloors),
                        .drlPtsNeed = static_cast<float>(row * kNeedPerFloor[row / 100]),
                        .floorsupply = floor % kSupplyFloorInterval == 0 && floor != kFloorCount};
  }
  // Runs after the loop above, which overwrites whole rows and would wipe the links.
  for (const t_achievement& mission : data.achiTbl) {
    if (mission.goal == MissionGoal::StoryItem) {
      // Thresholds count floors from 1, rows from 0.
      data.flrTbl[static_cast<int>(mission.threshold) - 1].achiIdx = mission.idx;
    }
  }
}

// Ranges overlap, but floors 127 to 200 fall only in the last row's.
void GameData::initTable_Sample() {
  // Name, sale price, points for one unit, first and last floor.
  smpTbl = {{
      {Text::SampleNormalSerum, 1, 100, 1, 46},
      {Text::SampleDiscoloredSerum, 3, 400, 1, 46},
      {Text::SampleInfectedSerum, 4, 600, 1, 46},
      {Text::SampleEvolvedSerum, 6, 1200, 11, 56},
      {Text::SampleMutantSerum, 8, 1600, 21, 66},
      {Text::SampleYKit, 10, 4000, 21, 66},
      {Text::SampleGKit, 20, 8000, 31, 76},
      {Text::SampleBKit, 30, 12'000, 51, 96},
      {Text::SampleRKit, 40, 16'000, 61, 106},
      {Text::SamplePKit, 50, 20'000, 71, 116},
      {Text::SampleYUranium, 100, 100'000, 81, 126},
      {Text::SampleGUranium, 200, 200'000, 201, 246},
      {Text::SampleBUranium, 300, 400'000, 251, 296},
      {Text::SampleRPlutonium, 400, 1'600'000, 301, 346},
      {Text::SamplePPlutonium, 500, 3'200'000, 351, 396},
      {Text::SampleQuantumCube, 1000, 0, 1, 1000},
  }};
}

void tables::fillSurvivors(GameData& data) {
  for (int kind = 0; kind < kSurvivorKindCount; ++kind) {
    // Needs the survivors' text ids to be consecutive, in the order of the kinds.
    data.survTbl[kind] = {Text::SurvivorGirl + kind, kind * kZoneFloors, (kind + 1) * kZoneFloors - 1};
  }
}

void GameData::initTable_RescueMission() {
  for (int kind = 0; kind < kSurvivorKindCount; ++kind) {
    rescueTbl[kind] = {kind, kSurvivorsPerTrade, REWARD_MONEY, kRescueRewards[kind]};
  }
}
