#pragma once

#include <array>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

namespace rules {

struct SortieReward {
  int money = 0;
  int medalFactor = 0;
};
inline constexpr SortieReward kNormalSortieReward{750'000, 1};
// By sortieSpecialType.
inline constexpr std::array<SortieReward, 9> kSpecialSortieRewards{{
    {7'500'000, 1},
    {750'000, 2},
    {15'000'000, 1},
    {750'000, 3},
    {30'000'000, 1},
    {750'000, 4},
    {750'000, 5},
    {750'000, 10},
    {90'000'000, 1},
}};

// What a crew adds at its present level: seconds for the supply time, a share for the others.
[[nodiscard]] float crewEffect(const GameData& data, Crew crew);

// The attack of one ship of the fleet, and of all its fighters, with their crews' bonuses.
[[nodiscard]] float shipAttack(const GameData& data, int ship);
[[nodiscard]] float fighterAttack(const GameData& data, int ship);

// A new sortie of the chosen ship against the raid boss, decided and paid at once.
void launchSortie(GameData& data);

// Counts a failed sortie once its result is shown, which raises the price of the next try.
void offerSortieRetry(GameData& data);
[[nodiscard]] Price sortieRetryPrice(const GameData& data);
// Pays, and attacks the same boss again behind half its shield.
[[nodiscard]] std::optional<Shortfall> retrySortie(GameData& data);

}  // namespace rules
