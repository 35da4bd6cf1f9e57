#pragma once

#include <cstdint>

#include "model/game_data.h"

// Katie's promise: a gift of cubes on the day it is bought and on each of the following days on which the
// player comes back, for thirty days in all.
namespace rules {

inline constexpr int kPromiseDays = 30;
inline constexpr int kPromiseGiftCubes = 1000;

// Starts the promise today and pays its first gift.
void startPromise(GameData& data);

// The days that follow the last gift paid.
[[nodiscard]] std::int64_t promiseDaysLeft(const GameData& data);

enum class PromiseVisit { NothingDue, DayUnknown, GiftPaid };
// The visit at the start of a game, on the day `todayYday`. Pays that day's gift, or ends a promise whose
// days are over.
PromiseVisit collectPromiseGift(GameData& data);

// Ends a promise that has no gift left to pay, so that the shop can offer it again.
void endSpentPromise(GameData& data);

}  // namespace rules
