/*
 * Fills the shop's cube and money tabs and handles the taps on them. Both tabs show their packs
 * through the same helpers for amount, bonus and buy button; the cube tab puts the promise and
 * package banners above its packs. Purchases with real money go to shop::buyProduct and those paid
 * in cubes to shop::buyMoney, and both report their result on the scene. Neither tab clears its
 * layer first, so each is to be filled once, while the layer is empty.
 */
#include "model/rules/orders.h"
#include "model/rules/packs.h"
#include "scenes/shop/promise_popups.h"
#include "scenes/shop/purchases.h"
#include "scenes/shop/scene_shop.h"
#include "ui/kit.h"

namespace {

constexpr int kPopularCubePack = 0;

struct PackAmount {
  std::int64_t amount;
  int bonus;  // the part of the amount that is advertised as free
  bool isBest;
};

void addBadge(Node& row, const char* picture) {
  row.add<Sprite>(picture).anchor(Anchor::TopLeft).at(0, 74);
}

// An amount without a bonus stands alone at height 26. With a bonus it moves up to 36 to make room
// for the second line at 16. The early return also skips the best mark, so a best pack with no
// bonus gets neither the badge nor the changing colours.
void addAmount(Node& row, float x, const PackAmount& pack) {
  row.add<Label>("x " + withCommas(pack.amount), 20)
      .anchor(Anchor::BottomLeft)
      .at(x, pack.bonus != 0 ? 36 : 26);
  if (pack.bonus == 0) {
    return;
  }
  auto& bonus = row.add<Label>(tr(Format::Bonus, pack.bonus), 18).shrinkToFit(164).color(Colors::Yellow);
  bonus.anchor(Anchor::BottomLeft).at(x, 16);
  if (pack.isBest) {
    bonus.run(ui::alternating(0.1F, Colors::Magenta, Colors::Yellow));
    addBadge(row, "mark_best(50x50).png");
  }
}

Button& addBuyButton(Node& row, std::string_view caption) {
  return row.add<Button>("btn(84x64).png").anchor(Anchor::BottomLeft).at(345, 6).caption(caption, 18);
}

Button& addPackage(ui::ScrollList& list, float top, const char* picture, Product product) {
  Button& banner = shop::addBanner(list, top, picture);
  return banner.caption(shop::priceText(product), 18, {banner.width() - 45, banner.height() / 2});
}

}  // namespace

void Scene_Shop::fInitQCubePurchaseTab() {
  int rows = 0;
  // Each call gives the top of the next free row and counts it, so the order of the calls below is
  // the order on screen. When the promise banner is left out, the rest move up without a gap.
  const auto nextRow = [&rows] { return shop::listTop() - ui::kRowPitch * static_cast<float>(rows++); };
  if (g_Data.kate_season2_on) {
    addKatieBanner(nextRow());
  }
  addPackage(layerQCube, nextRow(), "banner_premium.png", PRODUCT_PREMIUM)
      .onTap(this, &Scene_Shop::Callback_PurchasePremium);
  addPackage(layerQCube, nextRow(), "banner_special.png", PRODUCT_SPECIAL)
      .onTap(this, &Scene_Shop::Callback_PurchaseSpecial);
  for (int pack = 0; pack < kPackCount; ++pack) {
    addCubePack(nextRow(), pack);
  }
  // Comes last because rows is complete only here. With the promise banner, two packages and, say,
  // five packs, rows is 8 and the limit is ten row pitches, passed through across, less 598.
  layerQCube.setMaxY(across(ui::kRowPitch) * static_cast<float>(rows + 2) - 598);
}

void Scene_Shop::addKatieBanner(float top) {
  Button& banner =
      shop::addBanner(layerQCube, top, "banner_kate.png").onTap(this, &Scene_Shop::Callback_PurchaseKate);
  auto& title = banner.add<Label>(tr(Text::KatiesPromise), 22).shrinkToFit(260).color(Colors::Cyan);
  title.anchor(Anchor::BottomLeft).at(129, 44);
  auto& offer = banner.add<Label>(tr(Text::PromiseOfferWide), 16).align(Align::Left).shrinkToFit(250);
  offer.anchor(Anchor::TopLeft).at(140, 44);
  ui::addPicture(banner, "banner_kate_arrow.png").run(ui::pulsing());
}

