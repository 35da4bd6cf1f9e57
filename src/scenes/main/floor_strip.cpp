#include "scenes/main/floor_strip.h"

#include <fmt/format.h>

namespace tower {

// Whatever reaches above a floor's ceiling is drawn over the floor above, wherever the player came from.
FloorStrip::FloorStrip(int floor) : FloorGround(floor) {
  anchor(Anchor::TopLeft).at(0, floorTopY(floor)).z(floor).tag(floor);
  auto& number = add<Label>(fmt::format("{:04}F", floor), 15).shrinkToFit(45).color(Colors::LightGrey);
  number.anchor(Anchor::BottomRight).at(46, 1);
}

Sprite& FloorStrip::addShade(const Rect& area) {
  return ui::addBox(*this, area, Colors::Black, 170);
}

Sprite& addReadyHalo(Node& parent, Vec2 centre, float secondsPerFrame, float secondsPerTurn) {
  auto& halo = parent.add<Sprite>("detEff_01.png").glow().scale(1.5F).at(centre).visible(false);
  halo.run(forever(animate(frameNames("detEff_{:02}.png", 1, 48), secondsPerFrame)));
  return halo.run(forever(rotateBy(secondsPerTurn, 360)));
}

}  // namespace tower
