/*
 * Builds the rows of the sell list and the exchange list. addSampleRow() lays down what both have
 * in common, and SellRow or addTradeOffer() then goes into that row as a child, placed in the
 * row's own coordinates. The caller connects the taps. A SellRow shows no count or value until
 * refresh() is called.
 */
#include "scenes/facilities/vehicle_bay/sample_rows.h"

#include <fmt/format.h>

#include "model/rules/cargo.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "ui/kit.h"

namespace facilities {
namespace {

constexpr float kLeftButtonX = 255;
constexpr float kRightButtonX = 343;

Button& addSquareButton(Node& row, float x) {
  return row.add<Button>("btn(84x64).png").anchor(Anchor::BottomLeft).at(x, 5);
}

Label& addLine(Node& row, std::string_view text, Vec2 corner) {
  // The text has to end 3 short of the left button: a line that starts at 78 gets 255 - 3 - 78 =
  // 174, one that starts at 102 gets 150.
  const float room = kLeftButtonX - 3 - corner.x;
  return row.add<Label>(text, 18).shrinkToFit(room).anchor(Anchor::BottomLeft).at(corner);
}

}  // namespace

Sprite& addSampleRow(ui::ScrollList& list, int kind, float nameY) {
  // Kind 0 already lies one pitch below the header, hence the + 1.
  Sprite& row = list.addRow(fromTop(kListDepth) - ui::kRowPitch * static_cast<float>(kind + 1));
  row.add<Sprite>("slot_sample.png").at(37, 37);
  ui::addSampleIcon(row, kind).scale(1.3F).at(37, 37);
  addLine(row, tr(g_Data.smpTbl[kind].nameTextId), {78, nameY}).color(Colors::Olive);
  return row;
}

SellRow::SellRow(int kind)
    : kind_(kind),
      count_(addLine(*this, "", {78, 25})),
      value_(addLine(*this, "", {102, 4})),
      sellAll_(addSquareButton(*this, kLeftButtonX).caption(tr(Text::SellAll), 18)),
      sellTenth_(addSquareButton(*this, kRightButtonX).caption(tr(Text::SellTenPercent), 18)),
      glows_(add<Node>()) {
  add<Sprite>("icon_money.png").at(88, 15);
  for (const float buttonX : {kLeftButtonX, kRightButtonX}) {
    // The glow keeps 5 inside each edge of the 84x64 button, whose corner is at (buttonX, 5): it
    // starts at (buttonX + 5, 10) and measures 74x54.
    ui::addGlow(glows_, {buttonX + 5, 10, 74, 54});
  }
}

// Red and glow follow the vehicle as a whole, so all rows change together, even one whose own
// count is zero.
void SellRow::refresh() {
  const std::int64_t count = g_Data.smpTbl[kind_].smpCnt;
  count_.text(withCommas(count)).color(g_Data.isCarFull ? Colors::Red : Colors::White);
  value_.text(withCommas(rules::saleValue(g_Data, kind_, count)));
  glows_.visible(g_Data.isCarFull);
}

Button& addTradeOffer(Node& row, int kind) {
  const t_smp_xchg& exchange = g_Data.smpXchgTbl[kind];
  addLine(row, fmt::format("+{}", exchange.gained), {78, 17});
  Button& button = addSquareButton(row, kRightButtonX).caption(tr(Text::Trade), 16, {45, 19});
  auto& cube = ui::addSampleIcon(button, kQuantumCube).anchor(Anchor::TopLeft).scale(0.6F).at(16, 51);
  auto& cost = button.add<Label>(std::to_string(exchange.cubeCost), 18).anchor(Anchor::Right).at(61, 41);
  // Three digits would run into the cube, so the two move apart.
  const float overlap = std::max(cost.width() - 25, 0.0F);
  // A price 31 wide overlaps by 6 and moves each of the two by 3; up to a width of 25 nothing
  // moves.
  cube.x(cube.x() - overlap / 2);
  cost.x(cost.x() + overlap / 2);
  return button;
}

}  // namespace facilities
