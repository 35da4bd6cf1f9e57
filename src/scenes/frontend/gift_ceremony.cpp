/*
 * Plays the gift in two steps: the box's action sequence drops and bounces it, then calls
 * showReward to put the icon, name and amount in its place.
 */
#include "scenes/frontend/gift_ceremony.h"

#include "ui/kit.h"

namespace frontend {

GiftCeremony::GiftCeremony(int rewardKind, int amount) {
  const auto bounce = [](float jumpHeight) { return jumpBy(0.2F, {}, jumpHeight); };
  // Starts 100 above the window's top edge. The drop, three bounces and pause take 1.3 seconds;
  // the box removes itself last, after the reward is up.
  add<Sprite>("giftbox.png")
      .at(g_Game_Center_X, g_Game_Height + 100)
      .run(sequence(moveTo(0.2F, ui::windowCentre()), bounce(50), bounce(30), bounce(10), delay(0.5F),
                    call([this, rewardKind, amount] { showReward(rewardKind, amount); }), removeSelf()));
}

void GiftCeremony::showReward(int rewardKind, int amount) {
  const auto addLine = [this](std::string_view words, float fontSize, float aboveCentre) {
    add<Label>(words, fontSize).color(Colors::Yellow).at(g_Game_Center_X, g_Game_Center_Y + aboveCentre);
  };
  const ui::RewardLook look = ui::lookOfReward(rewardKind);
  reveal();
  add<Sprite>(look.icon).scale(2).at(ui::windowCentre());
  addLine(tr(Text::GiftObtained), 24, 228);
  addLine(tr(look.name), 18, -94);
  addLine(std::to_string(amount), 48, -140);
}

}  // namespace frontend
