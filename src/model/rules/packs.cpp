/*
 * Trades cubes for money packs, and picks the pack to suggest when a player is short of cubes or
 * money. The suggestion is left in GameData with the amount needed.
 */
#include "model/rules/packs.h"

namespace rules {
namespace {

// The packs need not be sorted, and on a tie the lower number wins. With packs of 100, 500 and
// 1000, a price of 300 gives the 500 one; a price of 5000 gives the last pack, though it falls
// short.
template <typename AmountOf>
int smallestPackCovering(std::int64_t price, AmountOf amountOf) {
  std::optional<int> best;
  for (int pack = 0; pack < kPackCount; ++pack) {
    if (amountOf(pack) >= price && (!best || amountOf(pack) < amountOf(*best))) {
      best = pack;
    }
  }
  return best.value_or(kPackCount - 1);
}

}  // namespace

std::optional<Shortfall> buyMoneyPack(GameData& data, int pack) {
  const t_money_pack& offer = data.moneyPackTbl[pack];
  const auto shortfall = spend(data, {Currency::Cubes, offer.cubeCost});
  if (!shortfall) {
    grant(data, Currency::Money, offer.money);
  }
  return shortfall;
}

void recommendCubePack(GameData& data, std::int64_t price) {
  data.mcsNeed = price;
  data.mcsChoice = smallestPackCovering(price, [&](int pack) { return data.cubePackAmt[pack]; });
}

void recommendMoneyPack(GameData& data, std::int64_t price) {
  data.mmsNeed = price;
  data.mmsChoice = smallestPackCovering(price, [&](int pack) { return data.moneyPackTbl[pack].money; });
}

}  // namespace rules
