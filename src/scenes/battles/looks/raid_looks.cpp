/*
 * Builds the picture names, supply clock and bobbing movement that the raid's screens share;
 * nothing here keeps state.
 */
#include "scenes/battles/looks/raid_looks.h"

#include <fmt/format.h>

#include "ui/kit.h"

namespace raid {

// Levels go into the name as they are, so level 7 gives "bs_007.png".
std::string shipPicture(int level) {
  return fmt::format("bs_0{:02}.png", level);
}

std::string fighterPicture(int level) {
  return fmt::format("af_0{:02}.png", level);
}

// Bosses and crew are counted from 0 but their pictures from 1: boss 0 is "rb001_01.png", crew 0
// "img_crew_01.png".
std::string bossPicture(int boss) {
  return fmt::format("rb00{}_01.png", boss + 1);
}

std::string bossGlowPicture(int boss) {
  return fmt::format("eff_rb00{}_01.png", boss + 1);
}

std::string crewPortrait(int crew) {
  return fmt::format("img_crew_{:02}.png", crew + 1);
}

std::string crewIcon(int crew) {
  return fmt::format("icon_crew_{:02}.png", crew + 1);
}

const t_raid_country& playerCountry(const GameData& data) {
  const int row = data.playerCountryId;
  // Both ends are checked, as a negative row would read before the table.
  return row >= 0 && row < kRaidCountryCount ? data.raidCountries[row] : data.raidCountries[0];
}

std::string flagPicture(std::string_view isoCode) {
  return fmt::format("flag/{}.png", isoCode);
}

std::string flagPicture(const t_raid_country& country) {
  return flagPicture(country.isoCode);
}

std::string bigFlagPicture(const t_raid_country& country) {
  return fmt::format("flagbig/{}.png", country.isoCode);
}

// Whole-number division, so that a clock set back shows more than the whole supply.
std::string supplyLeft(std::int64_t seconds) {
  // Minutes are not carried into hours: 3700 seconds give "61:40".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Action bobbing(float seconds, float depth, float rate) {
  // The two moves cancel out, so the node does not drift; with 3 seconds and a depth of 10 one
  // round takes 6.
  return forever(
      sequence(easeInOut(moveBy(seconds, {0, -depth}), rate), easeInOut(moveBy(seconds, {0, depth}), rate)));
}

}  // namespace raid
