// The patrol under way: its scout, the time left and the price of finishing it at once.

#include <fmt/format.h>

#include "scenes/facilities/patrol/scene_patrol.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace {

constexpr int TAG_PATROLLING_POPUP = 5300;
// A base to which the area is added. The rows' buttons in sky_ use the same numbers, but this one
// hangs in the popup.
constexpr int TAG_FINISH_NOW = 5000;

std::string writeEstimate(std::int64_t seconds) {
  return fmt::format("{}\n{}", tr(Text::EstimatedTime), writeTimeLeft(seconds));
}

// The grade shows in the line's colour and, above the premium and rare ones, in a word.
void addScoutLine(Node& popup, int area) {
  const t_specialist& scout = g_Data.spelTbl[g_Data.patTbl[area].scout];
  const std::string line = tr(Format::AreaScout, scout.spelLv, area + 1);
  // The plain line stands for every grade but the two below, which replace it with two lines, the
  // grade's word first.
  auto& label = popup.add<Label>(line, 18).at(g_Game_Center_X, 380);
  if (scout.grade == SPEL_GRADE_HIGH) {
    label.text(fmt::format("{}\n{}", tr(Text::Premium), line)).color(Colors::Orange);
  } else if (scout.grade == SPEL_GRADE_RARE) {
    label.text(fmt::format("{}\n{}", tr(Text::Rare), line)).color(Colors::Magenta);
  }
  // An effect of 2.5 a level at level 4 gives 10. The format rounds to a whole number and pads it
  // to three places.
  const float skill = scout.effectPerLevel * static_cast<float>(scout.spelLv);
  popup.add<Label>(fmt::format("{}:{:3.0f}", tr(Text::SearchingSkill), skill), 18)
      .color(Colors::Green)
      .at(g_Game_Center_X, 304);
}

void addFlyingScout(Node& popup, int area) {
  auto& scout = popup.add<Sprite>(scoutPicture(area, 1)).scale(2).at(g_Game_Center_X, 500);
  ui::addPicture(scout, scoutPicture(area, 3)).z(-1).run(forever(blink(0.1F, 2)));
  // Up 50 and down 50, so the scout does not drift however long the popup stays open.
  scout.run(forever(sequence(easeInOut(moveBy(1, {0, 50}), 2), easeInOut(moveBy(1, {0, -50}), 2))));
}

}  // namespace

// The price is quoted once, when the popup opens, and the time shown stands still meanwhile.
void Scene_Patrol::popup_Patrolling(int area) {
  // Must be set before addFinishNowButton, which prints it. Callback_FinishNow hands the same
  // value to the rules, so the price charged is the one on the button even if the patrol has grown
  // shorter since.
  finishNowPrice_ = rules::finishNowPrice(g_Data, area);
  auto& popup = add<ui::Popup>(engine::kOpaque).tag(TAG_PATROLLING_POPUP);
  popup.onTap([&popup] { popup.remove(); });
  const t_patrol_area& row = g_Data.patTbl[area];
  popup.add<Label>(tr(row.nameTextId), 24).shrinkToFit(g_Game_Width - 20).at(g_Game_Center_X, 708);
  popup.add<Label>(tr(row.descTextId), 18)
      .shrinkToFit(g_Game_Width - 20)
      .color(Colors::LightGrey)
      .at(g_Game_Center_X, 668);
  addFlyingScout(popup, area);
  addScoutLine(popup, area);
  popup.add<Label>(writeEstimate(rules::patrolSecondsLeft(g_Data, area)), 18).at(g_Game_Center_X, 248);
  ui::addTapToContinue(popup, {g_Game_Center_X, 88});
  addFinishNowButton(popup, area);
}

void Scene_Patrol::addFinishNowButton(Node& popup, int area) {
  auto& button = popup.add<Button>("btn_popup_shop.png").at(g_Game_Center_X, 164).tag(TAG_FINISH_NOW + area);
  button.onTap([this, area](Button& pressed) { Callback_FinishNow(pressed, area); });
  // Half the button's width, so an x at its middle, from which the icon and the price are set off:
  // on a button 200 wide the icon stands at 72 and the price begins at 90.
  const float left = button.width() / 2;
  const float middle = button.height() / 2;
  ui::addSampleIcon(button, kQuantumCube).scale(0.7F).at(left - 28, middle + 10);
  button.add<Label>(fmt::format("{}", finishNowPrice_), 18).anchor(Anchor::Left).at(left - 10, middle + 10);
  button.addCaption(tr(Text::FinishNow), 18, {left, middle - 12});
}

void Scene_Patrol::Callback_FinishNow(Button& button, int area) {
  // A shortfall means that the patrol goes on. The popup stays open beneath the offer, with its
  // button still live, so the player can try again at the same price.
  if (const auto shortfall = rules::finishPatrolNow(g_Data, area, finishNowPrice_)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  // The patrol is finished from here on, so the button must not fire a second time.
  button.enabled(false);
  ui::play(Sound::Click);
  // The row turns to its finished look at once. Nothing is collected here: that takes a tap on the
  // row, which leads to Callback_Patrol.
  refreshAreas();
  // Stays last, because the popup holds the button whose handler is running, and the button must
  // not be touched once the popup is removed.
  removeChild(TAG_PATROLLING_POPUP);
}
