/*
 * Runs the build tab, from the list of levels through plan and build to the ceremony. A bought
 * plan refreshes the panel and refills the list; a build does the same and then plays the
 * ceremony, whose closing brings the toast and the next tutorial pointer. The ceremony takes
 * g_Data.carLvl for the new vehicle and the level below it for the old one, so it may be created
 * only after the level has risen.
 */
#include "actors/squad.h"
#include "model/rules/tutorial.h"
#include "scenes/facilities/upgrades/upgrade_actions.h"
#include "scenes/facilities/upgrades/upgrade_ceremony.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/facilities/vehicle_bay/scene_car.h"
#include "scenes/facilities/vehicle_bay/vehicle_panel.h"
#include "ui/kit.h"
#include "ui/list_header.h"

namespace {

constexpr auto kVehicle = rules::Equipment::Vehicle;

// The old vehicle starts up and drives off, and the new one brakes in its place.
class Ceremony_BuildCar : public facilities::UpgradeCeremony {
 public:
  Ceremony_BuildCar() {
    ui::play(Sound::RobotStart);
    // With a window 600 wide this is -500: the old vehicle goes from 300 to -200, and the new one
    // waits at 800 and comes to rest at 300.
    const Vec2 drive{-5 * g_Game_Width / 6, 0};
    Sprite& retired = addVehicle(g_Data.carLvl - 1, g_Game_Center_X);
    retired.run(tintTo(0.5F, Colors::Grey)).run(ui::shaking(0.05F, {0, 5}));
    // The old vehicle is away after 1.0 second. The new one sets off at 1.5, arrives at 1.8, rocks
    // 10 back and forth until 1.9, and then the result appears.
    retired.run(sequence(delay(0.5F), easeIn(moveBy(0.5F, drive), 2)));
    addVehicle(g_Data.carLvl, g_Game_Center_X - drive.x)
        .run(sequence(delay(1.5F), moveBy(0.3F, drive), moveBy(0.05F, {10, 0}), moveBy(0.05F, {-10, 0}),
                      call([this] { Cerem_BCar2(); })));
  }

 private:
  Sprite& addVehicle(int level, float atX) {
    return addFigure(actors::vehiclePicture(level), {atX, kStageY}).flipX();
  }

  void Cerem_BCar2() {
    // Both ratings are worked out from g_Data as it is now, so they differ by the vehicle's level
    // alone.
    showResult(Text::BuildSucceeded, Text::LoadingCapacity,
               rules::tableRatingWith(g_Data, kVehicle, g_Data.carLvl - 1),
               rules::tableRatingWith(g_Data, kVehicle, g_Data.carLvl));
  }
};

}  // namespace

// fRefreshBuildUI() calls this again after emptying the list, so whatever the list is to keep has
// to be added here, the pointer included.
void Scene_Car::fInitBuildTab() {
  ui::addListHeader(buildLayer, fromTop(facilities::kListDepth), "tuto_car.png",
                    {{Text::VehicleHeadline, 26, Anchor::BottomRight, {426, 34}, Colors::Yellow, 284},
                     {Text::VehicleSlogan, 18, Anchor::TopRight, {426, 34}, Colors::White, 280}});
  facilities::addUpgradeRows(buildLayer, kVehicle,
                             {.onPlan = [this](Button& button) { Callback_PlanCar(button); },
                              .onBuild = [this](Button& button) { Callback_BuildCar(button); }});
  // One place serves both steps, because plan and build use the button of the same row.
  if (rules::isNextStep(g_Data, Tutorial::VehiclePlanBought) ||
      rules::isNextStep(g_Data, Tutorial::VehicleBuilt)) {
    ui::addPointer(buildLayer, facilities::firstUpgradeButton());
  }
}

void Scene_Car::fRefreshBuildUI() {
  panel_.showVehicle();
  // Without this the new header and rows would be added on top of the old. The tapped button goes
  // too, so the handlers leave it alone afterwards.
  buildLayer.removeChildren();
  fInitBuildTab();
}

void Scene_Car::Callback_PlanCar(Button& button) {
  if (!facilities::tryToBuyPlan(*this, button, kVehicle)) {
    return;
  }
  // The refill comes before the nudge, which would otherwise act on a pointer that is about to be
  // removed.
  fRefreshBuildUI();
  if (rules::completeStep(g_Data, Tutorial::VehiclePlanBought)) {
    facilities::nudgePointer(buildLayer);
  }
}

void Scene_Car::Callback_BuildCar(Button& button) {
  facilities::tryToBuild(*this, button, kVehicle, [this] { fActualBuildAndDoEtc(); });
}

void Scene_Car::fActualBuildAndDoEtc() {
  // The list and the panel already show the new vehicle behind the ceremony, so nothing is left to
  // update when it closes.
  fRefreshBuildUI();
  add<Ceremony_BuildCar>().onClosed([this] { Callback_CeremonyBtn(); });
}

void Scene_Car::Callback_CeremonyBtn() {
  ui::fMessageToast(*this, Text::BuildCompleted);
  if (rules::completeStep(g_Data, Tutorial::VehicleBuilt)) {
    // The pointer moves from the list to the scene, since the sample tab it now shows lies outside
    // the list.
    buildLayer.removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(*this, {376, 236}, sampleTabPlace());
  }
}
