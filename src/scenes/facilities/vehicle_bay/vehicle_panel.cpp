/*
 * Shows the vehicle in two halves that are updated apart: showVehicle() sets the pictures, name
 * and capacity and is called again after a plan or a build, while showCargo() follows the load
 * from the scene's updateUI(). The constructor ends with showVehicle(), but the load stays blank
 * until the first showCargo(). The engineer and the licence badge are decided once, at
 * construction.
 */
#include "scenes/facilities/vehicle_bay/vehicle_panel.h"

#include <fmt/format.h>

#include "actors/squad.h"
#include "model/rules/cargo.h"
#include "ui/kit.h"

namespace facilities {

// The shadow is added before the vehicle at the same spot and so lies beneath it. The warning is
// added before the captions and the badge, which is why it needs a z of its own to cover them.
VehiclePanel::VehiclePanel()
    : shadow_(addVehiclePicture()),
      vehicle_(addVehiclePicture()),
      fullWarning_(addFullWarning()),
      name_(addCaption("", 169)),
      capacity_(addAmount(234).color(Colors::Yellow)),
      load_(addAmount(300)) {
  addCaption(tr(Text::MaxLoadage), 204);
  addCaption(tr(Text::CurrentLoadage), 271);
  if (g_Data.spelTbl[Specialist::MotorEngineer].spelisOpen) {
    add<Sprite>("icon_sl_005.png").flipX().anchor(Anchor::BottomCentre).at(across(205), fromTop(280));
  }
  if (g_Data.cashSmpPrsLvl > 0) {
    addLicenceBadge();
  }
  showVehicle();
}

void VehiclePanel::showVehicle() {
  shadow_.frame(actors::vehicleShadowPicture(g_Data.carLvl));
  vehicle_.frame(actors::vehiclePicture(g_Data.carLvl));
  // Levels count from 1 and the table from 0: level 3 reads carTbl[2]. A level of 0 would read in
  // front of the table.
  name_.text(tr(g_Data.carTbl[g_Data.carLvl - 1].nameTextId));
  capacity_.text(withCommas(rules::statedCapacity(g_Data)));
}

void VehiclePanel::showCargo() {
  // The warning relies on this flag and does not compare load with capacity.
  fullWarning_.visible(g_Data.isCarFull);
  load_.text(withCommas(g_Data.getTotalSampleCountExcptQCube()));
}

Sprite& VehiclePanel::addVehiclePicture() {
  return add<Sprite>().flipX().anchor(Anchor::BottomCentre).at(across(125), fromTop(280));
}

// It lies over the whole picture, since the badge and the engineer stand where its words are.
Sprite& VehiclePanel::addFullWarning() {
  auto& warning = add<Sprite>("eff_car_full.png").anchor(Anchor::TopLeft).at(0, g_Game_Height).z(1);
  warning.add<Label>(tr(Text::CannotLoadAnymore), 18).shrinkToFit(196).color(Colors::Red).at(127, 620);
  warning.add<Label>(tr(Text::SellSamplesHint), 18).shrinkToFit(196).color(Colors::Yellow).at(127, 544);
  // The stretch to the window's width takes the two labels along. The picture pulses between full
  // and about half opacity once a second, even while it is hidden.
  return warning.scaleX(g_Game_Rate_X).run(forever(sequence(fadeTo(0.5F, 128), fadeIn(0.5F))));
}

std::string licenceMark(int pressLevel) {
  // Level 1 gives mark_license_2.png. The badge is left out at level 0, so it begins with that
  // picture.
  return fmt::format("mark_license_{}.png", pressLevel + 1);
}

void VehiclePanel::addLicenceBadge() {
  Sprite& badge = ui::addPicture(*this, "mark_license.png", {across(17), fromTop(335)});
  ui::addPicture(badge, licenceMark(g_Data.cashSmpPrsLvl));
}

Label& VehiclePanel::addCaption(std::string_view text, float belowTop) {
  // A caption starts at 247 and may be 205 wide, so it ends at 452 at the latest, the line on
  // which the amounts end.
  auto& caption = add<Label>(text, 18).shrinkToFit(across(205)).color(Colors::Olive);
  return caption.anchor(Anchor::BottomLeft).at(across(247), fromTop(belowTop));
}

Label& VehiclePanel::addAmount(float belowTop) {
  return add<Label>("", 18).anchor(Anchor::BottomRight).at(across(452), fromTop(belowTop));
}

}  // namespace facilities
