/*
 * Builds the shop's boosters tab from g_Data and handles its taps. Each build clears the layer and
 * lays out the header, the starter banner while that is offered, and one row per booster, which
 * joins the fixed look from lookOf with the state from rules::boosterState. A tap on a row's
 * button tries to buy a level. Unless the purchase falls short, the whole tab is then built again,
 * so no label is updated in place, and a raised level also opens the ceremony.
 */
#include "scenes/shop/booster_ceremony.h"
#include "scenes/shop/booster_looks.h"
#include "scenes/shop/purchases.h"
#include "scenes/shop/scene_shop.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/list_header.h"

using rules::Booster;

namespace {

constexpr float kBoosterPitch = 115;
constexpr Vec2 kButtonCorner{265, 37};

// The value is made first because the caption gets the width that it leaves. The two run from 80
// to 253, which is 173 wide, and the limit of 167 keeps a gap of 6: beside a value 40 wide the
// caption may take 127, ending at 207 where the value starts at 213.
void fInitBTab_addPowerLabel(Node& row, Booster booster) {
  const shop::BoosterLook& look = shop::lookOf(booster);
  auto& value = row.add<Label>(shop::valueText(booster, look.listFormat), 16).color(Colors::Yellow);
  value.anchor(Anchor::BottomRight).at(253, 42);
  auto& caption = row.add<Label>(tr(look.valueName) + look.colon, 16).shrinkToFit(167 - value.width());
  caption.color(Colors::Olive).anchor(Anchor::BottomLeft).at(80, 42);
}

void addDetectorStatus(Node& row, bool isInstalled) {
  auto& status = row.add<Label>(tr(isInstalled ? Text::Operating : Text::NotInstalled), 18).shrinkToFit(176);
  status.color(isInstalled ? Colors::Yellow : Colors::Olive).anchor(Anchor::BottomCentre).at(170, 42);
}

Button& fInitBTab_makeButton(Node& row, int price, Text action, std::string_view hint) {
  auto& button = row.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(kButtonCorner);
  ui::addSampleIcon(button, kQuantumCube).scale(0.7F).anchor(Anchor::BottomLeft).at(12, 7);
  button.add<Label>(withCommas(price), 20).anchor(Anchor::BottomRight).at(153, 6);
  if (hint.empty()) {
    button.addCaption(tr(action), 16, {82, 34}).anchor(Anchor::BottomCentre);
  } else {
    // The gain is placed first and the action shrinks to what is left between 12 and 153, less a
    // gap of 4. With a gain 50 wide the action gets 87 and ends at 99, and the gain starts at 103.
    const auto& gain =
        button.add<Label>(hint, 16).color(Colors::Yellow).anchor(Anchor::BottomRight).at(153, 34);
    button.add<Label>(tr(action), 16).shrinkToFit(137 - gain.width()).anchor(Anchor::BottomLeft).at(12, 34);
  }
  return button;
}

void fInitBTab_addMAXLvLabel(Node& row, Text words) {
  ui::addPicture(row, "btn_normal_select.png", kButtonCorner);
  row.add<Label>(tr(words), 20).shrinkToFit(148).color(Colors::Orange).at(344, 68);
}

// The carrier is added to at any level, while the others, detectors included, are installed at
// level 0 and upgraded from level 1 on.
Text actionFor(Booster booster, int level) {
  if (booster == Booster::Carrier) {
    return Text::Add;
  }
  return level == 0 ? Text::Install : Text::Upgrade;
}

}  // namespace

void Scene_Shop::fInitBoostersTab() {
  layerBoosters.removeChildren();
  // The poster is taller than the row that it stands on, which therefore hangs lower.
  ui::addListHeader(layerBoosters, fromTop(237), "tuto_booster.png",
                    {{Text::BoosterSlogan, 16, Anchor::TopRight, {422, 103}},
                     {Text::BoosterHeadline, 32, Anchor::TopRight, {422, 78}, Colors::Cyan, 290},
                     {Text::ShopSlogan, 16, Anchor::BottomRight, {422, 8}}});
  float top = shop::listTop() - kBoosterPitch;
  if (rules::isStarterPackOffered(g_Data)) {
    Button& banner = shop::addBanner(layerBoosters, top, "banner_starter.png");
    banner.onTap(this, &Scene_Shop::Callback_PurchaseStarterpack);
    banner.caption(shop::priceText(PRODUCT_STARTER), 18, {banner.width() - 56, banner.height() / 2 - 4});
    // The banner takes the first slot, so the booster rows start one pitch, 115, lower.
    top -= kBoosterPitch;
  }
  for (int index = 0; index < rules::kBoosterCount; ++index) {
    addBoosterRow(top - kBoosterPitch * static_cast<float>(index), static_cast<Booster>(index));
  }
}

void Scene_Shop::addBoosterRow(float top, Booster booster) {
  const shop::BoosterLook& look = shop::lookOf(booster);
  const rules::BoosterState state = rules::boosterState(g_Data, booster);
  const bool isDetector = rules::isDetector(booster);

  Sprite& row = layerBoosters.addRow(top, "list_booster.png");
  ui::addPicture(row, look.icon, {6, 36});
  row.add<Label>(tr(look.name), 18).shrinkToFit(180).anchor(Anchor::BottomLeft).at(80, 72);
  row.add<Label>(tr(look.description), 16)
      .shrinkToFit(412)
      .color(Colors::Olive)
      .anchor(Anchor::BottomLeft)
      .at(10, 8);
  if (isDetector) {
    addDetectorStatus(row, state.level > 0);
  } else {
    fInitBTab_addPowerLabel(row, booster);
  }

  // Without a next price there is nothing more to buy, and the completed label takes the button's
  // corner.
  if (state.nextPrice) {
    // The booster is captured by value because the handler runs after this call has returned.
    fInitBTab_makeButton(row, *state.nextPrice, actionFor(booster, state.level), look.gainPerLevel)
        .onTap([this, booster](Button& button) { Callback_BoosterUp(button, booster); });
  } else {
    fInitBTab_addMAXLvLabel(row, isDetector ? Text::InstallCompleted : Text::UpgradeCompleted);
  }
}

void Scene_Shop::Callback_PurchaseStarterpack(Button& button) {
  shop::buyProduct(*this, button, PRODUCT_STARTER);
}

void Scene_Shop::Callback_BoosterUp(Button& button, Booster booster) {
  ui::lockForASecond(button);
  const rules::BoosterPurchase purchase = rules::buyBoosterLevel(g_Data, booster);
  // Nothing was bought, so the rows still hold true and the tab is left as it is under the top-up
  // offer.
  if (purchase.shortfall) {
    shop::offerTopUp(*this, *purchase.shortfall);
    return;
  }
  // Also when nothing was raised: then a package has installed the booster, and the row is out of date.
  fInitBoostersTab();
  if (purchase.raised) {
    // The toast waits for the ceremony to close, so that the two are not shown at once.
    add<shop::BoosterCeremony>(booster).onClosed(
        [this] { ui::fMessageToast(*this, Text::BoosterUpgradeCompleted); });
  }
}
