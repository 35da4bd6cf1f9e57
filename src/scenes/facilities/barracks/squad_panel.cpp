/*
 * Draws the upper part of the barracks: the squad in line, its name and total power, the
 * headcount, and the recruit button or, for a full squad, a plate in its place. Nothing is updated
 * in place; fRefreshCountUI clears the panel and builds it again from g_Data, and has to be called
 * after each change to the squad.
 */
#include "scenes/facilities/barracks/squad_panel.h"

#include <array>

#include "actors/squad.h"
#include "model/numbers.h"
#include "model/rules/barracks.h"
#include "ui/kit.h"

namespace facilities {
namespace {

struct Place {
  Vec2 feet;
  int z;
};

// The feet are measured from the ground node, not from the window. The index is the squad slot, so
// a squad may not have more members than there are places.
constexpr std::array<Place, kMaxSquadSize> kLineUp{
    {{{104, 43}, 1}, {{73, 55}, 0}, {{135, 55}, 0}, {{42, 43}, 1}, {{166, 43}, 1}}};

Vec2 recruitCorner() {
  return {across(300), fromTop(310)};
}

}  // namespace

// The callback is kept as a member because every refresh makes a new button, which has to be
// connected again.
SquadPanel::SquadPanel(std::function<void(Button&)> onRecruit) : onRecruit_(std::move(onRecruit)) {
  fRefreshCountUI();
}

void SquadPanel::fRefreshCountUI() {
  // This also removes the recruit button, even when its own tap led here, so the tap's handler may
  // not touch it afterwards.
  removeChildren();
  init_panelSoldiers();
  addStrength();
  auto& headcount = add<Label>(std::to_string(rules::squadSize(g_Data)), 32).at(across(266), fromTop(277));
  if (rules::isSquadComplete(g_Data)) {
    headcount.color(Colors::Orange);
    addCompletedPlate();
  } else {
    addRecruitButton();
  }
}

void SquadPanel::init_panelSoldiers() {
  Node& ground = add<Node>().at(across(21), fromTop(310));
  const auto squad = actors::SquadLook::ofPlayer();
  for (int slot = 0; slot < squad.size; ++slot) {
    ground.add<actors::SquadMember>(squad, slot).at(kLineUp[slot].feet).z(kLineUp[slot].z);
  }
}

void SquadPanel::addStrength() {
  const auto addCaption = [this](Text text, float belowTop) {
    // A long translation is shrunk to the width of the panel's right part instead of running out
    // of it.
    auto& caption = add<Label>(tr(text), 18).shrinkToFit(across(205)).color(Colors::Olive);
    caption.anchor(Anchor::BottomLeft).at(across(246), fromTop(belowTop));
  };
  addCaption(g_Data.solTbl[g_Data.solLvl - 1].nameTextId, 170);
  addCaption(Text::TotalAp, 204);
  // The fraction is dropped before the commas are put in.
  const std::int64_t power = wholePart(g_Data.getSoldierPowerWithSpecialistBonus(false));
  add<Label>(withCommas(power), 18).anchor(Anchor::BottomRight).at(across(450), fromTop(233));
}

void SquadPanel::addRecruitButton() {
  auto& button = add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(recruitCorner());
  // The button is stretched with the window's width. Its caption and price are therefore children
  // of the panel, placed through across(), so that the letters keep their shape; the coin is a
  // child of the button and stretches with it.
  button.scaleX(g_Game_Rate_X).glowsIf(!rules::checkRecruit(g_Data)).onTap(onRecruit_);
  button.add<Sprite>("icon_money.png").at(20, 18);
  auto& caption = add<Label>(tr(Text::Recruitment), 18).shrinkToFit(across(148));
  caption.anchor(Anchor::BottomCentre).at(across(382), fromTop(275));
  add<Label>(withCommas(rules::recruitPrice(g_Data)), 18).anchor(Anchor::Right).at(across(450), fromTop(292));
}

void SquadPanel::addCompletedPlate() {
  // Same corner and same stretch as the recruit button, so the panel keeps its layout when the
  // squad is full.
  ui::addPicture(*this, "btn_normal_select.png", recruitCorner()).scaleX(g_Game_Rate_X);
  auto& status = add<Label>(tr(Text::Completed), 18).shrinkToFit(across(140)).color(Colors::Orange);
  status.anchor(Anchor::BottomCentre).at(across(382), fromTop(291));
}

}  // namespace facilities
