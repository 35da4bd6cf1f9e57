/*
 * Builds the global game record, resets it for a launch and answers its questions about time and
 * chance. Construction fills the tables without needing any surroundings; beginLaunch then stores
 * them and sets the values that depend on them. Clock and random calls go through surroundings(),
 * so they throw before a launch.
 */
#include "model/game_data.h"

#include <algorithm>
#include <stdexcept>

#include "model/tables/tables.h"

GameData g_Data;

GameData::GameData() {
  initTable();
  productPrice.fill(kUnknownPrice);
  std::ranges::copy(std::array<const char*, kAchievementCount>{OSTREL_ACHIEVEMENT_IDS}, gpgsAchiId.begin());
}

void GameData::beginLaunch(Surroundings& surroundings) {
  *this = GameData();
  // The assignment above has just reset this pointer to null, and initValues reads the clock and a
  // random number through it, so it must be set between the two.
  surroundings_ = &surroundings;
  initValues();
}

Surroundings& GameData::surroundings() const {
  if (surroundings_ == nullptr) {
    throw std::logic_error("the game has not been launched");
  }
  return *surroundings_;
}

void GameData::initTable() {
  tables::fillSoldiers(*this);
  initTable_Car();
  initTable_Robot();
  initTable_Sample();
  initTable_Achievement();
  tables::fillFloors(*this);
  tables::fillSurvivors(*this);
  initTable_RescueMission();
  tables::fillSuperZombies(*this);
  initTable_Cash();
  tables::fillSpecialists(*this);
  tables::fillPatrolAreas(*this);
  tables::fillDailyBonus(*this);
  tables::fillRaid(*this);
  tables::fillCountries(*this);
}

// The new-game values that come from the surroundings; the others stand beside their fields.
void GameData::initValues() {
  patTbl[0].patAreastartSec = getPresentTimeSecFromDevice();
  raidBossIdx = random(kRaidBossCount);
}

t_floor* GameData::floorAt(int floor) {
  return const_cast<t_floor*>(std::as_const(*this).floorAt(floor));
}

const t_floor* GameData::floorAt(int floor) const {
  // Floors count from 1 and rows from 0: floor 1 is flrTbl[0], while floor 0 gives null.
  return floor >= 1 && floor <= kFloorCount ? &flrTbl[floor - 1] : nullptr;
}

int GameData::random(int bound) {
  return surroundings().random() % bound;
}

std::int64_t GameData::getPresentTimeSecFromDevice() const {
  return surroundings().now();
}

// Saves hold these numbers, so they go on ignoring leap days.
std::int64_t GameData::getPresentYdayWithYearsFromDevice() const {
  constexpr std::int64_t kDaysInYear = 365;
  const LocalDate date = surroundings().today();
  // Day 10 of year 125 gives 125 * 365 + 10 = 45635.
  return date.yearsSince1900 * kDaysInYear + date.dayOfYear;
}

int GameData::getPresentYdayFromDevice() const {
  return surroundings().today().dayOfYear;
}

int GameData::getPresentWDayFromDevice() const {
  return surroundings().today().dayOfWeek;
}
