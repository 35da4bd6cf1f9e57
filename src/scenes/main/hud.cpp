// What the main play scene adds to the top bar that every screen shares.

#include <fmt/format.h>

#include "bridge/requests.h"
#include "model/rules/wallet.h"
#include "scenes/main/cargo_panel.h"
#include "scenes/main/main_game.h"
#include "scenes/main/scroll_buttons.h"

namespace {

void addEventNotices(Node& hud) {
  float y = fromTop(158);
  // The lambda holds y by reference and lowers it by 22 after each notice. If only the cube event
  // is on, its notice takes the first line and leaves no gap.
  const auto announce = [&hud, &y](const char* icon, Text words, Color color) {
    hud.add<Sprite>(icon).anchor(Anchor::Right).at(g_Game_Width - 7, y);
    hud.add<Label>(tr(words), 16)
        .shrinkToFit(260)
        .color(color)
        .anchor(Anchor::Right)
        .at(g_Game_Width - 30, y);
    y -= 22;
  };
  if (g_Data.rate2x_giantboss) {
    announce("icon_event_zombie.png", Text::EventGiantZombie, Colors::Green);
  }
  if (g_Data.rate2x_cubedoor) {
    announce("icon_event_cube.png", Text::EventQuantumCube, Colors::Cyan);
  }
}

void Callback_freeCube(Button& button) {
  // Locked before the video is requested, so that a quick second tap does not ask for another.
  ui::lockForASecond(button);
  showMediatedVideoAdConfigJNI();
}

}  // namespace

// Fills in shopButton_, cubeCount_ and patrolAlert_, which refreshHud and the cube animation use
// without a check, so it must run before the first refresh. The frame pictures are added first to
// lie behind the buttons.
void MainGame::init_UI() {
  for (const char* ground : {"frameTop.png", "topForIngame.png"}) {
    ui::addPicture(uiLayer, ground, {0, fromTop(ui::kLayoutSize.height)}).scaleX(g_Game_Rate_X);
  }
  scrollButtons_ =
      &uiLayer.add<tower::ScrollButtons>([this] { Callback_ToTop(); }, [this] { Callback_ToBtm(); });
  addCargoButton();
  addTopBar(uiLayer, ui::FrameArea::window());
  addShopButton();
  addFreeCubeButton();
  addPatrolButton();
  addEventNotices(uiLayer);
}

void MainGame::addCargoButton() {
  const Vec2 corner{-g_Game_Rate_X, fromTop(84)};
  auto& arrow = ui::addPicture(uiLayer, "btn_down.png", corner).scaleX(g_Game_Rate_X);
  // The arrow is only a picture; taps go to this separate button of 50 by 50 at the same corner.
  // Both are stretched by g_Game_Rate_X, as the frame is.
  auto& button = uiLayer.add<Button>(Size{50, 50}).showsPress().anchor(Anchor::BottomLeft);
  button.at(corner).scaleX(g_Game_Rate_X).onTap([this, &arrow] {
    noteActivity();
    ui::play(Sound::Click);
    cargoClip.Callback_Dropdown();
    // The frame is chosen after Callback_Dropdown, so the arrow matches the state that the tap has
    // led to.
    arrow.frame(g_Data.isDropdownOpen ? "btn_down.png" : "btn_up.png");
  });
}

void MainGame::addShopButton() {
  shopButton_ = &uiLayer.add<Button>("btn_shop.png").at(g_Game_Width - 141, fromTop(123));
  shopButton_->onTap([this] { leaveTo(Screen::Shop); });
  // The label starts empty and gets its number from refreshHud.
  cubeCount_ = &uiLayer.add<Label>("", 18).shrinkToFit(80).anchor(Anchor::BottomRight);
  cubeCount_->at(g_Game_Width - 103, fromTop(134));
  // A bonus of 20 is shown as +20%, and without a bonus there is no mark.
  if (g_Data.cube_bonus_percent > 0) {
    ui::addSaleMark(*this, {g_Game_Width - 141, fromTop(100)},
                    fmt::format("+{}%", g_Data.cube_bonus_percent));
  }
}

void MainGame::addFreeCubeButton() {
  // Asked only so that the host has a video ready by the time of the tap.
  static_cast<void>(isMediatedVideoAdReadyJNI());
  if (g_Data.isMediationExisted) {
    auto& button = uiLayer.add<Button>("btn_free_cube.png").at(across(130), fromTop(137));
    // The button fades out and back in once every six seconds: five of waiting and one of
    // blinking.
    button.onTap(Callback_freeCube).run(forever(sequence(delay(5), fadeOut(0.5F), fadeIn(0.5F))));
  }
}

void MainGame::addPatrolButton() {
  auto& button = uiLayer.add<Button>("btn_up_02.png").anchor(Anchor::BottomLeft);
  button.at(g_Game_Width - 51, fromTop(148)).onTap(this, &MainGame::Callback_Patrol);
  // The glow is created here once, and refreshHud then shows or hides it according to isPatDone.
  patrolAlert_ = &ui::addGlow(uiLayer, {g_Game_Width - 44, fromTop(141), 36, 36}).tag(TAG_HUD_PATROL_ALERT);
}

void MainGame::refreshHud() {
  patrolAlert_->visible(g_Data.isPatDone);
  cubeCount_->text(withCommas(rules::balance(g_Data, rules::Currency::Cubes)));
}
