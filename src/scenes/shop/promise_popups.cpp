/*
 * Builds the four popups around Katie's promise: the offer, the confirmation of its purchase, the
 * daily gift and the remaining days. The offer starts the purchase on its own parent, and the
 * receipt in IAPCallLayer replaces it with the confirmation, whose OK adds the first gift. Each
 * popup removes itself when it is closed, and what follows it is added to the parent, so none of
 * them holds another.
 */
#include "scenes/shop/promise_popups.h"

#include "model/rules/promise.h"
#include "scenes/shop/purchases.h"
#include "ui/kit.h"

namespace {

// A line of text in the column beside Katie.
Label& addBesideKatie(Node& popup, std::string_view words, float y) {
  return popup.add<Label>(words, 18).shrinkToFit(204).at(g_Game_Center_X + 97, y);
}

// Shared by the offer and the gift. Both place their own lines in the same column around the
// guarantee at height 452, so moving it affects both.
void addKatieWithTerms(Node& popup) {
  const float cx = g_Game_Center_X;
  popup.add<Sprite>("katy_popup.png").at(cx, 523);
  popup.add<Label>("(" + tr(Text::KatiesPromise) + ")", 18)
      .shrinkToFit(210)
      .color(Colors::Cyan)
      .at(cx + 58, 608);
  addBesideKatie(
      popup, tr(Format::PromiseGuarantee, rules::kPromiseDays, withCommas(rules::kPromiseGiftCubes)), 452);
}

void addFootnote(Node& popup, Text note) {
  ui::addBox(popup, {0, 220, g_Game_Width, 60}, Colors::Black, shop::kFootnoteVeil);
  popup.add<Label>(tr(note), 18).shrinkToFit(440).at(g_Game_Center_X, 250);
}

// A plain notice about the promise; gives its OK button.
Button& addNotice(Node& popup, Text title, std::string_view message) {
  const float cx = g_Game_Center_X;
  popup.add<Sprite>("popup_normal.png").at(cx, 469);
  popup.add<Label>(tr(title), 20).shrinkToFit(380).color(Colors::Green).at(cx, 569);
  popup.add<Label>(message, 18).shrinkToFit(380).at(cx, 509);
  addFootnote(popup, Text::PromiseNeedsInternet);
  return popup.add<Button>("btn_popup_shop.png")
      .anchor(Anchor::BottomCentre)
      .at(cx, 360)
      .caption(tr(Text::Ok), 18);
}

}  // namespace

// The back key is ignored so that closing goes through the OK button, which is what runs onClosed.
popupKateGive::popupKateGive(float flashDelay, std::function<void()> onClosed)
    : onClosed_(std::move(onClosed)) {
  const float cx = g_Game_Center_X;
  ignoreBackKey();
  ui::play(Sound::Shine);
  after(flashDelay, [this] { ui::addFlash(*this); });

  addKatieWithTerms(*this);
  add<Sprite>("eff_cube.png").scale(1.5F).at(cx + 97, 548).run(ui::pulsing());
  add<Sprite>("icon_cube.png").scale(1.5F).at(cx + 97, 548);
  addBesideKatie(*this, tr(Format::GotCubes, withCommas(rules::kPromiseGiftCubes)), 508)
      .color(Colors::Yellow);

  add<Sprite>("btn_popup_shop.png").color(Colors::Black).anchor(Anchor::BottomCentre).at(cx + 100, 342);
  auto& daysLeft = addBesideKatie(*this, tr(Format::PromiseInUse, rules::promiseDaysLeft(g_Data)), 374);
  // Narrows the limit of 204 that addBesideKatie has set to 168, as this line stands over the dark
  // plate.
  daysLeft.shrinkToFit(168).color(Colors::Orange);

  auto& ok = add<Button>("btn_gacha.png").anchor(Anchor::BottomCentre).at(cx, 242);
  ok.caption(tr(Text::Ok), 18).onTap(this, &popupKateGive::Callback_givepopupOK);
}

void popupKateGive::Callback_givepopupOK() {
  ui::play(Sound::Back);
  remove();
  // The callback is optional, and popupKateConfirm passes none; calling an empty std::function
  // would throw.
  if (onClosed_) {
    onClosed_();
  }
}

popupKateConfirm::popupKateConfirm() {
  ignoreBackKey();
  addNotice(*this, Text::PurchaseFinished, tr(Format::PromisePurchased, rules::kPromiseDays))
      .onTap(this, &popupKateConfirm::Callback_confirmpopupOK);
}

void popupKateConfirm::Callback_confirmpopupOK() {
  // The gift is added before this popup is removed, since parent() is needed while the popup is
  // still attached. The defaults apply: no delay before the flash and nothing to run on closing.
  parent()->add<popupKateGive>();
  remove();
}

popup_KateBuy::popup_KateBuy() {
  const float cx = g_Game_Center_X;
  // IAPCallLayer::showReceipt finds the offer by this tag and removes it once the promise has been
  // bought.
  tag(TAG_KATE_BUY_POPUP);
  addKatieWithTerms(*this);
  addBesideKatie(*this, tr(Text::PromiseOfferNarrow), 536).color(Colors::Yellow);
  addFootnote(*this, Text::PromisePaidDaily);
  addCloseButton({cx + 169, 595}, [this] { Callback_katepopupClose(); });

  auto& buy = add<Button>("btn_gacha.png").anchor(Anchor::BottomCentre).at(cx + 100, 342);
  // Until the store price is known, the button shows the words of BuyPromise in its place.
  buy.caption(shop::priceText(PRODUCT_KATE, Text::BuyPromise), 18)
      .onTap(this, &popup_KateBuy::Callback_katepopupBuy);
  buy.add<Sprite>("mark_80_off.png")
      .at(198, 55)
      .run(forever(sequence(scaleTo(0.5F, 1.2F), scaleTo(0.5F, 1))));
}

void popup_KateBuy::Callback_katepopupBuy(Button& button) {
  // The parent is the opener, not this popup: the receipt looks for the offer among the opener's
  // children and adds the confirmation there. With this popup as the opener, the offer would not
  // be found and would stay open.
  shop::buyProduct(*parent(), button, PRODUCT_KATE);
}

void popup_KateBuy::Callback_katepopupClose() {
  ui::play(Sound::Back);
  remove();
}

popup_kateStat::popup_kateStat() {
  const auto daysLeft = static_cast<int>(rules::promiseDaysLeft(g_Data));
  addNotice(*this, Text::KatiesPromiseInUse, tr(Format::DaysRemaining, daysLeft))
      .onTap(this, &popup_kateStat::Callback_statpopupOK);
  // The back key does the same as OK here, while the confirmation and the gift ignore it.
  onBackKey([this] { Callback_statpopupOK(); });
}

void popup_kateStat::Callback_statpopupOK() {
  ui::play(Sound::Click);
  remove();
}
