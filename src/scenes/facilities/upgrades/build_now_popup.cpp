/*
 * Lists the materials of the next level with what is missing of each, and sells that level for
 * cubes instead. The amounts and the price are read from g_Data as the popup is built, so they do
 * not follow later changes. A purchase leads to the caller's callback, a refusal to the top-up
 * offer, and the close button only folds the popup away.
 */
#include "scenes/facilities/upgrades/build_now_popup.h"

#include "scenes/shop/top_up.h"
#include "ui/kit.h"

namespace facilities {

BuildNowPopup::BuildNowPopup(rules::Equipment equipment, std::function<void()> onBuilt)
    : equipment_(equipment), onBuilt_(std::move(onBuilt)) {
  const float centre = g_Game_Center_X;
  unfold().tag(TAG_BUILD_NOW_POPUP);
  add<Sprite>("popup_normal.png").at(centre, 469);
  add<Sprite>("bg_recommend_shop_sample.png").anchor(Anchor::BottomCentre).at(centre, 349);
  add<Label>(tr(Text::NotEnoughSamples), 18).shrinkToFit(330).anchor(Anchor::Left).at(centre - 188, 569);
  addAdvice();
  addMissingMaterials();
  addOffer();
  addCloseButton({centre + 150, 546}, [this] { Callback_BNPopupClose(); });
}

void BuildNowPopup::addAdvice() {
  auto& heading = add<Label>(tr(Text::HowToGetMaterial), 18).color(Colors::Green);
  heading.anchor(Anchor::BottomCentre).at(g_Game_Center_X, 237);
  auto& advice = add<Label>(tr(Text::HowToGetMaterialHint), 18).shrinkToFit(g_Game_Width - 24);
  advice.color(Colors::Green).anchor(Anchor::TopCentre).at(g_Game_Center_X, 230);
}

void BuildNowPopup::addMissingMaterials() {
  const float centre = g_Game_Center_X;
  add<Label>(tr(Text::MaterialsNeeded), 18).shrinkToFit(176).at(centre - 99, 501);
  float lineY = 445;
  // Goes through all the materials of the level, not just the short ones: a material with nothing
  // missing keeps its line and shows its amount in white. The lines step down by 34, from 445 to
  // 411 and 377.
  for (const t_material& material : rules::nextLevel(g_Data, equipment_).materials) {
    const std::int64_t missing = rules::missingSamples(g_Data, material);
    ui::addSampleIcon(*this, material.smpIdx).scale(0.65F).at(centre - 170, lineY);
    auto& amount = add<Label>(withCommas(missing), 18).anchor(Anchor::Right).at(centre - 16, lineY);
    amount.color(missing > 0 ? Colors::Red : Colors::White);
    lineY -= 34;
  }
}

void BuildNowPopup::addOffer() {
  const float column = g_Game_Center_X + 100;
  add<Label>(tr(Text::BuildNowHint), 18).shrinkToFit(176).color(Colors::Cyan).at(column, 507);
  add<Sprite>("icon_cube.png").at(column, 459);
  add<Label>(withCommas(rules::buildNowPrice(g_Data, equipment_)), 18).at(column, 432);
  auto& button = add<Button>("btn_popup_shop.png").at(column, 387).caption(tr(Text::BuildNow), 18);
  button.onTap(this, &BuildNowPopup::Callback_actualBuildNow);
}

void BuildNowPopup::Callback_actualBuildNow(Button& button) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::buildNow(g_Data, equipment_)) {
    // The offer hangs on the popup's parent and the popup stays where it is, so after topping up
    // the player can press the button again.
    shop::offerTopUp(*parent(), *shortfall);
    return;
  }
  ui::play(Sound::Click);
  remove();
  onBuilt_();
}

void BuildNowPopup::Callback_BNPopupClose() {
  ui::play(Sound::Back);
  // Leaves onBuilt_ uncalled, since no level was raised.
  foldAway();
}

}  // namespace facilities
