/*
 * Answers a shortfall with the refusal sound and, for cubes or money, adds the matching small shop
 * to the parent, passing it the price that could not be paid.
 */
#include "scenes/shop/top_up.h"

#include "scenes/shop/mini_shops.h"
#include "ui/sound.h"
#include "ui/tags.h"

namespace shop {

void offerTopUp(engine::Node& parent, rules::Shortfall shortfall) {
  ui::play(ui::Sound::No);
  if (shortfall.currency == rules::Currency::Cubes) {
    parent.adopt(popupMiniCashShop::createMCS(shortfall.price)).tag(TAG_MINI_CASH_SHOP);
  } else if (shortfall.currency == rules::Currency::Money) {
    parent.adopt(popupMiniMoneyShop::createMMS(shortfall.price)).tag(TAG_MINI_MONEY_SHOP);
  }
}

}  // namespace shop
