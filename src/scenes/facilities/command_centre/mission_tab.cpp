/*
 * Fills the mission list and handles the taps on its rows. fInitAchievTab lays out the header, the
 * day's hyper boss if it is listed, and then the listed missions, each with either a claim button
 * or a finished plate. Rows keep no state: after a claim the whole layer is emptied and built
 * again from g_Data. The builder doesn't clear the layer itself, so whoever calls it again must do
 * that first.
 */
#include <fmt/format.h>

#include "model/rules/missions.h"
#include "scenes/facilities/command_centre/claim_button.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "scenes/facilities/rewards/fly_ins.h"
#include "scenes/facilities/upgrades/level_row.h"
#include "ui/kit.h"
#include "ui/list_header.h"
#include "ui/popup.h"

namespace {

// How many coins or cubes the fly-in is asked for; the amount written on the row comes from the
// mission's rewardAmount.
constexpr int kCoinsForAMission = 5;
constexpr int kCubesForAMission = 3;

// Text shrinks to end 3 short of the button column: a line starting at 11 gets the button's x less
// 14.
Label& addRowText(Node& row, std::string_view text, Vec2 anchor, Vec2 place) {
  auto& label =
      row.add<Label>(text, 18).align(Align::Left).shrinkToFit(facilities::kRowButtonCorner.x - 3 - place.x);
  return label.anchor(anchor).at(place);
}

// The lines of a row that say what is to be done and how far it has come.
void addMissionTexts(Sprite& row, const t_achievement& mission) {
  addRowText(row, tr(mission.categoryTextId), Anchor::BottomLeft, {11, 47}).color(Colors::Olive);
  addRowText(row, tr(mission.descTextId), Anchor::TopLeft, {11, 48});
  // A mission with a single step gets no counter, as "0/1" would tell the player nothing.
  if (mission.target > 1) {
    addRowText(row, fmt::format("{}/{}", mission.achicnt, mission.target), Anchor::BottomLeft, {11, 4});
  }
}

}  // namespace

void Scene_CommCenter::fInitAchievTab() {
  ui::addListHeader(missionLayer, slotTop(0), "tuto_mission.png",
                    {{Text::MissionHeadline, 30, Anchor::BottomLeft, {12, 32}, Colors::Yellow, 270},
                     {Text::MissionSlogan, 18, Anchor::TopLeft, {12, 28}, Colors::White, 270}});
  // Slot 0 is the header. The day's mission, when listed, takes slot 1 and pushes the others down
  // by one.
  int slot = 1;
  if (rules::isDailyMissionListed(g_Data)) {
    addDailyMissionRow();
    ++slot;
  }
  int listed = 0;
  for (const t_achievement& mission : g_Data.achiTbl) {
    if (rules::isMissionListed(g_Data, mission)) {
      // The place follows from the mission's idx and not from the number of rows so far: idx 3
      // goes to slot 5 below the day's mission and to slot 4 without it. The rows close up without
      // gaps as long as the listed missions have consecutive idx values from 0.
      addMissionRow(mission, slot + mission.idx);
      ++listed;
    }
  }
  // The list is as long as its missions, whether or not the day's mission is shown.
  missionLayer.setMaxY(across(ui::kRowPitch * static_cast<float>(listed + 1) + 160) - 568);
}

void Scene_CommCenter::addMissionRow(const t_achievement& mission, int slot) {
  Sprite& row = missionLayer.addRow(slotTop(slot));
  addMissionTexts(row, mission);
  if (mission.achistat == ACHI_CLAIMED) {
    addClaimedPlate(row, mission, facilities::kRowButtonCorner);
    return;
  }
  auto& claim = facilities::addClaimButton(
      row, {facilities::claimIcon(mission.rewardKind), withCommas(mission.rewardAmount)});
  // In the capture, row is the mission's index in achiTbl, not the sprite of the same name
  // outside. The button can be tapped without the glow too; claimMission then refuses.
  claim.glowsIf(mission.achistat == ACHI_CLAIMABLE).onTap([this, row = mission.idx](Button& button) {
    Callback_MissionClear(button, row);
  });
}

void Scene_CommCenter::addClaimedPlate(Sprite& row, const t_achievement& mission, Vec2 corner) {
  ui::addPicture(row, "btn_normal_select.png", corner);
  // Story missions are told apart by their category text alone, and they alone get the replay
  // button.
  const bool isStory = mission.categoryTextId == Text::CategoryStory;
  if (isStory) {
    row.add<Button>("btn_info.png")
        .anchor(Anchor::BottomLeft)
        .at(370, 14)
        .onTap([this, story = mission.idx](Button& button) { Callback_ReplayStory(button, story); });
  }
  // Beside the replay button the word moves left, and stays on the plate.
  row.add<Label>(tr(Text::Finished), 20)
      .shrinkToFit(isStory ? 92 : 140)
      .color(Colors::Orange)
      .at(isStory ? 318 : 344, 37);
}

void Scene_CommCenter::Callback_MissionClear(Button& button, int mission) {
  if (!rules::claimMission(g_Data, mission)) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughRequirements);
    return;
  }
  // Must be read before the list is cleared, since the button goes with its row. The fly-in itself
  // hangs on the scene and outlives the rebuilding.
  const Vec2 origin = button.toWindow({84, 32});
  if (g_Data.achiTbl[mission].rewardKind == REWARD_QCUBE) {
    ui::play(Sound::Click);
    facilities::fCerem_Cube(*this, origin, kCubesForAMission);
  } else {
    ui::play(Sound::Money);
    facilities::fCerem_Coin(*this, origin, kCoinsForAMission);
  }
  // The layer stays where it is, and so does the view of the list.
  missionLayer.removeChildren();
  fInitAchievTab();
}

void Scene_CommCenter::Callback_ReplayStory(Button& button, int mission) {
  // Keeps a double tap from stacking two overlays.
  ui::lockForASecond(button);
  const t_achievement& story = g_Data.achiTbl[mission];
  auto& overlay = add<ui::Popup>(0).tag(TAG_MODAL_OVERLAY);
  overlay.run(fadeTo(0.1F, 220)).onTapOrBackKey([&overlay] { overlay.remove(); });
  // A story without a portrait falls back on the mission's icon, doubled in size and set 50 lower.
  if (!story.portrait.empty()) {
    overlay.add<Sprite>(std::string(story.portrait)).at(g_Game_Center_X, 500);
  } else {
    overlay.add<Sprite>(std::string(story.icon)).scale(2).at(g_Game_Center_X, 450);
  }
  // Leaves a margin of 12 on either side of the centred text.
  const float room = g_Game_Width - 24;
  overlay.add<Label>(tr(story.storyTextId), 18)
      .shrinkToFit(room)
      .color(Colors::Green)
      .at(g_Game_Center_X, 350);
  // Hung from its top edge, so a text of several lines grows downwards, away from the line above
  // it.
  overlay.add<Label>(tr(story.storyLineTextId), 18)
      .shrinkToFit(room)
      .anchor(Anchor::TopCentre)
      .at(g_Game_Center_X, 300);
}
