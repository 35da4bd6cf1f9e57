#pragma once

#include <string>
#include <string_view>

#include "model/constants.h"
#include "ui/button.h"

namespace facilities {

// What a row of the command centre offers: its claim button, with the reward's icon and amount over it.
struct RewardOffer {
  std::string icon;
  std::string amount;
  float captionSize = 20;           // of the word "Reward"
  engine::Vec2 iconCorner{425, 2};  // lower right
};

ui::Button& addClaimButton(engine::Node& row, const RewardOffer& offer);

// The icon of a mission's or a rescue's reward: cubes, or else money.
[[nodiscard]] const char* claimIcon(RewardKind kind);

}  // namespace facilities
