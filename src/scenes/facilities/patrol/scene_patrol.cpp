/*
 * Builds the patrol screen and controls how the player comes and goes. The scenery, the buttons
 * and the area rows hang on one layer, sky_, so a single move carries them out of sight on the way
 * down. While the scene stands, updateUI keeps the cube count and the rows current. The way out
 * runs from Callback_ToGround through the flight to fGotoGround, with leaving_ as its latch and
 * adDue_ carrying word of an ad from the collections.
 */
#include "scenes/facilities/patrol/scene_patrol.h"

#include "bridge/requests.h"
#include "model/rules/tutorial.h"
#include "ui/kit.h"

namespace {

// For ever: swings by the angle and back, resting at each end.
Action sweeping(float seconds, float degrees, float restThere, float restBack) {
  return forever(sequence(easeInOut(rotateBy(seconds, degrees), 2), delay(restThere),
                          easeInOut(rotateBy(seconds, -degrees), 2), delay(restBack)));
}

void addSearchlight(Node& parent, float x, float turn, Action swing) {
  // Anchored at the middle of its lower edge, so that the beam swings about its foot and not about
  // its centre.
  auto& beam = parent.add<Sprite>("eff_light.png").anchor({0.5F, 0}).scale(0.5F).opacity(128);
  beam.at(x, 50).rotation(turn).run(std::move(swing));
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Patrol::createScene() {
  // Loaded before the scene is made, since its constructor already asks for pictures by name.
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "building.plist", "soldiers.plist",
                       "item(32x32).png"});
  return std::make_unique<Scene_Patrol>();
}

Scene_Patrol::Scene_Patrol() : TickingScene(SCENE_PATROL), sky_(add<Layer>()) {
  // The back key is dead for the first second. The delayed call looks at leaving_ because the down
  // button works meanwhile, and the key must not come back to life during the flight.
  listenToBackKey(false);
  after(1, [this] { listenToBackKey(!leaving_); });
  addSky();
  // At level 0 there is neither a ship nor its button.
  if (g_Data.cashPShipLvl > 0) {
    addPatrolShip();
  }
  addButtons();
  addTopBar(sky_, ui::FrameArea::window());
  // The zeros are a placeholder until updateUI writes the balance.
  cubeCount_ = &sky_.add<Label>("000", 18).shrinkToFit(80).anchor(Anchor::BottomRight);
  cubeCount_->at(g_Game_Width - 103, fromTop(132)).tag(201);
  fInitAreas();
  // Comes after the counter and the rows, because updateUI writes to cubeCount_ without a check
  // and refreshAreas skips rows that have not been built.
  startRefreshing();
  rules::markShown(g_Data, Tutorial::PatrolVisited);
  hideBannerAdJNI();
}

void Scene_Patrol::addSky() {
  sky_.add<Sprite>("bg_search.jpg").anchor(Anchor::BottomLeft).scaleX(g_Game_Rate_X);
  // A full round of this beam takes 8.1 + 0.8 + 8.1 + 0.9 = 17.9 seconds and one of the next 15.7,
  // so the two do not keep step.
  addSearchlight(sky_, g_Game_Center_X, -40, sweeping(8.1F, 50, 0.8F, 0.9F));
  addSearchlight(sky_, across(300), 10, sweeping(6.5F, -30, 1.3F, 1.4F));
  ui::addPicture(sky_, "bg_search_bottom.png").scaleX(g_Game_Rate_X);
  for (const char* ground : {"frameTop.png", "topForIngame.png"}) {
    ui::addPicture(sky_, ground, {0, fromTop(ui::kLayoutSize.height)}).scaleX(g_Game_Rate_X);
  }
  ui::addPicture(sky_, "btn_up.png", {-g_Game_Rate_X, fromTop(84)}).scaleX(g_Game_Rate_X).opacity(64);
  ui::addPicture(sky_, "btn_up_02.png", {g_Game_Width - 51, fromTop(146)}).opacity(128);
}

void Scene_Patrol::addPatrolShip() {
  auto& ship = sky_.add<Sprite>("searcher_01.png").scale(0.7F).at(120, 190);
  ui::addPicture(ship, "searcher_02.png").z(-1).run(ui::pulsing(0.2F));
  ship.run(forever(sequence(easeInOut(moveBy(2, {0, -20}), 2), easeInOut(moveBy(2, {0, 20}), 2))));
  // A button of its own, apart from the ship, so the place to tap stands still while the ship bobs
  // between 190 and 170.
  sky_.add<Button>(Size{100, 100}).at(120, 170).onTap(this, &Scene_Patrol::Callback_PShip);
}

void Scene_Patrol::addButtons() {
  auto& down = sky_.add<Button>("btn_down_02.png").anchor(Anchor::BottomLeft).at(g_Game_Width - 51, 10);
  down.onTap([this](Button& button) { Callback_ToGround(&button); });
  auto& shop = sky_.add<Button>("btn_shop.png").anchor(Anchor::BottomRight);
  shop.at(g_Game_Width - 55, fromTop(142)).onTap([this] { leaveTo(Screen::Shop); });
}

void Scene_Patrol::updateUI() {
  TickingScene::updateUI();
  cubeCount_->text(withCommas(rules::balance(g_Data, rules::Currency::Cubes)));
  refreshAreas();
}

void Scene_Patrol::onBack() {
  Callback_ToGround(nullptr);
}

// The patrol ship is improved on the shop's boosters tab.
void Scene_Patrol::Callback_PShip() {
  openShopAt(SHOP_TAB_BOOSTERS);
}

// The sky flies up out of sight. Taps and the back key are dead from here on, so the way down starts once.
void Scene_Patrol::Callback_ToGround(Button* pressed) {
  if (leaving_) {
    return;
  }
  leaving_ = true;
  if (pressed != nullptr) {
    pressed->enabled(false);
  }
  listenToBackKey(false);
  ui::play(Sound::Click);
  // The flight lasts 0.5 seconds, and the night below is fully black at 0.3 + 0.2 = 0.5, so the
  // scene changes behind a dark screen.
  sky_.run(sequence(easeIn(moveBy(0.5F, {0, 800}), 4), call([this] { fGotoGround(); })));
  auto& night = ui::addBox(*this, {{}, ui::windowSize()}, Colors::Black, 0).z(ui::kPopupZ);
  night.run(sequence(delay(0.3F), fadeIn(0.2F)));
  ui::addTouchCatcher(*this).z(ui::kPopupZ);
}

// The interstitial that a collection made due is shown only on the way down.
void Scene_Patrol::fGotoGround() const {
  if (adDue_) {
    showIntersAdJNI();
  }
  g_Data.prevSceneNo = SCENE_PATROL;
  ui::goTo(Screen::Main, 0.5F);
}
