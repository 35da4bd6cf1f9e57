#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"

// The one place that pays and collects. Every change is saved at once, and a balance stops at 0 and
// at the largest value of its type.
namespace rules {

enum class Currency { Money, Cubes, SuperDna, SilverTickets, GoldTickets, Bombs, Trackers, Medals };

struct Price {
  Currency currency = Currency::Money;
  std::int64_t amount = 0;
};

// Why an action was refused. The top-up shops open for the whole price, not for what is missing.
struct Shortfall {
  Currency currency = Currency::Money;
  std::int64_t price = 0;

  bool operator==(const Shortfall&) const = default;
};

[[nodiscard]] std::int64_t balance(const GameData& data, Currency currency);

[[nodiscard]] std::optional<Shortfall> checkFunds(const GameData& data, Price price);
// Takes the price, or nothing if it cannot be paid in full.
[[nodiscard]] std::optional<Shortfall> spend(GameData& data, Price price);

void grant(GameData& data, Currency currency, std::int64_t amount);

// The kind is a plain number because servers send it. One that is no RewardKind grants nothing.
[[nodiscard]] std::optional<Currency> currencyOfReward(int kind);
void grantReward(GameData& data, int kind, std::int64_t amount);

}  // namespace rules
