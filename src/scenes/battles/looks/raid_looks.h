#pragma once

#include <string>
#include <string_view>

#include "engine/action.h"
#include "model/game_data.h"

// The pictures and figures that the raid's screens share.
namespace raid {

// The width of the world map's picture, in its own points.
inline constexpr float kWorldMapWidth = 1002;

[[nodiscard]] std::string shipPicture(int level);
[[nodiscard]] std::string fighterPicture(int level);
[[nodiscard]] std::string bossPicture(int boss);
[[nodiscard]] std::string bossGlowPicture(int boss);
[[nodiscard]] std::string crewPortrait(int crew);
[[nodiscard]] std::string crewIcon(int crew);

// The player's row of the country table; a row that the host could not have meant is the first.
[[nodiscard]] const t_raid_country& playerCountry(const GameData& data);
[[nodiscard]] std::string flagPicture(std::string_view isoCode);
[[nodiscard]] std::string flagPicture(const t_raid_country& country);
[[nodiscard]] std::string bigFlagPicture(const t_raid_country& country);

// "14:00": minutes and seconds of what is left of a supply, on the hub's bars and in the fleet's popup.
[[nodiscard]] std::string supplyLeft(std::int64_t seconds);

// For ever: down by `depth` and up again, each in the given time, easing at both ends.
[[nodiscard]] engine::Action bobbing(float seconds, float depth, float rate = 2);

}  // namespace raid
