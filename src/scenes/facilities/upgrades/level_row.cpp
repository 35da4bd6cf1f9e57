/*
 * Puts together the rows of a list from an icon, lines of text and, at one shared corner, either a
 * status plate or a price button. Each helper returns the piece it added, so that the caller can
 * colour it or give it a handler.
 */
#include "scenes/facilities/upgrades/level_row.h"

#include "ui/kit.h"

namespace facilities {

Sprite& addLevelRow(ui::ScrollList& list, float top, const std::string& icon) {
  Sprite& row = list.addRow(top);
  row.add<Sprite>(icon).at(37, 37);
  return row;
}

Label& addRowLine(Node& row, std::string_view text, float fontSize, Vec2 corner) {
  // The width left before the button, less a gap of 3: a line that begins at 83 has 265 - 3 - 83 =
  // 179, and longer text shrinks to fit.
  const float room = kRowButtonCorner.x - 3 - corner.x;
  return row.add<Label>(text, fontSize).shrinkToFit(room).anchor(Anchor::BottomLeft).at(corner);
}

Sprite& addStatusPlate(Node& row, std::string_view status, float fontSize) {
  Sprite& plate = ui::addPicture(row, "btn_normal_select.png", kRowButtonCorner);
  plate.add<Label>(status, fontSize).shrinkToFit(140).color(Colors::Orange).at(79, 31);
  return plate;
}

Button& addPriceButton(Node& row, std::int64_t price, float fontSize, bool isAffordable) {
  auto& button = row.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(kRowButtonCorner);
  button.glowsIf(isAffordable).add<Sprite>("icon_money.png").at(20, 18);
  button.add<Label>(withCommas(price), fontSize).shrinkToFit(120).anchor(Anchor::BottomRight).at(153, 6);
  return button;
}

}  // namespace facilities
