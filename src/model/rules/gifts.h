#pragma once

#include <cstddef>
#include <string_view>

#include "model/game_data.h"

// The present and the coupon that the remote configuration offers, and the thanks for sharing the game.
// Only the last code of each is remembered, so publishing another code offers another gift.
namespace rules {

// A present that has no message in the player's language is not on offer.
[[nodiscard]] bool isPresentWaiting(const GameData& data);
// Pays the waiting present, and tells whether there was one.
bool takePresent(GameData& data);

inline constexpr std::size_t kCouponCodeLength = 8;
enum class CouponResult { Redeemed, Invalid, AlreadyUsed };

[[nodiscard]] bool isCouponEventOn(const GameData& data);
[[nodiscard]] CouponResult redeemCoupon(GameData& data, std::string_view code);

// Pays once in a saved game.
void claimShareReward(GameData& data);

}  // namespace rules
