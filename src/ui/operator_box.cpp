/*
 * Builds the operator's speech box from a background, a portrait and a label. The constructor adds
 * the portrait once, then uses show() and say(), which also serve for later changes.
 */
#include "ui/operator_box.h"

#include <fmt/format.h>

#include "ui/colors.h"

namespace ui {

using namespace engine;

std::string operatorPortrait(OperatorFace face) {
  // The number is padded to two digits, so Alarmed gives operater_01_03.png.
  return fmt::format("operater_01_{:02}.png", static_cast<int>(face));
}

OperatorBox::OperatorBox(OperatorFace face, std::string_view words)
    : Chained("popup_green.png"), portrait_(add<Sprite>().anchor(Anchor::BottomLeft).at(5, 5)) {
  show(face).say(words);
}

OperatorBox& OperatorBox::show(OperatorFace face) {
  portrait_.frame(operatorPortrait(face));
  return *this;
}

OperatorBox& OperatorBox::say(std::string_view words, float fontSize) {
  constexpr Vec2 kCorner{100, 82};
  // The previous label must go first, or both texts would overlap.
  if (words_) {
    words_->remove();
  }
  auto& label = add<Label>(words, fontSize).align(Align::Left).shrinkToFit(width() - kCorner.x - 10);
  words_ = label.color(Colors::Green).anchor(Anchor::TopLeft).at(kCorner);
  return *this;
}

}  // namespace ui
