// What a tap on the tower hits.

#include "scenes/main/main_game.h"

namespace {

// Both ends are left out. On the drill floor an x of exactly 388 therefore hits neither the robot
// nor the laser, whose stretches meet there.
bool isBetween(float x, float left, float right) {
  return x > left && x < right;
}

}  // namespace

void MainGame::tapAt(Vec2 point) {
  // The x is scaled back to the units of the stretches below, while the y comes from the moving
  // layer and so allows for the scroll position. Floors deeper than the drill match no branch and
  // ignore the tap.
  const Vec2 onTower{point.x / g_Game_Rate_X, buildingLayer.toLocal(point).y};
  const int floor = GameData::getFloorNumberOnScreenPoint(onTower.y);
  if (floor == 0) {
    tapSurface(onTower);
  } else if (floor < g_Data.curFlr) {
    tapClearedFloor(floor, onTower.x);
  } else if (floor == g_Data.curFlr) {
    tapDrillFloor(onTower.x);
  }
}

// Where two stretches overlap, the earlier one has the tap.
void MainGame::tapClearedFloor(int floor, float x) {
  // An x of 250 lies in the second and third stretches and goes to the super zombie, even if no
  // fight can start there; the tap is not passed on. Likewise 318 goes to the floor event and not
  // to the soldiers.
  if (isBetween(x, 40, 93)) {
    Callback_SurvivorDoor(floor);
  } else if (isBetween(x, 138, 258)) {
    Callback_BossZombie(floor);
  } else if (isBetween(x, 246, 322)) {
    Callback_FloorEvent(floor);
  } else if (isBetween(x, 315, 402)) {
    leaveTo(Screen::Soldier);
  }
}

void MainGame::tapDrillFloor(float x) {
  if (isBetween(x, 282, 388)) {
    leaveTo(Screen::Robot);
  } else if (isBetween(x, 388, 480)) {
    Callback_Laser();
  } else if (isBetween(x, 17, 100)) {
    Callback_FWBomb();
  }
}

// Everything under the finger answers. Of two screens asked for, the later one opens.
void MainGame::tapSurface(Vec2 point) {
  struct Target {
    Rect area;
    bool isThere;
    std::function<void()> answer;
  };
  const auto openBoosters = [this] { openShopAt(SHOP_TAB_BOOSTERS); };
  // Built anew for each tap, so isThere follows what the player owns now. The order of the rows
  // matters where areas overlap: at (300, 410) both the transporters and the general answer, and
  // the general's shop tab, asked for later, is the one that opens.
  const Target targets[]{
      {{130, 370, 150, 90}, true, [this] { leaveTo(Screen::Car); }},
      {{24, 350, 105, 100}, g_Data.cashCuDetLvl > 0, [this] { Callback_CubeDetector(); }},
      {{70, 580, 100, 100}, g_Data.cashBoDetLvl > 0, [this] { Callback_BossDetector(); }},
      {{55, 680, 75, 75}, g_Data.isAllMaxed, [this] { Callback_EnhanceCenter(); }},
      {{255, 350, 200, 64}, true, openBoosters},                                 // the transporters
      {{230, 670, 100, 100}, g_Data.cashSArmsLvl > 0, openBoosters},             // the support arms
      {{180, 700, 100, 100}, g_Data.cashBBstrLvl > 0, openBoosters},             // the bomb buster
      {{280, 405, 70, 70}, true, [this] { openShopAt(SHOP_TAB_SPECIALISTS); }},  // the general
      {{255, 575, 100, 100}, g_Data.cashBMakeLvl > 0, [this] { Callback_BombMaker(); }},
  };
  for (const Target& target : targets) {
    // There is no break after an answer, so the remaining rows are still tried.
    if (target.isThere && target.area.contains(point)) {
      target.answer();
    }
  }
}
