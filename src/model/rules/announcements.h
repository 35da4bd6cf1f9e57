#pragma once

#include <string_view>

#include "model/game_data.h"

// The texts of the remote configuration for the player's language. They come in Korean, Japanese and
// English, which serves everybody else; the coupon's has no Japanese.
namespace rules {

// Empty while notices are switched off.
[[nodiscard]] std::string_view noticeText(const GameData& data);
[[nodiscard]] std::string_view presentMessage(const GameData& data);
[[nodiscard]] std::string_view dailyMessage(const GameData& data);
[[nodiscard]] std::string_view couponMessage(const GameData& data);

}  // namespace rules
