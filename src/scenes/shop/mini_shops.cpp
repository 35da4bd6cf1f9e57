/*
 * Lays out the popup with two offers, and fills it for cubes and for money. The create functions
 * have a pack recommended for the price, which is left in g_Data and handed to the constructor; a
 * later tap reads it from g_Data again. The base class draws the frame and the offers, while its
 * subclasses add the buttons with their captions and answer the taps. Cube packs go through
 * shop::buyProduct and money packs through shop::buyMoney.
 */
#include "scenes/shop/mini_shops.h"

#include "model/rules/packs.h"
#include "scenes/shop/purchases.h"
#include "ui/kit.h"

namespace shop {
namespace {

constexpr float kOfferWidth = 176;

void addCubePrice(Button& button, int pack) {
  button.addCaption(tr(Text::Buy), 18, {91, 7}).anchor(Anchor::BottomCentre);
  button.add<Sprite>("icon_cube.png").scale(0.65F).at(44, 45);
  button.caption(withCommas(g_Data.moneyPackTbl[pack].cubeCost), 18, {91, 45});
}

}  // namespace

// Adds no buy buttons, since their captions differ: the subclass constructor must call
// addJustBuyButton and addMaxBuyButton, or the offers cannot be bought.
MiniShop::MiniShop(const Look& look, Offer recommended, Offer largest) {
  const float cx = g_Game_Center_X;
  add<Sprite>("popup_normal.png").at(cx, 469);
  add<Sprite>(look.panel).anchor(Anchor::BottomCentre).at(cx, 349);
  add<Label>(tr(look.title), 18).shrinkToFit(330).anchor(Anchor::Left).at(cx - 188, 569);

  // A recommended pack without a bonus gets an empty line, whereas the largest offer below prints
  // its bonus whatever the number.
  addOffer(cx - 97, look.icon, look.recommendedScale, recommended.amount,
           recommended.bonus != 0 ? tr(Format::Bonus, recommended.bonus) : "");
  add<Sprite>(look.glow).scale(look.largestScale).at(cx + 98, 502).run(ui::pulsing());
  addOffer(cx + 98, look.icon, look.largestScale, largest.amount, tr(Format::BigBonus, largest.bonus));

  addCloseButton({cx + 150, 546}, [this] { Callback_miniShopClose(); });
  onBackKey([this] { remove(); });  // without the cross's sound
  unfold();
}

void MiniShop::addOffer(float x, const char* icon, float iconScale, std::int64_t amount,
                        std::string_view bonusLine) {
  add<Sprite>(icon).scale(iconScale).at(x, 502);
  add<Label>(withCommas(amount), 24).shrinkToFit(kOfferWidth).at(x, 456);
  add<Label>(bonusLine, 18).shrinkToFit(kOfferWidth).at(x, 433);
}

Button& MiniShop::addBuyButton(float x) {
  return add<Button>("btn_popup_shop.png").anchor(Anchor::BottomCentre).at(x, 355);
}

// The pointer names the pure virtual of the base, but a call through it is dispatched at the tap,
// so the override in the subclass runs.
Button& MiniShop::addJustBuyButton() {
  return addBuyButton(g_Game_Center_X - 98).onTap(this, &MiniShop::Callback_JustBuy);
}

Button& MiniShop::addMaxBuyButton() {
  return addBuyButton(g_Game_Center_X + 98).onTap(this, &MiniShop::Callback_MaxBuy);
}

void MiniShop::Callback_miniShopClose() {
  ui::play(Sound::Back);
  remove();
}

}  // namespace shop

std::unique_ptr<popupMiniCashShop> popupMiniCashShop::createMCS(std::int64_t price) {
  // Must come before the constructor call, which reads the choice that this leaves in mcsChoice.
  rules::recommendCubePack(g_Data, price);
  return std::make_unique<popupMiniCashShop>(g_Data.mcsChoice);
}

popupMiniCashShop::popupMiniCashShop(int recommendedPack)
    : MiniShop({Text::NotEnoughCubes, "bg_recommend_shop.png", "icon_cube.png", "eff_cube.png", 1.5F, 2},
               offerOf(recommendedPack), offerOf(rules::kLargestCubePack)) {
  addJustBuyButton().caption(shop::priceText(recommendedPack), 18);
  addMaxBuyButton().caption(shop::priceText(rules::kLargestCubePack), 18);
}

popupMiniCashShop::Offer popupMiniCashShop::offerOf(int pack) {
  return {g_Data.cubePackAmt[pack], g_Data.cubePackExtra[pack]};
}

// Buys the choice as it stands at the tap, not the pack that the constructor was given. The two
// agree as long as mcsChoice is not changed while the popup is open.
void popupMiniCashShop::Callback_JustBuy(Button& button) {
  shop::buyProduct(*this, button, g_Data.mcsChoice);
}

void popupMiniCashShop::Callback_MaxBuy(Button& button) {
  shop::buyProduct(*this, button, rules::kLargestCubePack);
}

// Works as createMCS does, but through mmsChoice, so each of the two shops has a recommendation of
// its own.
std::unique_ptr<popupMiniMoneyShop> popupMiniMoneyShop::createMMS(std::int64_t price) {
  rules::recommendMoneyPack(g_Data, price);
  return std::make_unique<popupMiniMoneyShop>(g_Data.mmsChoice);
}

popupMiniMoneyShop::popupMiniMoneyShop(int recommendedPack)
    : MiniShop(
          {Text::NotEnoughMoney, "bg_recommend_shop_money.png", "money_shop.png", "eff_money_shop.png", 1, 1},
          offerOf(recommendedPack), offerOf(rules::kLargestMoneyPack)) {
  // These buttons show a cost in cubes from the pack table, so unlike the cube shop's they do not
  // depend on a store price being known.
  shop::addCubePrice(addJustBuyButton(), recommendedPack);
  shop::addCubePrice(addMaxBuyButton(), rules::kLargestMoneyPack);
  const float cx = g_Game_Center_X;
  ui::addBox(*this, {0, 180, g_Game_Width, 86}, Colors::Black, shop::kFootnoteVeil);
  add<Label>(tr(Text::HowToEarnMoney), 18).color(Colors::Green).anchor(Anchor::BottomCentre).at(cx, 237);
  auto& hint = add<Label>(tr(Text::HowToEarnMoneyHint), 18).shrinkToFit(420).color(Colors::Green);
  hint.anchor(Anchor::TopCentre).at(cx, 230);
}

popupMiniMoneyShop::Offer popupMiniMoneyShop::offerOf(int pack) {
  return {g_Data.moneyPackTbl[pack].money, g_Data.moneyPackExtra[pack]};
}

void popupMiniMoneyShop::Callback_JustBuy(Button& button) {
  buy(button, g_Data.mmsChoice);
}

void popupMiniMoneyShop::Callback_MaxBuy(Button& button) {
  buy(button, rules::kLargestMoneyPack);
}

// On a shortfall buyMoney has already put the top-up offer on this popup and gives false, so the
// shop stays open beneath it and the player can try again. It folds away after a completed
// purchase.
void popupMiniMoneyShop::buy(Button& button, int pack) {
  if (shop::buyMoney(*this, button, pack)) {
    foldAway([] { ui::play(Sound::Back); });  // and goes with the sound of its cross
  }
}
