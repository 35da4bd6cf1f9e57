// How the tower and the cargo list move: under the finger, by the buttons, and by themselves.

#include <cmath>

#include "scenes/main/cargo_panel.h"
#include "scenes/main/main_game.h"
#include "scenes/main/scroll_buttons.h"

namespace {

constexpr float kLongestTap = 50;
constexpr float kFastScroll = 50;
constexpr int kIdleSeconds = 4;
constexpr int kGlideAction = 1;

float topY() {
  return across(-175);
}

// From the surface down to the foot of the floor under the drill.
float towerDepth() {
  return static_cast<float>(g_Data.curFlr + 1) * kFloorHeight;
}

float bottomY() {
  return across(towerDepth()) - kSurfaceY;
}

}  // namespace

bool MainGame::onTouchBegan(Vec2 point) {
  noteActivity();
  touchStartPos = point;
  isDragged = false;
  // Kept after the finger lifts, so scroll() goes on stepping the same list until the next touch.
  isCargoTouch = cargoClip.takesTouchAt(point);
  drag_.begin(point, isCargoTouch ? cargoClip.list() : buildingLayer);
  return true;
}

void MainGame::onTouchMoved(Vec2 point) {
  drag_.move(point);
  // Stays set once the finger has strayed more than 50 from its start: coming back does not make
  // the touch a tap again.
  isDragged = isDragged || (point - touchStartPos).length() > kLongestTap;
}

void MainGame::onTouchEnded(Vec2 point) {
  // The drag is released and the idle clock restarted before the tap is answered, since the answer
  // may leave the scene.
  onTouchCancelled();
  if (!isDragged) {
    tapAt(point);
  }
}

void MainGame::onTouchCancelled() {
  noteActivity();
  drag_.end();
}

void MainGame::scroll(float dt) {
  if (isCargoTouch) {
    drag_.step(cargoClip.list(), 0, tower::CargoPanel::maxListY(), dt);
  } else {
    drag_.step(buildingLayer, topY(), bottomY(), dt);
  }
  if (isAutoMoving) {
    moveAutomatically();
  }
  // Speed on the cargo list does not count, as the buttons move the tower.
  if (!isCargoTouch && std::abs(drag_.velocity()) > kFastScroll) {
    scrollButtons_->growForAMoment();
  }
}

void MainGame::moveAutomatically() {
  const float y = buildingLayer.y();
  // Past either end the direction turns back towards the other: below topY() it becomes true and y
  // grows, above bottomY() false and y shrinks. In between it is kept, so the tower may overstep
  // an end before it turns.
  if (y > bottomY() || y < topY()) {
    g_Data.autoMovDir = y < topY();
  }
  const auto step = static_cast<float>(g_Data.scrolSpd);
  buildingLayer.y(g_Data.autoMovDir ? y + step : y - step);
}

void MainGame::resumeAutoMovingWhenIdle() {
  // With the last touch at 100, a clock of 104 is not yet enough; it has to pass that. Once on,
  // the movement lasts until noteActivity() ends it.
  isAutoMoving = isAutoMoving || (g_Data.alwAutoMov && g_Data.gamTotSec - lastTouchSec > kIdleSeconds);
}

void MainGame::noteActivity() {
  isAutoMoving = false;
  lastTouchSec = g_Data.gamTotSec;
}

// Moves add up, so a second one must take the place of the first.
void MainGame::glideTo(float y, Action (*ease)(Action)) {
  // Stops just the action with this tag, and leaves others on the layer running.
  buildingLayer.stopAction(kGlideAction);
  buildingLayer.run(ease(moveTo(0.5F, {ui::layerCentreX(), y})), kGlideAction);
}

void MainGame::Callback_ToTop() {
  // Switches automatic movement off, which would otherwise shift the layer during the glide.
  noteActivity();
  ui::play(Sound::Click);
  glideTo(topY(), easeExpoOut);
}

void MainGame::Callback_ToBtm() {
  noteActivity();
  ui::play(Sound::Click);
  glideTo(across(towerDepth() - kSurfaceY), easeExpoOut);
}
