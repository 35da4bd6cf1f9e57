#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// Money packs, which are bought with cubes, and the packs that the small shops offer.
namespace rules {

inline constexpr int kLargestCubePack = 1;
inline constexpr int kLargestMoneyPack = 5;

[[nodiscard]] std::optional<Shortfall> buyMoneyPack(GameData& data, int pack);

// These note a refused price and the pack to recommend for it, in `mcsChoice` or `mmsChoice`: the smallest
// that covers the price, or else the last of the table.
void recommendCubePack(GameData& data, std::int64_t price);
void recommendMoneyPack(GameData& data, std::int64_t price);

}  // namespace rules
