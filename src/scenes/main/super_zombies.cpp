// The super zombies that come to the cleared floors.

#include "model/rules/super_zombies.h"

#include "model/rules/fight.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/main_game.h"

// The rules move on first and report which floors changed; the pictures follow. A floor without a
// strip gives null, and then just the fading is skipped.
void MainGame::updateBossZombies() {
  const rules::BossWave wave = rules::tickSuperZombies(g_Data);
  for (const int floor : wave.arrived) {
    if (tower::ClearedFloor* strip = floorNodes.clearedFloor(floor)) {
      strip->fadeBossIn();
    }
  }
  for (const int floor : wave.left) {
    if (tower::ClearedFloor* strip = floorNodes.clearedFloor(floor)) {
      strip->fadeBossOut();
    }
  }
}

void MainGame::Callback_BossZombie(int floor) {
  // Where the rules refuse the fight, the tap has no effect. The leaving is recorded before the
  // screen changes.
  if (rules::startFight(g_Data, floor)) {
    recordLeaving(Screen::BossFight);
    ui::goTo(Screen::BossFight);
  }
}
