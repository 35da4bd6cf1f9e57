/*
 * Runs the shop's purchases, with real money and with cubes, and shows their results on the
 * opener. A store purchase adds a waiting layer that opens the order, asks the host, and polls
 * iapPending until the answer is in; a money pack is settled within the call.
 */
#include "scenes/shop/purchases.h"

#include "bridge/requests.h"
#include "model/rules/orders.h"
#include "model/rules/packs.h"
#include "scenes/shop/promise_popups.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"

std::unique_ptr<IAPCallLayer> IAPCallLayer::createIAP(int product) {
  return std::make_unique<IAPCallLayer>(product);
}

IAPCallLayer::IAPCallLayer(int product) : Popup(128), product_(product) {
  tag(TAG_IAP_WAIT);
  ignoreBackKey();
}

// Not in the constructor: a host may answer inside the call, and the result is shown on the parent.
void IAPCallLayer::onAttached() {
  // If the order is not opened, nothing is requested, but the check below still runs and closes
  // the layer once nothing is pending.
  if (rules::openOrder(g_Data, product_)) {
    purchaseIABJNI(product_);
  }
  fCheckIAPLoop(add<Sprite>("eff_touch.png").at(ui::windowCentre()));
}

void IAPCallLayer::fCheckIAPLoop(Node& spinner) {
  if (g_Data.iapPending) {
    // Checks again after each one-second turn, so an answer after 2.3 seconds is noticed at 3.
    spinner.run(sequence(rotateBy(1, 360), call([this](Node& turned) { fCheckIAPLoop(turned); })));
    return;
  }
  // Comes before remove, while parent() still gives the opener.
  showReceipt(*parent());
  remove();
}

void IAPCallLayer::showReceipt(Node& opener) {
  const rules::Receipt receipt = rules::lastReceipt(g_Data);
  if (receipt.isPromise) {
    opener.removeChild(TAG_KATE_BUY_POPUP);
    opener.add<popupKateConfirm>();
  } else if (receipt.packCubes > 0) {
    ui::fMessageToast(opener, tr(Format::PurchaseCompleted, receipt.packCubes));
  }
}

namespace shop {

std::string priceText(int product, Text whileUnknown) {
  const auto price = rules::storePrice(g_Data, product);
  return price ? std::string(*price) : tr(whileUnknown);
}

void buyProduct(Node& opener, Button& button, int product) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  opener.add<IAPCallLayer>(product);
}

// True means that the money was bought. On a shortfall the top-up is offered on the opener
// instead, without the click.
bool buyMoney(Node& opener, Button& button, int pack) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::buyMoneyPack(g_Data, pack)) {
    offerTopUp(opener, *shortfall);
    return false;
  }
  ui::play(Sound::Click);
  ui::fMessageToast(opener, tr(Format::PurchaseCompleted, g_Data.moneyPackTbl[pack].money));
  return true;
}

}  // namespace shop
