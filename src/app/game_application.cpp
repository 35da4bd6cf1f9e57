/*
 * Drives one run of the game and connects the director, the save and the host. Launching, frames
 * and closing all pass through advance(), which applies queued callbacks and then does the work
 * inside one transaction. Screens are prepared before the first scene is created, and the
 * destructor ends the scenes while the other members are still alive.
 */
#include "app/game_application.h"

#include "app/design_size.h"
#include "app/screens.h"
#include "model/game_data.h"
#include "online/configuration.h"
#include "online/decoding_budget.h"
#include "scenes/frontend/boot/boot_scene.h"
#include "text/language.h"
#include "ui/metrics.h"
#include "ui/navigation.h"

namespace app {

GameApplication::GameApplication(const Services& services)
    : GameSurroundings(services),
      Application(services.platform),
      saveFile_(services.save),
      connection_(services.host, *this, services.settings),
      decodingBudget_(online::DecodingBudget::beginStart()) {
  reseedRandom();
  g_Data.beginLaunch(*this);
}

GameApplication::~GameApplication() {
  // The scenes end while the host is still connected, so that they can save. A crash would not let them.
  if (!director().hasQuit()) {
    // Skipped after close(), which has made the director quit. It must precede endScenes(), during
    // which the scenes may save.
    holdFlushesForGood();
  }
  director().endScenes();
  director().audio().stopAllEffects();
  director().audio().stopMusic();
}

bool GameApplication::launch() {
  advance([this] {
    prepareScreens();
    director().runWithScene([] { return createScene(ui::Screen::First); });
  });
  return true;
}

void GameApplication::launchAt(ui::Screen screen) {
  advance([this, screen] {
    prepareScreens();
    Scene_First::loadGame();
    // Read after the save is loaded and before the screen is created, so that the scene finds both
    // in place.
    online::readJSON(connection_.settings().localConfiguration);
    director().runWithScene([screen] { return createScene(screen); });
  });
}

void GameApplication::runFrame() {
  advance([this] { director().step(); });
}

// Neither this nor enterForeground() goes through advance(), so callbacks stay queued until the
// next stretch of work.
void GameApplication::enterBackground() {
  director().stopAnimation();
  director().audio().pauseMusic();
  director().audio().pauseAllEffects();
}

void GameApplication::enterForeground() {
  director().startAnimation();
  director().audio().resumeMusic();
  director().audio().resumeAllEffects();
}

void GameApplication::close() {
  advance([this] {
    // A game closed before its record was loaded has nothing to save.
    if (g_Data.isLoaded) {
      g_Data.save_atEveryIntervals();
    }
    director().quit();
  });
}

void GameApplication::advance(const std::function<void()>& work) {
  asOneTransaction([this, &work] {
    // Applied first, so that the work already sees what they change.
    bridge::applyQueuedCallbacks();
    work();
    if (director().hasQuit()) {
      bridge::applyQueuedCallbacks();  // no later frame will
    }
  });
  // Done after each stretch of work, so a language chosen in it holds from then on. at() throws if
  // confLang has no code.
  director().platform().typesetter.setLanguage(kLanguageCodes.at(g_Data.confLang));
}

void GameApplication::prepareScreens() {
  // The order matters: the metrics are taken from the design size that is set here.
  director().setDesignSize(chooseDesignSize(director().platform().renderer.frameSize()));
  ui::setMetrics(director().designSize());
  ui::setScreenTable(factoryOf);
}

void GameApplication::commitSave() {
  saveFile_.commit();
}
void GameApplication::reloadSave() {
  saveFile_.reload();
}
void GameApplication::loopMusic(std::string_view name) {
  director().audio().playMusic(std::string(name), true);
}
void GameApplication::stopMusic() {
  director().audio().stopMusic();
}

}  // namespace app
