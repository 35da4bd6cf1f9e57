/*
 * Runs the raid ships: money raises levels and adds fighters, and a sortie puts a ship into
 * supply. Prices come from GameData tables by the level or fighter about to be bought, and are
 * worked out before spend is called, so a purchase beyond the limit throws with nothing paid.
 * Supply is a state plus a start time; the time left is computed on demand from the device's
 * clock.
 */
#include "model/rules/fleet.h"

#include <algorithm>
#include <stdexcept>

#include "model/numbers.h"
#include "model/rules/raid.h"
#include "model/rules/sortie.h"

namespace rules {
namespace {

constexpr std::int64_t kFinishNowCubes = 300;

// The writable twin of unitLevel, so that upgrade can hand the field to data.add. Both must pick
// the same field for a unit.
int& levelField(GameData& data, int ship, FleetUnit unit) {
  return unit == FleetUnit::Ship ? data.raidShipLv.at(ship) : data.raidFitrLv.at(ship);
}

Price nextLevelPrice(const GameData& data, int ship, FleetUnit unit) {
  return {Currency::Money, upgradePrice(data, ship, unit)};
}

Price nextFighterPrice(const GameData& data, int ship) {
  return {Currency::Money, fighterPrice(data, ship)};
}

bool isSupplying(const GameData& data, int ship) {
  return data.raidShipStat.at(ship) == ShipState::Supplying;
}

}  // namespace

int unitLevel(const GameData& data, int ship, FleetUnit unit) {
  return unit == FleetUnit::Ship ? data.raidShipLv.at(ship) : data.raidFitrLv.at(ship);
}

const t_raid_unit& unitRow(const GameData& data, FleetUnit unit, int level) {
  return unit == FleetUnit::Ship ? data.raidShipTbl.at(level) : data.raidFitrTbl.at(level);
}

std::int64_t upgradePrice(const GameData& data, int ship, FleetUnit unit) {
  const int level = unitLevel(data, ship, unit);
  if (level >= kTopLevel) {
    throw std::out_of_range("no level above the top one");
  }
  // The price stands in the row of the level being bought: a unit at level 3 pays the price of row
  // 4.
  return unitRow(data, unit, level + 1).price;
}

std::optional<Shortfall> checkUpgrade(const GameData& data, int ship, FleetUnit unit) {
  return checkFunds(data, nextLevelPrice(data, ship, unit));
}

std::optional<Shortfall> upgrade(GameData& data, int ship, FleetUnit unit) {
  if (const auto shortfall = spend(data, nextLevelPrice(data, ship, unit))) {
    return shortfall;
  }
  data.add(levelField(data, ship, unit), 1);
  return std::nullopt;
}

int formationSize(const GameData& data, int ship) {
  return data.raidFitrCnt.at(ship) + 1;
}

bool isFormationComplete(const GameData& data, int ship) {
  return data.raidFitrCnt.at(ship) >= kMaxFighters;
}

float oneFighterAttack(const GameData& data, int ship) {
  // The crew's effect is a fraction added to 1, so 0.2 turns an attack of 50 into 60.
  return data.raidFitrTbl.at(data.raidFitrLv.at(ship)).attack * (crewEffect(data, Crew::FighterAttack) + 1);
}

std::int64_t fighterPrice(const GameData& data, int ship) {
  if (isFormationComplete(data, ship)) {
    throw std::out_of_range("the formation is complete");
  }
  // Entries are numbered by the fighter being bought. With 2 bought, the next one costs entry 3.
  return data.raidFitrPrice.at(data.raidFitrCnt.at(ship) + 1);
}

std::optional<Shortfall> checkAddFighter(const GameData& data, int ship) {
  return checkFunds(data, nextFighterPrice(data, ship));
}

std::optional<Shortfall> addFighter(GameData& data, int ship) {
  if (const auto shortfall = spend(data, nextFighterPrice(data, ship))) {
    return shortfall;
  }
  data.add(data.raidFitrCnt.at(ship), 1);
  return std::nullopt;
}

// Only reads the time. A ship whose supply has run out shows 0 here but keeps the Supplying state
// until something sets it to Ready.
std::int64_t supplyLeft(const GameData& data, int ship) {
  if (!isSupplying(data, ship)) {
    return 0;
  }
  // Widened before adding, so the sum is not formed in int. Sent at 1000 with 600 seconds of
  // supply, a ship has 400 left at 1200; at 1700 the result would be -100 and becomes 0.
  const std::int64_t readyAt = std::int64_t{data.raidShipLastT.at(ship)} + supplySeconds(data);
  return std::max<std::int64_t>(readyAt - data.getPresentTimeSecFromDevice(), 0);
}

std::int64_t supplyFinishPrice(const GameData& data, int ship) {
  return supplyLeft(data, ship) > 0 ? kFinishNowCubes : 0;
}

// With the time over, or for a ship already ready, the price is 0 and this simply sets the state.
std::optional<Shortfall> finishSupplyNow(GameData& data, int ship) {
  if (const auto shortfall = spend(data, {Currency::Cubes, supplyFinishPrice(data, ship)})) {
    return shortfall;
  }
  data.set(data.raidShipStat.at(ship), ShipState::Ready);
  return std::nullopt;
}

bool scramble(GameData& data) {
  const int ship = data.sortieShipIdx;
  // Checked before any change, so a refused sortie leaves the supply's start time alone.
  if (isSupplying(data, ship)) {
    return false;
  }
  data.set(data.raidShipStat.at(ship), ShipState::Supplying);
  data.set(data.raidShipLastT.at(ship), static_cast<int>(data.getPresentTimeSecFromDevice()));
  // These fields are reset before the sortie is decided, so that no retry count or boss health
  // from the previous one carries over into it.
  data.sortieIsRetry = false;
  data.sortieIsFirst = true;
  data.sortieRetryCnt = 0;
  data.sortieBossHp = 0;
  data.sortie_fActualSortie();
  return true;
}

}  // namespace rules
