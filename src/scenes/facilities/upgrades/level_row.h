#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/button.h"
#include "ui/scroll_list.h"

// The pieces of a list row that shows one level of the vehicle, a robot part or the squad.
namespace facilities {

// How far below the window's top the lists under the short panel of the command and enhance centres begin.
inline constexpr float kShortListDepth = 202;

// Where a row's button, or the plate that stands in for it, has its lower left corner.
inline constexpr engine::Vec2 kRowButtonCorner{265, 6};

engine::Sprite& addLevelRow(ui::ScrollList& list, float top, const std::string& icon);

// A line of text that begins at the given point and ends before the button.
engine::Label& addRowLine(engine::Node& row, std::string_view text, float fontSize, engine::Vec2 corner);

// The plate of a row that has nothing to sell.
engine::Sprite& addStatusPlate(engine::Node& row, std::string_view status, float fontSize);

// A button with a coin and a price in its lower half, and room for a caption above them.
ui::Button& addPriceButton(engine::Node& row, std::int64_t price, float fontSize, bool isAffordable);

}  // namespace facilities
