/*
 * Sends a number of icons from one point to a counter, where each swells for a moment and removes
 * itself. The two entry points differ only in the picture, the goal and the pause they give to
 * fly, which starts the actions and returns without waiting for them.
 */
#include "scenes/facilities/rewards/fly_ins.h"

#include <string>

#include "ui/kit.h"

namespace facilities {
namespace {

struct Flight {
  std::string picture;
  bool mirrored;
  Vec2 target;
  float pause;  // between one and the next
};

void fly(Node& parent, const Flight& flight, Vec2 origin, int count) {
  const Action path = sequence(show(), easeOut(moveTo(0.5F, flight.target), 2), scaleTo(0.05F, 2),
                               scaleTo(0.1F, 1), removeSelf());
  for (int i = 0; i < count; ++i) {
    auto& item = parent.add<Sprite>(flight.picture).flipX(flight.mirrored).at(origin).z(ui::kPopupZ);
    // Hidden until its turn, when the path's first step shows it: with a pause of 0.2 the third
    // cube sets off after 0.4 seconds.
    item.visible(false).run(sequence(delay(flight.pause * static_cast<float>(i)), path));
  }
}

}  // namespace

void fCerem_Coin(Node& parent, Vec2 origin, int count) {
  fly(parent, {"icon_money_big.png", true, {across(22), fromTop(20)}, 0.1F}, origin, count);
}

void fCerem_Cube(Node& parent, Vec2 origin, int count) {
  fly(parent, {"icon_cube.png", false, {across(406), fromTop(119)}, 0.2F}, origin, count);
}

}  // namespace facilities
