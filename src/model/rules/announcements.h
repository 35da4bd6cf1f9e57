#pragma once

#include <string>

#include "model/game_data.h"

// The texts of the remote configuration for the player's language. They come in Korean, Japanese and
// English, which serves everybody else; the coupon's has no Japanese. Each is given as far as its screen
// could show it, however long the server made it: lines of at most a hundred characters, at most eight of
// the notice, two of the present's, one of the daily bonus's and four of the coupon's.
namespace rules {

// Empty while notices are switched off.
[[nodiscard]] std::string noticeText(const GameData& data);
[[nodiscard]] std::string presentMessage(const GameData& data);
[[nodiscard]] std::string dailyMessage(const GameData& data);
[[nodiscard]] std::string couponMessage(const GameData& data);

}  // namespace rules
