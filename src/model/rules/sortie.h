#pragma once

#include <array>

#include "model/game_data.h"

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

}  // namespace rules
