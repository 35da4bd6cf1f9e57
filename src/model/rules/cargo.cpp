/*
 * Values and sells the samples in the vehicle and exchanges cubes for samples. Both sales go
 * through sell(), which works out the value before it lowers the stock.
 */
#include "model/rules/cargo.h"

#include <limits>

#include "model/numbers.h"
#include "model/rules/economy.h"
#include "model/rules/specialists.h"

namespace rules {
namespace {

std::int64_t sell(GameData& data, int kind, std::int64_t count) {
  const std::int64_t value = saleValue(data, kind, count);
  grant(data, Currency::Money, value);
  data.add(data.smpTbl[kind].smpCnt, -count);
  data.isSmpSold = true;
  return value;
}

}  // namespace

bool isKindReached(const GameData& data, int kind) {
  return data.smpTbl[kind].firstFlr <= data.curFlr;
}

std::int64_t statedCapacity(const GameData& data) {
  const std::int64_t capacity = vehicleCapacity(data);
  const float bonus = specialistEffect(data, Specialist::MotorEngineer) / 100;
  return capacity + wholePart(bonus * static_cast<float>(capacity));
}

std::int64_t saleValue(const GameData& data, int kind, std::int64_t count) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const std::int64_t price = data.smpTbl[kind].price;
  // Dividing first shows whether the product would overflow, in which case the value stays at the
  // largest integer. The price is the divisor and must not be 0.
  const std::int64_t value = count > kMost / price ? kMost : count * price;
  if (data.cashSmpPrsLvl == 0) {
    return value;
  }
  return wholePart(static_cast<float>(value) * (data.smpPrsTbl[data.cashSmpPrsLvl].value / 100 + 1));
}

std::int64_t sellAll(GameData& data, int kind) {
  return sell(data, kind, data.smpTbl[kind].smpCnt);
}

std::int64_t sellTenth(GameData& data, int kind) {
  // Integer division: 25 samples sell 2, and fewer than 10 sell none and pay 0.
  return sell(data, kind, data.smpTbl[kind].smpCnt / 10);
}

ExchangeResult exchangeCubes(GameData& data, int kind) {
  const t_smp_xchg& exchange = data.smpXchgTbl[kind];
  if (const auto shortfall = checkFunds(data, {Currency::Cubes, exchange.cubeCost})) {
    return {.shortfall = shortfall};
  }
  // An exchange may fill the vehicle exactly. With a capacity of 100 and 10 gained, 90 samples
  // pass and 91 are refused. Both checks precede any change, so a refusal costs nothing.
  if (data.getTotalSampleCountExcptQCube() > storageCapacity(data) - exchange.gained) {
    return {.lacksRoom = true};
  }
  data.add(data.smpTbl[kind].smpCnt, exchange.gained);
  grant(data, Currency::Cubes, -exchange.cubeCost);
  return {.gained = exchange.gained};
}

}  // namespace rules
