/*
 * Sets up the main play scene and drives it frame by frame. The surface and the floor window are
 * children of buildingLayer and scroll with it, while the cargo panel and the UI layer hang on the
 * scene itself. update handles what must happen each frame: sparks, scrolling, the floor window,
 * the ceremony for a cleared floor and the elevators. updateUI copies the game's data into the
 * nodes, and a one-second timer looks after doors, bosses and detectors.
 */
#include "scenes/main/main_game.h"

#include <utility>

#include "actors/effects.h"
#include "bridge/requests.h"
#include "scenes/main/cargo_panel.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/surface.h"
#include "scenes/main/tags.h"

namespace {

// Where the player left the tower, or else with the surface just under the top bar.
float startingTowerY() {
  const bool isFirstVisit = g_Data.mainLayerY == GameData::kTowerNotPlacedY;
  // On a first visit mainLayerY still holds kTowerNotPlacedY, which also serves as the base
  // height: the offset is added to it and does not replace it.
  return g_Data.mainLayerY + (isFirstVisit && !g_Game_isFat ? fromTop(ui::kLayoutSize.height) : 0);
}

void preloadTower() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "cars.plist", "robots.plist",
                       "soldiers.plist", "zombies.plist", "hostages.plist", "effects.plist", "building.plist",
                       "people_icon.plist", "missions.plist", "bg_001(480x128).png", "bg_002(480x128).png",
                       "bg_003(480x128).png", "bg_004(480x128).png", "bg_005(480x128).png",
                       "bg_006(480x128).png", "item(32x32).png"});
}

void fadeFromDark(Node& strip, float seconds) {
  auto& dark = ui::addBox(strip, {{}, strip.size()}, Colors::Black, 200).z(9);
  // The cover lies over the strip for the length of the fade only, then removes itself.
  dark.run(sequence(fadeOut(seconds), removeSelf()));
}

}  // namespace

std::unique_ptr<engine::Scene> MainGame::createScene() {
  return std::make_unique<MainGame>();
}

MainGame::MainGame()
    : TickingScene(SCENE_MAIN),
      buildingLayer(ui::addWideLayer(*this).y(startingTowerY())),
      surface_(buildingLayer.add<tower::Surface>()),
      floorNodes(buildingLayer.add<tower::FloorWindow>()),
      cargoClip(add<tower::CargoPanel>()),
      uiLayer(add<Layer>()) {
  g_Data.checkWDayForHBMission();
  ui::keepGameMusicGoing();
  preloadTower();
  init_UI();
  // The strips are built here and not left to the first update. buildingLayer already has its
  // height, which decides the floors that are wanted.
  floorNodes.fCheckFloorsAccordingToScrollAndUpdate();
  briefOnArrival();

  // A second press of the key that led here must not lead on to the title.
  listenToBackKey(false);
  // The flag is read when the second is over. If Callback_Patrol has started the flight to the sky
  // by then, isScrollEnabled is false and the key stays off.
  after(1, [this] { listenToBackKey(isScrollEnabled); });
  setBackKeyOrder({TAG_FIRST_SURVIVOR, TAG_FIRST_CUBE, TAG_MISSION_STORY, TAG_SUPPLY_BOX, TAG_REVIEW_REQUEST,
                   TAG_MODAL_OVERLAY});
  listenToTouches(true);
  addEntry("Callback_Raid", [this] { Callback_Raid(); });
  addEntry("Callback_MatchMake", [this] { Callback_MatchMake(); });

  startRefreshing();
  every(1, [this] {
    updateDoors();
    updateBossZombies();
    updateDetectors();
  });
  hideBannerAdJNI();
}

void MainGame::update(float dt) {
  // The strip is looked up anew each frame, as it is replaced when the drill moves on and is null
  // when scrolled out of the window.
  if (tower::DrillFloor* strip = floorNodes.drillFloor()) {
    actors::throwDrillSparks(*strip, g_Data.cashLaserStat == LaserState::Firing, 1);
  }
  TickingScene::update(dt);
  if (isScrollEnabled) {
    scroll(dt);
  }
  // This follows scroll so that the window fits the new position in the same frame. It must also
  // come before the ceremony, which looks for the finished floor as a ClearedFloor, and that strip
  // exists only after the rebuild.
  floorNodes.fCheckFloorsAccordingToScrollAndUpdate();
  // The flag is cleared as it is read, so one cleared floor brings one ceremony.
  if (std::exchange(isFloorClearedDue, false)) {
    Ceremony_FloorCleared();
  }
  // The elevators are touched only when the state changes. Strips built in between read isCarFull
  // themselves.
  if (isElevatorPaused != g_Data.isCarFull) {
    fFiring_AllElevatorMotion(g_Data.isCarFull);
  }
}

void MainGame::updateUI() {
  TickingScene::updateUI();
  refreshHud();
  cargoClip.refresh();
  updateLaserAndBombMaker();
  surface_.refresh();
  if (tower::DrillFloor* strip = floorNodes.drillFloor()) {
    strip->showProgress(topBar().floorProgressText());
  }
  resumeAutoMovingWhenIdle();
}

// Out of sight there is only the bang, and whatever the operator had to say of the floor goes unsaid.
void MainGame::Ceremony_FloorCleared() {
  ui::play(Sound::Boom);
  // curFlr already names the new floor: when the drill has reached 8, the gate that blows up is on
  // 7.
  tower::ClearedFloor* cleared = floorNodes.clearedFloor(g_Data.curFlr - 1);
  if (cleared == nullptr) {
    return;
  }
  fadeFromDark(*cleared, 0.5F);
  // With the view scrolled up, the window can end at the cleared floor, so the new one is checked
  // separately. It comes out of the dark in 2 seconds, against half a second for the cleared one.
  if (tower::DrillFloor* reached = floorNodes.drillFloor()) {
    fadeFromDark(*reached, 2);
  }
  actors::blowUpGate(*cleared);
  briefOnNewFloor();
}

void MainGame::fFiring_AllElevatorMotion(bool paused) {
  // Remembered for the comparison in update, which would otherwise repeat this call every frame.
  isElevatorPaused = paused;
  surface_.pauseHauling(paused);
  floorNodes.pauseElevators(paused);
}
