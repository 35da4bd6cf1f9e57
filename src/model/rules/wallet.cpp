/*
 * Reads and changes balances through one switch, withHolding, which hands the currency's field to
 * a callable. spend checks the funds and then grants a negative amount, so paying and collecting
 * share one path.
 */
#include "model/rules/wallet.h"

#include <algorithm>

namespace rules {
namespace {

// Calls `use` with the field that holds the currency; the fields differ in width.
template <typename Data, typename Use>
auto withHolding(Data& data, Currency currency, Use use) {
  switch (currency) {
    case Currency::Cubes: return use(data.smpTbl[kQuantumCube].smpCnt);
    case Currency::SuperDna: return use(data.sdnaCnt);
    case Currency::SilverTickets: return use(data.ticketSilvCnt);
    case Currency::GoldTickets: return use(data.ticketGoldCnt);
    case Currency::Bombs: return use(data.itemFWBombCnt);
    case Currency::Trackers: return use(data.itemBChaserCnt);
    case Currency::Medals: return use(data.raidMyMedalCnt);
    case Currency::Money: break;
  }
  return use(data.bnkBal);
}

}  // namespace

std::int64_t balance(const GameData& data, Currency currency) {
  return withHolding(data, currency, [](std::int64_t held) { return held; });
}

std::optional<Shortfall> checkFunds(const GameData& data, Price price) {
  if (balance(data, price.currency) < price.amount) {
    return Shortfall{price.currency, price.amount};
  }
  return std::nullopt;
}

std::optional<Shortfall> spend(GameData& data, Price price) {
  const auto shortfall = checkFunds(data, price);
  if (!shortfall) {
    // A negative price counts as 0; without the max, a price of -5 would add 5 to the balance.
    grant(data, price.currency, -std::max<std::int64_t>(price.amount, 0));
  }
  return shortfall;
}

void grant(GameData& data, Currency currency, std::int64_t amount) {
  // Taken by reference in its own type, so that add changes the field itself and not a widened
  // copy.
  withHolding(data, currency, [&](auto& held) { data.add(held, amount); });
}

std::optional<Currency> currencyOfReward(int kind) {
  switch (kind) {
    case REWARD_MONEY: return Currency::Money;
    case REWARD_QCUBE: return Currency::Cubes;
    case REWARD_SILVER_TICKET: return Currency::SilverTickets;
    case REWARD_GOLD_TICKET: return Currency::GoldTickets;
    case REWARD_FW_BOMB: return Currency::Bombs;
    case REWARD_TRACKER: return Currency::Trackers;
    default: return std::nullopt;
  }
}

void grantReward(GameData& data, int kind, std::int64_t amount) {
  if (const auto currency = currencyOfReward(kind)) {
    grant(data, *currency, amount);
  }
}

}  // namespace rules

// Missing materials are bought in whole exchanges.
std::int64_t GameData::getReqCubeForMaterials(t_material a, t_material b, t_material c) const {
  std::int64_t cubes = 0;
  for (const t_material& material : {a, b, c}) {
    if (material.count != 0) {
      const t_smp_xchg& exchange = smpXchgTbl[material.smpIdx];
      // Rounds up: if an exchange gives 10 for 3 cubes, 25 samples cost (24 / 10 + 1) * 3 = 9 and
      // 20 cost 6. A count of 0 has to be skipped above, since the same sum would charge it for
      // one exchange.
      cubes += ((material.count - 1) / exchange.gained + 1) * exchange.cubeCost;
    }
  }
  return cubes;
}
