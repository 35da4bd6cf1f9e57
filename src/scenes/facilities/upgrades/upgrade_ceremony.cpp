#include "scenes/facilities/upgrades/upgrade_ceremony.h"

#include "ui/kit.h"

namespace facilities {

UpgradeCeremony::UpgradeCeremony() {
  addFigure("upgrade_stage.png", {g_Game_Center_X, kStageY - 28}).scaleX(across(kStageScale));
}

Sprite& UpgradeCeremony::addFigure(const std::string& picture, Vec2 feet) {
  return add<Sprite>(picture).anchor(Anchor::BottomCentre).scale(kStageScale).at(feet);
}

void UpgradeCeremony::showResult(Text headline, Text quantity, double before, double after) {
  ui::play(Sound::Shine);
  reveal();
  add<Label>(tr(headline), 24).color(Colors::Yellow).at(g_Game_Center_X, 628).z(3);
  add<Label>(tr(quantity), 18).color(Colors::Yellow).at(g_Game_Center_X, 306);
  ui::countUp(add<Label>("", 48).color(Colors::Yellow).at(g_Game_Center_X, 260), before, after);
}

}  // namespace facilities
