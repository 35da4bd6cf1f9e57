// Picking up story items and supply boxes.

#include "model/rules/floor_events.h"

#include "bridge/requests.h"
#include "model/rules/tutorial.h"
#include "scenes/main/finds.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/main_game.h"
#include "scenes/main/operator_messages.h"

void MainGame::Callback_FloorEvent(int floor) {
  const t_floor* row = g_Data.floorAt(floor);
  // A negative achiIdx stands for no story item. A floor with neither an item nor supplies is
  // ignored without a click.
  if (row == nullptr || (row->achiIdx < 0 && !row->floorsupply)) {
    return;
  }
  ui::playDespiteCall(Sound::Click);
  // The story item is tried first, matching the icon that ClearedFloor chose. The box is opened
  // only if there was no item to take.
  if (const t_achievement* mission = rules::takeStoryItem(g_Data, floor)) {
    tower::Mission_Event(*this, *mission);
  } else if (const auto money = rules::openSupplyBox(g_Data, floor)) {
    tower::supplyBox_Event(*this, *money).onClosed([this, floor] { followSupplyBox(floor); });
  }
  // A strip outside the window needs nothing, since it will be rebuilt from the changed data.
  if (tower::ClearedFloor* strip = floorNodes.clearedFloor(floor)) {
    strip->removeEventIcon();
  }
}

void MainGame::followSupplyBox(int floor) {
  // When the operator explains the box, no ad is rolled for, so the two never follow the same box.
  if (rules::markShown(g_Data, Tutorial::FirstSupplyBox)) {
    tower::TUTO_OperatorSupplybox(*this);
  } else if (rules::rollAdAfterSupplyBox(g_Data, floor)) {
    showIntersAdJNI();
  }
}
