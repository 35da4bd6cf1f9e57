/*
 * Fills the tables of soldiers, vehicles and robot parts with their strengths and prices, one row
 * per level. Row 0 is level 1, so a level's row is the level minus one. Vehicles and the three
 * robot parts then get their building materials from one shared list, while soldiers take none.
 * The materials must be added after a table is assigned, because the assignment replaces whole
 * rows and would clear them.
 */
#include "model/tables/tables.h"

namespace {

// Sample kind and count. A level takes the same materials in the vehicle and in every robot part.
constexpr std::array<Materials, kTopLevel> kBuildMaterials{{
    {{{0, 0}, {0, 0}, {0, 0}}},
    {{{0, 1}, {1, 0}, {2, 0}}},
    {{{0, 100}, {1, 20}, {2, 0}}},
    {{{3, 2000}, {4, 1000}, {5, 300}}},
    {{{3, 9000}, {4, 3000}, {5, 1500}}},
    {{{0, 75'000}, {6, 3000}, {7, 1500}}},
    {{{0, 180'000}, {6, 6000}, {7, 3000}}},
    {{{1, 360'000}, {10, 4000}, {11, 1500}}},
    {{{1, 720'000}, {10, 9000}, {11, 3000}}},
    {{{2, 1'500'000}, {13, 3000}, {14, 1500}}},
}};

// A template because the tables have different row types; a row needs only a mat member that takes
// Materials. In the shared list a count of 0 fills an unused slot, so level 2 asks for a single
// sample, of kind 0.
template <typename Row>
void addMaterials(std::array<Row, kTopLevel>& levels) {
  for (int row = 0; row < kTopLevel; ++row) {
    levels[row].mat = kBuildMaterials[row];
  }
}

}  // namespace

void tables::fillSoldiers(GameData& data) {
  // Name, power, price.
  data.solTbl = {{
      {Text::SoldierLevel1, 5, 0},
      {Text::SoldierLevel2, 10, 100},
      {Text::SoldierLevel3, 20, 15'000},
      {Text::SoldierLevel4, 40, 100'000},
      {Text::SoldierLevel5, 80, 1'500'000},
      {Text::SoldierLevel6, 160, 3'500'000},
      {Text::SoldierLevel7, 320, 12'800'000},
      {Text::SoldierLevel8, 640, 98'000'000},
      {Text::SoldierLevel9, 1280, 400'000'000},
      {Text::SoldierLevel10, 2560, 900'000'000},
  }};
  // Separate from the levels above: these prices belong to the number of soldiers, and the first
  // entry is free.
  data.solCntPrice = {0, 100, 100'000, 10'000'000, 100'000'000};
}

void GameData::initTable_Car() {
  // Name, capacity, price of the plan.
  carTbl = {{
      {Text::VehicleLevel1, 200, 0},
      {Text::VehicleLevel2, 800, 100},
      {Text::VehicleLevel3, 16'000, 15'000},
      {Text::VehicleLevel4, 84'000, 125'000},
      {Text::VehicleLevel5, 198'000, 1'200'000},
      {Text::VehicleLevel6, 640'000, 3'820'000},
      {Text::VehicleLevel7, 1'000'000, 9'000'000},
      {Text::VehicleLevel8, 2'100'000, 64'000'000},
      {Text::VehicleLevel9, 3'200'000, 480'000'000},
      {Text::VehicleLevel10, 5'400'000, 990'000'000},
  }};
  addMaterials(carTbl);
}

// Drill and body have equal power at each level and differ in price only at levels 7 to 9. From
// level 5 on, each step adds 100 more power than the one before: 500, then 600, up to 1000. The
// turbine's figure is a multiplier of 1 plus 0.2 per level, so level 5 gives 2.0.
void GameData::initTable_Robot() {
  // Name, power or multiplier, price of the plan.
  drlTbl = {{
      {Text::DrillLevel1, 100, 0},
      {Text::DrillLevel2, 200, 100},
      {Text::DrillLevel3, 400, 20'000},
      {Text::DrillLevel4, 800, 250'000},
      {Text::DrillLevel5, 1300, 2'500'000},
      {Text::DrillLevel6, 1900, 7'680'000},
      {Text::DrillLevel7, 2600, 12'800'000},
      {Text::DrillLevel8, 3400, 200'000'000},
      {Text::DrillLevel9, 4300, 400'000'000},
      {Text::DrillLevel10, 5300, 980'000'000},
  }};
  bdyTbl = {{
      {Text::BodyLevel1, 100, 0},
      {Text::BodyLevel2, 200, 100},
      {Text::BodyLevel3, 400, 20'000},
      {Text::BodyLevel4, 800, 250'000},
      {Text::BodyLevel5, 1300, 2'500'000},
      {Text::BodyLevel6, 1900, 7'680'000},
      {Text::BodyLevel7, 2600, 18'000'000},
      {Text::BodyLevel8, 3400, 240'000'000},
      {Text::BodyLevel9, 4300, 560'000'000},
      {Text::BodyLevel10, 5300, 980'000'000},
  }};
  turTbl = {{
      {Text::TurbineLevel1, 1.2F, 0},
      {Text::TurbineLevel2, 1.4F, 100},
      {Text::TurbineLevel3, 1.6F, 9000},
      {Text::TurbineLevel4, 1.8F, 150'000},
      {Text::TurbineLevel5, 2.0F, 980'000},
      {Text::TurbineLevel6, 2.2F, 5'200'000},
      {Text::TurbineLevel7, 2.4F, 12'800'000},
      {Text::TurbineLevel8, 2.6F, 160'000'000},
      {Text::TurbineLevel9, 2.8F, 480'000'000},
      {Text::TurbineLevel10, 3.0F, 720'000'000},
  }};
  addMaterials(drlTbl);
  addMaterials(bdyTbl);
  addMaterials(turTbl);
}
