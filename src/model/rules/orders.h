#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/game_data.h"

// Purchases for real money. A product is a cube pack, 0 to 5, or a Product. One order is open at a time.
// It belongs to the game and not to a screen, so the host's answer finds it wherever the player has gone.
namespace rules {

// The price as the host's store words it, once the host has reported it.
[[nodiscard]] std::optional<std::string_view> storePrice(const GameData& data, int product);

// The cubes that a running sale adds to a pack.
[[nodiscard]] std::int64_t saleBonus(const GameData& data, int pack);

// Tells whether the host is to be asked for the product: not while another order is unanswered.
[[nodiscard]] bool openOrder(GameData& data, int product);
// The host's two answers. Without an open order they do nothing.
void completeOrder(GameData& data);
void cancelOrder(GameData& data);

// What the last order brought, for the screen that waited for it.
struct Receipt {
  std::int64_t packCubes = 0;  // 0 unless it was a cube pack
  bool isPromise = false;
};
[[nodiscard]] Receipt lastReceipt(const GameData& data);

}  // namespace rules
