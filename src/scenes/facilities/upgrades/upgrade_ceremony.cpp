/*
 * Holds the parts that build ceremonies share: the stage, the figures on it and the closing
 * number. A derived class places its figures with addFigure, plays its own opening and then calls
 * showResult to end it.
 */
#include "scenes/facilities/upgrades/upgrade_ceremony.h"

#include "ui/kit.h"

namespace facilities {

Label& addResultLines(Node& ceremony, Text headline, Text quantity) {
  const float cx = g_Game_Center_X;
  ceremony.add<Label>(tr(headline), 24).shrinkToFit(g_Game_Width - 24).color(Colors::Yellow).at(cx, 628).z(3);
  ceremony.add<Label>(tr(quantity), 18).color(Colors::Yellow).at(cx, 306);
  return ceremony.add<Label>("", 48).color(Colors::Yellow).at(cx, 260);
}

UpgradeCeremony::UpgradeCeremony() {
  // The stage lies 28 below the line on which the figures stand, at 372. Only its width is fitted
  // to the window, while its height keeps the factor of 2.
  addFigure("upgrade_stage.png", {g_Game_Center_X, kStageY - 28}).scaleX(across(kStageScale));
}

Sprite& UpgradeCeremony::addFigure(const std::string& picture, Vec2 feet) {
  return add<Sprite>(picture).anchor(Anchor::BottomCentre).scale(kStageScale).at(feet);
}

void UpgradeCeremony::showResult(Text headline, Text quantity, double before, double after) {
  ui::play(Sound::Shine);
  reveal();
  ui::countUp(addResultLines(*this, headline, quantity), before, after);
}

}  // namespace facilities
