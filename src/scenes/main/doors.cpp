// The doors of the cleared floors, and what comes out of them.

#include "model/rules/doors.h"

#include "scenes/main/finds.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/main_game.h"

void MainGame::updateDoors() {
  // Only floors inside the window need a redraw. Any other gets its door from the data when its
  // strip is built again.
  for (const int floor : rules::tickDoors(g_Data)) {
    if (tower::ClearedFloor* strip = floorNodes.clearedFloor(floor)) {
      strip->showDoor();
    }
  }
}

void MainGame::Callback_SurvivorDoor(int floor) {
  tower::ClearedFloor* strip = floorNodes.clearedFloor(floor);
  // The strip is looked up before the door is emptied, so a floor outside the window keeps what is
  // behind its door.
  const auto found = strip != nullptr ? rules::emptyDoor(g_Data, floor) : std::nullopt;
  if (!found) {
    return;
  }
  ui::playDespiteCall(Sound::SurvivorDoor);
  strip->swingDoor();
  if (found->survivorKind) {
    strip->releaseSurvivors(*found->survivorKind, found->count);
  } else {
    sendCubesToCounter(*strip, found->count);
  }
  if (found->isFirstOfKind) {
    introduceFind(found->survivorKind);
  }
}

void MainGame::introduceFind(std::optional<int> survivorKind) {
  if (!survivorKind) {
    tower::TUTO_QcubeFirst(*this);
    return;
  }
  if (doorHint_) {
    doorHint_->remove();
  }
  tower::Ceremony_firstSurvivor(*this, *survivorKind);
}

void MainGame::sendCubesToCounter(const Node& strip, int count) {
  const Vec2 start = strip.toWindow({67, 52});
  const Vec2 way = Vec2{g_Game_Width - 84, fromTop(126)} - start;
  // Sideways and upward moves run together with different easing, which bends the path into a
  // curve. The cube doubles in size during the first second and shrinks back during the next.
  const Action flight = spawn(sequence(scaleTo(1, 2), scaleTo(1, 1)), easeIn(moveBy(2, {way.x, 0}), 4),
                              easeOut(moveBy(2, {0, way.y}), 2));
  for (int place = 0; place < count; ++place) {
    // The cubes belong to the scene and not to the strip, so they fly in window coordinates and
    // outlast a strip that leaves the window.
    auto& cube = ui::addSampleIcon(*this, kQuantumCube).at(start).z(9);
    tower::addCubeShimmer(cube);
    cube.run(sequence(tower::waitInLine(place), flight, call([this, &cube] { fCubeAnimEnd(cube); })));
  }
}

void MainGame::fCubeAnimEnd(Node& cube) {
  cube.remove();
  shopButton_->run(sequence(scaleTo(0.05F, 1.2F), scaleTo(0.1F, 1)));
}
