/*
 * Carries out a tap on a plan or build button: it locks the button, lets the rules try the deed,
 * and then either reports success or opens a way to pay.
 */
#include "scenes/facilities/upgrades/upgrade_actions.h"

#include "scenes/facilities/upgrades/build_now_popup.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"

namespace facilities {

bool tryToBuyPlan(Node& screen, Button& button, rules::Equipment equipment) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::buyPlan(g_Data, equipment)) {
    shop::offerTopUp(screen, *shortfall);
    return false;
  }
  ui::play(Sound::Click);
  ui::fMessageToast(screen, Text::DesignCompleted);
  return true;
}

void tryToBuild(Node& screen, Button& button, rules::Equipment equipment, std::function<void()> onBuilt) {
  ui::lockForASecond(button);
  if (!rules::buildOfMaterials(g_Data, equipment)) {
    ui::play(Sound::No);
    // The callback moves into the popup, which runs it if the level is bought there. It is empty
    // afterwards, so this branch must return before the call below.
    screen.add<BuildNowPopup>(equipment, std::move(onBuilt));
    return;
  }
  ui::play(Sound::Click);
  onBuilt();
}

}  // namespace facilities
