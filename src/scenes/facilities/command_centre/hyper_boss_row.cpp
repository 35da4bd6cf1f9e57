/*
 * Builds the row of the day's hyper boss in the mission list and pays out its reward. The row
 * takes slot 1, right under the header, and its countdown label is kept in timeLeft_ so that the
 * screen can go on updating it. A successful claim clears the mission list, has fInitAchievTab
 * build it again, and then plays a ceremony in two steps: a box drops in, and its last action
 * calls Cerem_HR2 to show the reward.
 */
#include <algorithm>

#include <fmt/format.h>

#include "scenes/facilities/command_centre/claim_button.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "scenes/facilities/upgrades/upgrade_ceremony.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace {

constexpr int TAG_HYPER_REWARD_CEREMONY = 911;

// A kind without a case of its own gets the bomb picture.
const char* giftIconOf(RewardKind kind) {
  switch (kind) {
    case REWARD_QCUBE: return "icon_reword_cube.png";
    case REWARD_SILVER_TICKET: return "icon_reword_silver.png";
    case REWARD_GOLD_TICKET: return "icon_reword_gold.png";
    default: return "icon_reword_bomb.png";
  }
}

Label& addLine(Node& row, std::string_view text, Vec2 anchor, Vec2 place) {
  return row.add<Label>(text, 18).align(Align::Left).shrinkToFit(150).anchor(anchor).at(place);
}

}  // namespace

// Week day 3 gives "bar_hboss_03.png"; the zero is part of the name, not padding, so the day must
// be a single digit.
std::string hyperBossBar(int weekDay) {
  return fmt::format("bar_hboss_0{}.png", weekDay);
}

void Scene_CommCenter::addDailyMissionRow() {
  const int weekDay = g_Data.HBgameWDay;
  const t_superzombie& boss = rules::todaysHyperBoss(g_Data);
  Sprite& row = missionLayer.addRow(slotTop(1), "list_hzombie(432x74).png");
  ui::addPicture(row, hyperBossBar(weekDay));
  // Adding the week day to Text::Sunday relies on the seven day names following one another in the
  // text table.
  addLine(row, tr(Format::WeekdayMission, tr(Text::Sunday + weekDay)), Anchor::BottomLeft, {11, 47})
      .run(ui::alternating(0.1F, Colors::Green, Colors::Yellow));
  addLine(row, fmt::format("[{}]", tr(boss.nameTextId)), Anchor::TopLeft, {11, 48});
  auto& catches = addLine(row, fmt::format("{}/{}", g_Data.HBkillcount, rules::kHyperBossKillsPerDay),
                          Anchor::BottomLeft, {11, 4});
  // Two-digit counts would touch the countdown.
  const float countdownX = std::max(61.0F, catches.x() + catches.width() + 6);
  // The count starts at 11, so one 40 wide gives 57 and the countdown keeps to 61, while one 60
  // wide pushes it to 77. The text here is a placeholder that showTimeLeft overwrites at once.
  timeLeft_ = addLine(row, "(00:00)", Anchor::BottomLeft, {countdownX, 4}).z(9);
  showTimeLeft();

  // The upper bound is shown as it stands, though no draw reaches it.
  const std::string bounds = fmt::format("{}~{}", boss.rewardMin, boss.rewardMax);
  // The caption size repeats its default just to reach the icon corner, which sits at 9 here
  // instead of 2.
  auto& claim = facilities::addClaimButton(row, {giftIconOf(boss.rewardKind), bounds, 20, {425, 9}});
  // The glow is a hint and no lock: the button takes taps either way, and the callback decides.
  claim.glowsIf(rules::isDailyMissionDone(g_Data)).onTap(this, &Scene_CommCenter::Callback_DailyMissionClear);
}

void Scene_CommCenter::Callback_DailyMissionClear() {
  const rules::DailyClaim claim = rules::claimDailyMission(g_Data);
  // Taken is a refusal too, so it has to be tested before the general case, or a repeated tap
  // would bring up the toast about requirements.
  if (claim.refusal == rules::DailyRefusal::Taken) {
    return;
  }
  if (claim.refusal) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughRequirements);
    return;
  }
  // Without the day's row, the missions move up a place.
  missionLayer.removeChildren();
  fInitAchievTab();
  Ceremony_HyperReward(claim.reward);
}

// A gift box drops in, bounces and opens on the reward.
void Scene_CommCenter::Ceremony_HyperReward(rules::DailyReward reward) {
  auto& ceremony = add<ui::Ceremony>().tag(TAG_HYPER_REWARD_CEREMONY);
  // The reward is saved already, so the back key leaves as it would without the ceremony.
  ceremony.onBackKey([this] { onBack(); });
  auto& box = ceremony.add<Sprite>("box_close.png").scale(2).at(g_Game_Center_X, 900);
  // The first jump carries the box from 900 down to 400, and three more bounce it on the spot,
  // each lower than the last. With the pause, the reward comes after 4 x 0.2 + 0.5 = 1.3 seconds,
  // and the box vanishes right behind the call.
  box.run(sequence(jumpBy(0.2F, {0, -500}, 0), jumpBy(0.2F, {}, 50), jumpBy(0.2F, {}, 30),
                   jumpBy(0.2F, {}, 10), delay(0.5F),
                   call([this, &ceremony, reward] { Cerem_HR2(ceremony, reward); }), fadeOut(0)));
}

// Works from the reward handed over by the claim, so it doesn't depend on what g_Data says about
// the day's mission by now.
void Scene_CommCenter::Cerem_HR2(ui::Ceremony& ceremony, rules::DailyReward reward) {
  ceremony.reveal();
  ui::play(Sound::Shine);
  const ui::RewardLook look = ui::lookOfReward(reward.kind);
  ceremony.add<Sprite>(look.icon).scale(2).at(g_Game_Center_X, g_Game_Center_Y);
  facilities::addResultLines(ceremony, Text::GiftObtained, look.name).text(std::to_string(reward.amount));
}