void Scene_Shop::addCubePack(float top, int pack) {
  Sprite& row = layerQCube.addRow(top);
  // The best and the popular pack both glow. Their badges take the same corner and would cover
  // each other if one pack were both.
  const bool isBest = pack == rules::kLargestCubePack;
  if (isBest || pack == kPopularCubePack) {
    row.add<Sprite>("eff_cube.png").scale(1.5F).at(34, 35).run(ui::pulsing());
  }
  ui::addSampleIcon(row, kQuantumCube).scale(1.5F).at(36, 36);
  addAmount(row, 80, {g_Data.cubePackAmt[pack], g_Data.cubePackExtra[pack], isBest});
  if (pack == kPopularCubePack) {
    addBadge(row, "mark_hot(50x50).png");
  }
  // The extra label appears just for a bonus above zero, and pulses between full opacity and 128,
  // half a second each way.
  if (const std::int64_t bonus = rules::saleBonus(g_Data, pack); bonus > 0) {
    auto& extra = row.add<Label>("+ " + withCommas(bonus), 20).shrinkToFit(96).color(Colors::Cyan);
    extra.anchor(Anchor::BottomRight).at(325, 26).run(forever(sequence(fadeTo(0.5F, 128), fadeIn(0.5F))));
  }
  // The lambda carries the pack number, by value since the row outlives this call. The banners
  // need no such number and bind their callbacks directly.
  addBuyButton(row, shop::priceText(pack)).onTap([this, pack](Button& button) {
    Callback_PurchaseQcube(button, pack);
  });
}

void Scene_Shop::fInitMoneyPurchaseTab() {
  for (int pack = 0; pack < kPackCount; ++pack) {
    addMoneyPack(shop::listTop() - ui::kRowPitch * static_cast<float>(pack), pack);
  }
}

// The price is in cubes and has its own icon and label, so the button says Buy where a cube pack's
// button shows the store price.
void Scene_Shop::addMoneyPack(float top, int pack) {
  const t_money_pack& offer = g_Data.moneyPackTbl[pack];
  Sprite& row = layerMoney.addRow(top);
  row.add<Sprite>("money_shop.png").at(33, 36);
  addAmount(row, 69, {offer.money, g_Data.moneyPackExtra[pack], pack == rules::kLargestMoneyPack});
  row.add<Sprite>("icon_cube.png").at(250, 37);
  row.add<Label>(withCommas(offer.cubeCost), 20).anchor(Anchor::Left).at(270, 37);
  addBuyButton(row, tr(Text::Buy)).onTap([this, pack](Button& button) {
    Callback_PurchaseMoney(button, pack);
  });
}

void Scene_Shop::Callback_PurchaseQcube(Button& button, int pack) {
  shop::buyProduct(*this, button, pack);
}

void Scene_Shop::Callback_PurchaseSpecial(Button& button) {
  shop::buyProduct(*this, button, PRODUCT_SPECIAL);
}

void Scene_Shop::Callback_PurchasePremium(Button& button) {
  shop::buyProduct(*this, button, PRODUCT_PREMIUM);
}

// The result is ignored because the tab stays open either way; buyMoney itself shows the toast or
// the top-up offer.
void Scene_Shop::Callback_PurchaseMoney(Button& button, int pack) {
  shop::buyMoney(*this, button, pack);
}

// Opens a popup rather than a purchase, so the lock and the click that buyProduct would give are
// done here. A running promise leads to its remaining days, otherwise to the offer, which does the
// buying.
void Scene_Shop::Callback_PurchaseKate(Button& button) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  if (g_Data.katyOn) {
    add<popup_kateStat>();
  } else {
    add<popup_KateBuy>();
  }
}
