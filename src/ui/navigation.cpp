#include "ui/navigation.h"

#include "engine/director.h"
#include "model/game_data.h"

namespace ui {
namespace {

ScreenTable factoryOf = nullptr;

}  // namespace

void setScreenTable(ScreenTable table) {
  factoryOf = table;
}

void goTo(Screen screen, float fadeSeconds) {
  if (engine::SceneFactory factory = factoryOf(screen)) {
    engine::director().replaceScene(std::move(factory), fadeSeconds);
  }
}

void openOver(Screen screen) {
  if (engine::SceneFactory factory = factoryOf(screen)) {
    engine::director().pushScene(std::move(factory));
  }
}

void goBack() {
  engine::director().popScene();
}

// The flag is lowered only when the film really begins: another change of screen asked for in the same
// frame would win over this one, and the ending must then still be due.
void goToEnding() {
  if (engine::SceneFactory factory = factoryOf(Screen::Ending)) {
    engine::director().replaceScene([factory] {
      g_Data.endingDue = false;
      g_Data.afterCutsceneTarget = SCENE_MAIN;
      return factory();
    });
  }
}

void setSpeed(float timeScale) {
  engine::director().setTimeScale(timeScale);
}

void quitGame() {
  engine::director().quit();
}

}  // namespace ui
