/*
 * Fills the list of survivors, one row for each kind, and pays the rewards for rescuing them. The
 * kind is the index into both rescueTbl and survTbl, and its row takes slot kind + 1, below the
 * header. Unlike the mission list, this one isn't rebuilt after a claim: the callback finds the
 * goal line and the glow by their tags and changes them in place.
 */
#include <fmt/format.h>

#include "actors/survivor_looks.h"
#include "model/rules/rescue.h"
#include "scenes/facilities/command_centre/claim_button.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "scenes/facilities/rewards/fly_ins.h"
#include "ui/kit.h"
#include "ui/list_header.h"

namespace {

constexpr int TAG_RESCUE_GOAL = 501;  // + the survivor kind
constexpr int TAG_RESCUE_GLOW = 601;
constexpr int kCoinsForARescue = 5;
// The lines start at 75, so they end at 262 at the latest.
constexpr float kRoomBeforeButton = 187;

// Shared by the building of the row and the claim, so the line reads the same before and after.
std::string goalOf(const t_rescue_mission& rescue) {
  return fmt::format("{} : {}/{}", tr(Text::TargetGoal), rescue.rescueCnt, rescue.required);
}

// Orange marks a goal whose reward can be claimed now, in step with the button's glow.
Color goalColourOf(int kind) {
  return rules::canClaimRescueReward(g_Data, kind) ? Colors::Orange : Colors::White;
}

Label& addLine(Node& row, std::string_view text, float fontSize, Vec2 corner) {
  return row.add<Label>(text, fontSize).shrinkToFit(kRoomBeforeButton).anchor(Anchor::BottomLeft).at(corner);
}

}  // namespace

void Scene_CommCenter::fInitRescueTab() {
  ui::addListHeader(rescueLayer, slotTop(0), "tuto_survivor.png",
                    {{Text::SurvivorsSlogan, 18, Anchor::Left, {12, 37}, Colors::Yellow, 300}});
  for (int kind = 0; kind < kSurvivorKindCount; ++kind) {
    addRescueRow(kind);
  }
}

void Scene_CommCenter::addRescueRow(int kind) {
  const t_rescue_mission& rescue = g_Data.rescueTbl[kind];
  const t_survivor& survivor = g_Data.survTbl[kind];
  Sprite& row = rescueLayer.addRow(slotTop(kind + 1));
  addLine(row, tr(survivor.nameTextId), 18, {75, 47}).color(Colors::Olive);
  const std::string place = tr(Text::SurvivorLocation) + " : ";
  // A kind not yet available shows question marks and stops here, without a button. A tap can
  // therefore come only from a row that has a tagged goal line and a glow.
  if (!rescue.rescueavail) {
    row.add<Sprite>("icon_normal.png").anchor(Anchor::BottomCentre).at(37, 5);
    addLine(row, place + "??", 18, {75, 27}).color(Colors::Olive);
    addLine(row, tr(Text::TargetGoal) + " : ??", 20, {75, 4});
    return;
  }
  row.add<Sprite>("people_shadow.png").anchor(Anchor::BottomCentre).at(37, 5);
  row.add<Sprite>(actors::survivorIcon(kind)).anchor(Anchor::BottomCentre).at(37, 5);
  addLine(row, place + fmt::format("{}~{}F", survivor.firstFlr, survivor.lastFlr), 18, {75, 27})
      .color(Colors::Olive);
  addLine(row, goalOf(rescue), 20, {75, 4}).color(goalColourOf(kind)).tag(TAG_RESCUE_GOAL);

  const facilities::RewardOffer offer{facilities::claimIcon(rescue.rewardKind),
                                      withCommas(rescue.rewardAmount), 18};
  auto& claim = facilities::addClaimButton(row, offer);
  // The button answers even when nothing can be claimed; the rules refuse and the player gets a
  // toast.
  claim.onTap([this, kind](Button& button) { Callback_RescueReward(button, kind); });
  // The glow goes out once too few are left for another claim.
  ui::addGlow(claim, {5, 5, 153, 54}).tag(TAG_RESCUE_GLOW).visible(rules::canClaimRescueReward(g_Data, kind));
}

// The claim comes first and changes g_Data; the row is then brought into line with what is left.
void Scene_CommCenter::Callback_RescueReward(Button& button, int kind) {
  if (!rules::claimRescueReward(g_Data, kind)) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::MustFindMoreSurvivors);
    return;
  }
  ui::play(Sound::Click);
  const t_rescue_mission& rescue = g_Data.rescueTbl[kind];
  // Coins fly for money alone; other rewards make do with the click and the new count.
  if (rescue.rewardKind == REWARD_MONEY) {
    facilities::fCerem_Coin(*this, button.toWindow({84, 32}), kCoinsForARescue);
  }
  // The goal lines of all rows carry the same tag, so the search has to start from the button's
  // own row.
  auto* goal = button.parent()->find<Label>(TAG_RESCUE_GOAL);
  goal->text(goalOf(rescue));
  // If enough survivors remain for another claim, the orange and the glow stay on.
  if (!rules::canClaimRescueReward(g_Data, kind)) {
    goal->color(Colors::White);
    button.find<Sprite>(TAG_RESCUE_GLOW)->visible(false);
  }
}
