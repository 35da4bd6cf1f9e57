/*
 * Fills what the shop sells for cubes or money, the boosters and the daily bonus. Packs and their
 * extras are parallel lists, so a pack and its extra share an index and must be moved together.
 * Boosters follow a straight line from level 0, which is free and has no effect.
 */
#include "model/tables/tables.h"

namespace {

// A booster's price and effect both grow evenly with its level.
template <typename Step, std::size_t Rows>
void fillBooster(std::array<Step, Rows>& table, int pricePerLevel, int valuePerLevel) {
  for (int level = 0; level < std::ssize(table); ++level) {
    // The cast suits tables whose value types differ. For the laser, level 2 costs 1800 and has
    // the value 200.
    table[level] = {level * pricePerLevel, static_cast<decltype(Step::value)>(level * valuePerLevel)};
  }
}

void fillBoosters(GameData& data) {
  fillBooster(data.laserTbl, 900, 100);
  fillBooster(data.smpPrsTbl, 1200, 20);
  fillBooster(data.sArmsTbl, 1200, 1000);
  fillBooster(data.bBstrTbl, 900, 100);
  fillBooster(data.pShipTbl, 1200, 5);
  fillBooster(data.bMakeTbl, 1800, 1);
  data.cuDetPrice = {0, 3800};
  data.boDetPrice = {0, 5800};
  // The first drone is free, so price and extra count from the second: 3 drones cost 2400, count
  // as 2 extra and have the value 180. Entry 0 is left as it was.
  for (int drones = 1; drones < std::ssize(data.caDronTbl); ++drones) {
    const int extra = drones - 1;
    data.caDronTbl[drones] = {
        .price = 1200 * extra, .extraDrones = static_cast<float>(extra), .value = 60 * drones};
  }
}

}  // namespace

void GameData::initTable_Cash() {
  cubePackAmt = {12'000, 150'000, 1000, 5500, 39'000, 70'000};
  cubePackExtra = {2000, 50'000, 0, 500, 9000, 20'000};
  // Money, cubes.
  moneyPackTbl = {{
      {1'000'000, 1000},
      {3'600'000, 3000},
      {7'000'000, 5000},
      {16'000'000, 10'000},
      {180'000'000, 100'000},
      {1'000'000'000, 300'000},
  }};
  moneyPackExtra = {0, 600'000, 2'000'000, 6'000'000, 80'000'000, 700'000'000};
  // Samples, cubes; by sample kind.
  smpXchgTbl = {{
      {5000, 5},
      {4000, 5},
      {2500, 5},
      {1500, 5},
      {600, 5},
      {300, 5},
      {150, 5},
      {70, 5},
      {30, 5},
      {15, 5},
      {7, 5},
      {10, 10},
      {15, 50},
      {10, 50},
      {10, 100},
      {0, 0},
  }};
  fillBoosters(*this);
}

// Row 0 is empty, so the day is the index.
void tables::fillDailyBonus(GameData& data) {
  data.dailyTbl = {{
      {},
      {1, REWARD_SILVER_TICKET, 1},
      {2, REWARD_SILVER_TICKET, 1},
      {3, REWARD_QCUBE, 250},
      {4, REWARD_SILVER_TICKET, 1},
      {5, REWARD_QCUBE, 500},
      {6, REWARD_SILVER_TICKET, 1},
      {7, REWARD_QCUBE, 750},
      {8, REWARD_SILVER_TICKET, 1},
      {9, REWARD_QCUBE, 1000},
      {10, REWARD_GOLD_TICKET, 1},
  }};
}
