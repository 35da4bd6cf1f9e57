/*
 * Fills the raid's ships, fighters, fleet prices, crews and bosses. In the ship and fighter tables
 * row 0 stays empty, so the level itself is the index. The parts write to separate members, so
 * their order doesn't matter.
 */
#include "model/tables/tables.h"

namespace {

// Attack doubles with each level, and a fighter has a quarter of the attack of a ship of its
// level: 2000 against 8000 at level 5.
void fillUnits(GameData& data) {
  // Name, attack, price. There is no level 0.
  data.raidShipTbl = {{
      {},
      {Text::ShipLevel1, 500, 0},
      {Text::ShipLevel2, 1000, 3'000'000},
      {Text::ShipLevel3, 2000, 6'000'000},
      {Text::ShipLevel4, 4000, 12'000'000},
      {Text::ShipLevel5, 8000, 24'000'000},
      {Text::ShipLevel6, 16'000, 48'000'000},
      {Text::ShipLevel7, 32'000, 100'000'000},
      {Text::ShipLevel8, 64'000, 300'000'000},
      {Text::ShipLevel9, 128'000, 900'000'000},
      {Text::ShipLevel10, 256'000, 1'800'000'000},
  }};
  data.raidFitrTbl = {{
      {},
      {Text::FighterLevel1, 125, 0},
      {Text::FighterLevel2, 250, 1'500'000},
      {Text::FighterLevel3, 500, 3'000'000},
      {Text::FighterLevel4, 1000, 6'000'000},
      {Text::FighterLevel5, 2000, 12'000'000},
      {Text::FighterLevel6, 4000, 24'000'000},
      {Text::FighterLevel7, 8000, 48'000'000},
      {Text::FighterLevel8, 16'000, 100'000'000},
      {Text::FighterLevel9, 32'000, 300'000'000},
      {Text::FighterLevel10, 64'000, 900'000'000},
  }};
}

void fillFleet(GameData& data) {
  data.raidShipPrice = {0, 800, 1600, 2400, 3200};
  data.raidFitrPrice = {0, 100'000'000, 200'000'000, 500'000'000, 1'000'000'000};
  data.raidShipStat.fill(ShipState::Ready);
  // Starts at 1, because row 0 of the unit tables is empty.
  data.raidShipLv.fill(1);
  data.raidFitrLv.fill(1);
}

// The effect and the shown figure are separate numbers and must change together: 0.02 is shown as
// 2, 0.04 as 4.
void fillCrews(GameData& data) {
  // Rank, effect, effect and shown figure for each level, medals, top level.
  data.raidCrews = {{{
      {Text::CrewFleetCaptain, Text::CrewFleetCaptainEffect, 30.0F, -30, 500, 30},
      {Text::CrewLieutenantCaptain, Text::CrewLieutenantCaptainEffect, 0.02F, 2, 250, 50},
      {Text::CrewAirforceOfficer, Text::CrewAirforceOfficerEffect, 0.02F, 2, 250, 50},
      {Text::CrewPersonnelOfficer, Text::CrewPersonnelOfficerEffect, 0.04F, 4, 350, 25},
  }}};
}

}  // namespace

void tables::fillRaid(GameData& data) {
  fillUnits(data);
  fillFleet(data);
  fillCrews(data);
  for (int row = 0; row < kRaidBossCount; ++row) {
    // Needs the boss names to follow RaidBoss1 without a gap.
    data.raidBosses[row] = {Text::RaidBoss1 + row, row, 567, 219};
  }
}
