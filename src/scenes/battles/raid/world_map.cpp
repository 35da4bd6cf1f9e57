/*
 * Draws the scrolling map with the boss on it and turns touches into drags and flings. The touch
 * handlers only record points and flags; scrollMap reads them at each update and places
 * layerWorldMap. While the finger is down the layer follows it, and afterwards scrollVelocity
 * carries it on until slowedFling brings it to rest.
 */
#include <cmath>

#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/raid/scene_raid.h"
#include "ui/kit.h"
#include "util/log.h"

// The world map: two copies side by side that wrap round, so that a drag never finds its end.
namespace {

constexpr float kMapTop = 700;
constexpr float kWrapLeft = -522;
constexpr float kWrapRight = 480;
constexpr float kSlowest = 10;  // points a frame under which a fling stops at once

// At x 480 the first copy begins at the right edge of the layout and the second fills the view.
// Past that the layer jumps back by one map width, and the picture looks the same.
float wrapped(float x) {
  if (x < kWrapLeft) {
    return x + raid::kWorldMapWidth;
  }
  return x > kWrapRight ? x - raid::kWorldMapWidth : x;
}

// Towards 0 by two points a frame, in double precision.
float slowedFling(float velocity, float dt) {
  // The fraction is cut off before the test, so 9.9 stops at once and 10.2 does not. At 60 frames
  // a second, 15 falls to 13, 11 and 9, then to 0.
  if (std::abs(std::trunc(velocity)) < kSlowest) {
    return 0;
  }
  const double slowing = 2.0 * 60.0 * dt;
  return static_cast<float>(velocity > 0 ? velocity - slowing : velocity + slowing);
}

}  // namespace

void Scene_Raid::init_worldmap() {
  isBossSmoke = false;
  const t_raid_boss& boss = g_Data.raidBosses.at(g_Data.raidBossIdx);
  const Vec2 bossAt{boss.posX, boss.posY};
  for (int copy = 0; copy < 2; ++copy) {
    auto& map = layerWorldMap.add<Sprite>("worldmap.jpg").anchor(Anchor::TopLeft).tag(211 + copy);
    map.at(-raid::kWorldMapWidth * static_cast<float>(copy), kMapTop);
    auto& ship = map.add<Sprite>(raid::bossPicture(g_Data.raidBossIdx)).scale(0.8F).at(bossAt).tag(220);
    // A child of the map and not of the bobbing ship, so the place to tap keeps still.
    map.add<Button>(Size{100, 100}).at(bossAt).onTap(this, &Scene_Raid::Callback_RaidBoss);
    auto& glow = ship.add<Sprite>(raid::bossGlowPicture(g_Data.raidBossIdx)).anchor(Anchor::BottomLeft);
    glow.scale(2).opacity(128).z(-1).run(forever(sequence(fadeTo(2, 0), fadeTo(2, 128))));
    ship.run(raid::bobbing(2, 10));
  }
}

// A puff over the boss on each map copy, rising and spreading as it fades.
void Scene_Raid::fCreateBossSmoke() {
  // This position is in the map picture's own space while the puffs join the layer, so shift adds
  // each copy's offset. Neither find is checked: init_worldmap must have set tags 211 and 220.
  const Vec2 bossAt = layerWorldMap.find(211)->find(220)->position();
  for (int copy = 0; copy < 2; ++copy) {
    const Vec2 shift{ui::scatter(6) - 3 - raid::kWorldMapWidth * static_cast<float>(copy),
                     ui::scatter(6) + 185};
    auto& puff = layerWorldMap.add<Sprite>("rocket_smog(32x32).png").at(bossAt + shift).scale(0.2F);
    puff.rotation(180 + ui::scatter(90));
    puff.run(spawn(moveBy(5, {0, 120}), scaleTo(5, 1), sequence(fadeOut(5), removeSelf())));
  }
}

bool Scene_Raid::onTouchBegan(Vec2 point) {
  touchStartPos = touchCurPos = touchPrevPos = point;
  isDragging = true;
  dragStartPos = layerWorldMap.position();
  isPanelDrag = false;
  const Rect panel{clipDropdown.position(), clipDropdown.size()};
  if (g_Data.isRaidDropdownOpen && panel.contains(point)) {
    util::logLine("rank touched!");
    isPanelDrag = true;
    panelDrag_.begin(point, layerDropdown);
  }
  scrollVelocity = 0;
  return true;
}

void Scene_Raid::onTouchMoved(Vec2 point) {
  touchPrevPos = std::exchange(touchCurPos, point);
  panelDrag_.move(point);
}

void Scene_Raid::onTouchEnded(Vec2 /*point*/) {
  isDragging = false;
  panelDrag_.end();
}

void Scene_Raid::onTouchCancelled() {
  onTouchEnded({});
}

void Scene_Raid::scrollMap(float dt) {
  float x = 0;
  if (isDragging) {
    scrollVelocity = touchCurPos.x - touchPrevPos.x;
    // Measured from where the drag began and not added up by frames, so a wrap leaves no error:
    // from -500, a pull of 30 to the left gives -530, which wrapped raises by one map width.
    x = dragStartPos.x - (touchStartPos.x - touchCurPos.x);
  } else {
    scrollVelocity = slowedFling(scrollVelocity, dt);
    x = layerWorldMap.x() + scrollVelocity * 0.5F;
  }
  layerWorldMap.x(wrapped(x));
}
