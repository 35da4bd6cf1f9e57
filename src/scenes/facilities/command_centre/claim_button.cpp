/*
 * Builds the claim button of a command centre row and picks the icon that goes with its reward.
 */
#include "scenes/facilities/command_centre/claim_button.h"

#include "scenes/facilities/upgrades/level_row.h"
#include "ui/kit.h"

namespace facilities {

Button& addClaimButton(Node& row, const RewardOffer& offer) {
  auto& button = row.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(kRowButtonCorner);
  // The icon, amount and caption hang on the row rather than on the button, so they have to be
  // placed in row coordinates.
  row.add<Sprite>(offer.icon).anchor(Anchor::BottomRight).at(offer.iconCorner);
  row.add<Label>(offer.amount, 20).shrinkToFit(105).anchor(Anchor::BottomLeft).at(275, 11);
  row.add<Label>(tr(Text::Reward), offer.captionSize)
      .shrinkToFit(150)
      .anchor(Anchor::BottomCentre)
      .at(349, 40);
  return button;
}

const char* claimIcon(RewardKind kind) {
  return kind == REWARD_QCUBE ? "icon_cube_plus.png" : "icon_money_plus.png";
}

}  // namespace facilities
