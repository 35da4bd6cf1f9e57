/*
 * Asks for confirmation in front of the title's scenery, which here stands still and dark. Yes
 * saves and quits, while No and the back key both return to the title through Callback_NOPE. The
 * host's medium advertisement is shown for the length of the visit in place of the banner.
 */
#include "scenes/frontend/title/quit_scene.h"

#include "bridge/requests.h"
#include "scenes/frontend/title/scenery.h"

namespace {

// Uses the pieces of the moving scenery without their actions. The road stays black because
// lightUpLater is not called on it.
void addStillScenery(Node& scene) {
  frontend::addSky(scene);
  frontend::addSkyline(scene).at(across(-20), fromTop(530));
  for (const float x : {0.0F, frontend::kRoadTilePitch}) {
    frontend::addRoadTile(scene).color(Colors::Black).at(across(x), fromTop(550));
  }
}

void Callback_MoreGame(Button& button) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  jniOpenMoregame();
}

void Callback_YEAH(Button& button) {
  ui::lockForASecond(button);
  // The save has to come before quitting, as nothing after quitGame can be relied on to run.
  g_Data.save_atEveryIntervals();
  ui::quitGame();
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Quit::createScene() {
  return std::make_unique<Scene_Quit>();
}

Scene_Quit::Scene_Quit() : GameScene(SCENE_QUIT) {
  ui::preloadPictures({"title.plist", "UI_Frame.plist", "UI_etc.plist", "UI_3.plist"});
  addStillScenery(*this);

  const float middle = g_Game_Center_X;
  const auto addAnswer = [this](Text caption, float centreX) -> Button& {
    return add<Button>("btn(84x64).png").at(centreX, 568).caption(tr(caption), 22, {42, 30});
  };
  add<Label>(tr(Text::QuitQuestion), 22).shrinkToFit(g_Game_Width - 24).at(middle, 668);
  add<Button>("btn_moregame.png").at(middle, 475).onTap(Callback_MoreGame);
  addAnswer(Text::Yes, middle + 69).onTap(Callback_YEAH);
  addAnswer(Text::No, middle - 68).onTap(this, &Scene_Quit::Callback_NOPE);

  hideBannerAdJNI();
  showMediumAdJNI();
}

void Scene_Quit::Callback_NOPE() {
  // Takes down what the constructor put up, so the advertisement does not linger over the title.
  hideMediumAdJNI();
  ui::stopMusic();
  leaveTo(Screen::Title, Sound::Back);
}
