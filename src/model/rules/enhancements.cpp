/*
 * Sells enhancement levels for money. One table ties each enhancement to its level field in
 * GameData and its effect per level, so reading, pricing and raising a level go through the same
 * row. A purchase takes its price from the current level, and the level rises only if the money
 * was there.
 */
#include "model/rules/enhancements.h"

#include "model/rules/economy.h"

namespace rules {
namespace {

constexpr std::int64_t kFirstPrice = 500'000'000;
constexpr std::int64_t kPriceRisePerLevel = 100'000'000;

struct Row {
  int GameData::*level;
  double effectPerLevel;
};

// The enumerators of Enhancement index these rows, so both must keep the same order.
constexpr NamedArray<Row, Enhancement, kEnhancementCount> kRows{{{
    {&GameData::carEnhLvl, kEnhancedCapacity},
    {&GameData::drlEnhLvl, kEnhancedPartPower},
    {&GameData::bdyEnhLvl, kEnhancedPartPower},
    {&GameData::turEnhLvl, kEnhancedTurbineMultiplier},
    {&GameData::solEnhLvl, kEnhancedSoldierPower},
}}};

}  // namespace

int enhanceLevel(const GameData& data, Enhancement enhancement) {
  return data.*kRows[enhancement].level;
}

double enhanceEffect(Enhancement enhancement, int levels) {
  return kRows[enhancement].effectPerLevel * levels;
}

std::optional<std::int64_t> enhancePrice(const GameData& data, Enhancement enhancement) {
  const int level = enhanceLevel(data, enhancement);
  if (level >= kTopEnhanceLevel) {
    return std::nullopt;
  }
  // From level 0 the next level costs 500 million, from level 3 it costs 800 million.
  return kFirstPrice + level * kPriceRisePerLevel;
}

std::optional<Shortfall> enhance(GameData& data, Enhancement enhancement) {
  // At the top level there is no price, so value() throws before any money is spent.
  const auto shortfall = spend(data, {Currency::Money, enhancePrice(data, enhancement).value()});
  if (!shortfall) {
    data.add(data.*kRows[enhancement].level, 1);
  }
  return shortfall;
}

}  // namespace rules
