#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// A fight with a super zombie is rolled and paid at once. The outcome is left in the `bf` fields, from
// which the ceremony only plays it out.
namespace rules {

// The row of bossTbl whose super zombie haunts the floor.
[[nodiscard]] int bossKindOn(const GameData& data, int floor);

// A power from 80 up to 120 percent of the usual one, in hundredths. One draw.
[[nodiscard]] float rollBossPower(GameData& data, float usualPower);
// The squad's chance, in percent.
[[nodiscard]] float winChance(float squadPower, float bossPower);
// Whether something with this chance in percent comes true, to a tenth of a percent. One draw.
[[nodiscard]] bool rollChance(GameData& data, float percent);

// Takes the super zombie off the floor and fights it. False if there is none.
bool startFight(GameData& data, int floor);

// The fight at hand.
[[nodiscard]] const t_superzombie& bossOfFight(const GameData& data);
[[nodiscard]] bool isFightWon(const GameData& data);

// Counts a lost fight once its result is shown, which raises the price of the next try.
void offerRetry(GameData& data);

enum class RetryPayment { Cubes, Tracker };
[[nodiscard]] Price retryPrice(const GameData& data, RetryPayment payment);
// Pays, and fights the same super zombie again at half its last power.
[[nodiscard]] std::optional<Shortfall> retryFight(GameData& data, RetryPayment payment);

// Whether an advertisement follows the fight. Draws only after a won fight with a giant.
[[nodiscard]] bool rollAdAfterFight(GameData& data);

}  // namespace rules
