/*
 * Lays out the shared popup: the panel is added first, and texts and buttons follow it as children
 * of the dialog, placed in window coordinates.
 */
#include "scenes/frontend/dialog.h"

namespace frontend {

Dialog::Dialog() : panel_(add<Sprite>("popup_normal.png").at(g_Game_Center_X, 469)) {
  onBackKey([this] { dismiss(); });
}

Label& Dialog::addText(std::string_view words, float fontSize, float centreY) {
  // Leaves a margin of 18 on each side of the panel; longer words are shrunk to fit.
  return add<Label>(words, fontSize).shrinkToFit(panel_.width() - 36).at(g_Game_Center_X, centreY);
}

Button& Dialog::addButton(Text caption, Vec2 foot) {
  return add<Button>("btn_popup_shop.png")
      .anchor(Anchor::BottomCentre)
      .at(g_Game_Center_X + foot.x, foot.y)
      .caption(tr(caption), 18);
}

void Dialog::dismiss() {
  ui::play(Sound::Back);
  remove();
}

}  // namespace frontend
