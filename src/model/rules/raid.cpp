/*
 * Sells ships and crew levels and runs the supply clock of the fleet. The two price helpers throw
 * when there is nothing left to buy, so callers should first ask isFleetComplete() or
 * isCrewAtTop(). A purchase spends first and raises the count or level only if the funds sufficed.
 */
#include "model/rules/raid.h"

#include <stdexcept>

#include "model/numbers.h"

namespace rules {
namespace {

constexpr float kFullSupplySeconds = 1800;
constexpr int kRaidFloor = 100;

Price shipPrice(const GameData& data) {
  if (isFleetComplete(data)) {
    throw std::logic_error("the fleet is complete");
  }
  // The count leaves out the ship that the player starts with, so a count of 0 means that the ship
  // at index 1 is next.
  return {Currency::Cubes, data.raidShipPrice.at(data.raidShipCnt + 1)};
}

Price crewPrice(const GameData& data, Crew crew) {
  if (isCrewAtTop(data, crew)) {
    throw std::logic_error("the crew is at its top level");
  }
  const t_raid_crew& row = data.raidCrews[crew];
  // A medal cost of 100 at level 2 asks 100 * 3 = 300 for level 3. The cast widens the cost before
  // the multiplication, so that the product is not cut to an int.
  return {Currency::Medals, static_cast<std::int64_t>(row.medalCost) * (row.raidCrewLv + 1)};
}

}  // namespace

bool isRaidOpen(const GameData& data) {
  return data.curFlr >= kRaidFloor;
}

bool isFleetComplete(const GameData& data) {
  return data.raidShipCnt + 1 >= kRaidShipCount;
}

std::int64_t nextShipPrice(const GameData& data) {
  return shipPrice(data).amount;
}

std::optional<Shortfall> checkAddShip(const GameData& data) {
  return checkFunds(data, shipPrice(data));
}

std::optional<Shortfall> addShip(GameData& data) {
  if (const auto shortfall = spend(data, shipPrice(data))) {
    return shortfall;
  }
  data.add(data.raidShipCnt, 1);
  return std::nullopt;
}

// In single precision, as the fleet captain's share is a float.
int supplySeconds(const GameData& data) {
  const t_raid_crew& captain = data.raidCrews[Crew::SupplyTime];
  // A captain at level 5 with an effect of 60 per level saves 300 seconds, which leaves 1500.
  return wholePart<int>(kFullSupplySeconds - captain.effectPerLv * static_cast<float>(captain.raidCrewLv));
}

SupplyClock updateSupply(GameData& data, int ship) {
  // A ship that is not supplying gets the default clock: ready, with both times at 0.
  if (data.raidShipStat.at(ship) != ShipState::Supplying) {
    return {};
  }
  const SupplyClock clock{.isReady = false,
                          .elapsed = data.getPresentTimeSecFromDevice() - data.raidShipLastT[ship],
                          .duration = supplySeconds(data)};
  // A clock set back makes the elapsed time negative, and the ship keeps waiting.
  if (clock.elapsed > clock.duration) {
    data.set(data.raidShipStat[ship], ShipState::Ready);
    return {.isReady = true, .elapsed = clock.elapsed, .duration = clock.duration};
  }
  return clock;
}

bool isCrewAtTop(const GameData& data, Crew crew) {
  const t_raid_crew& row = data.raidCrews[crew];
  return row.raidCrewLv >= row.maxLv;
}

std::int64_t crewLevelPrice(const GameData& data, Crew crew) {
  return crewPrice(data, crew).amount;
}

std::optional<Shortfall> raiseCrewLevel(GameData& data, Crew crew) {
  if (const auto shortfall = spend(data, crewPrice(data, crew))) {
    return shortfall;
  }
  data.add(data.raidCrews[crew].raidCrewLv, 1);
  return std::nullopt;
}

}  // namespace rules
