/*
 * Carries one store purchase from request to delivery. openOrder notes the goods and blocks
 * further orders, then the host's answer either delivers them or drops them. The goods are one
 * number, a product or an amount of cubes, and deliver and lastReceipt both have to tell the two
 * apart.
 */
#include "model/rules/orders.h"

#include <utility>

#include "model/numbers.h"
#include "model/rules/promise.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

// Cube packs use their own number as the slot.
int priceSlotOf(int product) {
  switch (product) {
    case PRODUCT_KATE: return PRICE_SLOT_KATE;
    case PRODUCT_SPECIAL: return PRICE_SLOT_SPECIAL;
    case PRODUCT_PREMIUM: return PRICE_SLOT_PREMIUM;
    case PRODUCT_STARTER: return PRICE_SLOT_STARTER;
    default: return product;
  }
}

// Whatever is not a listed product is paid out as cubes, so a pack's amount must never equal a
// product's number.
void deliver(GameData& data, std::int64_t goods) {
  switch (goods) {
    case PRODUCT_KATE: startPromise(data); break;
    case PRODUCT_SPECIAL: data.givePackage(PACKAGE_SPECIAL); break;
    case PRODUCT_PREMIUM: data.givePackage(PACKAGE_PREMIUM); break;
    case PRODUCT_STARTER:
      data.givePackage(PACKAGE_STARTER);
      data.starterPackGranted = true;
      break;
    default: grant(data, Currency::Cubes, goods); break;
  }
}

}  // namespace

std::optional<std::string_view> storePrice(const GameData& data, int product) {
  const std::string& price = data.productPrice[priceSlotOf(product)];
  if (price == GameData::kUnknownPrice) {
    return std::nullopt;
  }
  return price;
}

std::int64_t saleBonus(const GameData& data, int pack) {
  // A sale of 20 percent adds 200 cubes to a pack of 1000, and openOrder then notes 1200.
  return data.cube_bonus_percent > 0 ? wholePart(data.cube_bonus_percent / 100.0 * data.cubePackAmt[pack])
                                     : 0;
}

bool openOrder(GameData& data, int product) {
  if (data.iapPending) {
    return false;
  }
  // A pack is noted by its cubes, so that the bonus is the one that was on offer.
  data.iapPendingValue =
      product < kPackCount ? data.cubePackAmt[product] + saleBonus(data, product) : product;
  data.iapPending = true;
  // Until completeOrder sets this again, lastReceipt comes back empty, so an earlier purchase is
  // not shown as the result of this one.
  data.iapOkToGive = false;
  return true;
}

void completeOrder(GameData& data) {
  // The order is closed before the goods are given, so a repeated answer delivers nothing more.
  if (std::exchange(data.iapPending, false)) {
    data.iapOkToGive = true;
    deliver(data, data.iapPendingValue);
  }
}

void cancelOrder(GameData& data) {
  // iapOkToGive is still false from openOrder, which leaves the receipt empty.
  data.iapPending = false;
}

Receipt lastReceipt(const GameData& data) {
  if (!data.iapOkToGive) {
    return {};
  }
  const std::int64_t goods = data.iapPendingValue;
  // Noted goods of 1200 show up as pack cubes. A package other than the promise leaves both fields
  // at their defaults.
  return {.packCubes = goods >= kProductCount ? goods : 0, .isPromise = goods == PRODUCT_KATE};
}

}  // namespace rules
