/*
 * Provides the sky, skyline and road as single pieces, and addMovingScenery puts them together
 * with searchlights and endless scrolling. The movement consists of actions that the nodes run by
 * themselves, so a caller has nothing to update afterwards.
 */
#include "scenes/frontend/title/scenery.h"

namespace frontend {
namespace {

constexpr float kSkylinePitch = 511;

// The angle is where the light starts, the sweep how far it turns from there, both in degrees. A
// sweep takes the given seconds, and the rest follows it.
struct Searchlight {
  float x;
  float angle;
  float sweep;
  float seconds;
  float rest;
};

void addSearchlight(Node& parent, const Searchlight& light) {
  const auto turn = [&light](float degrees) { return easeInOut(rotateBy(light.seconds, degrees), 2); };
  parent.add<Sprite>("eff_light.png")
      .anchor(Anchor::BottomCentre)
      .at(across(light.x), 250 * g_Game_Rate_Y)
      .opacity(128)
      .rotation(light.angle)
      .run(forever(
          sequence(turn(light.sweep), delay(light.rest), turn(-light.sweep), delay(light.rest + 0.1F))));
}

// One of a row of copies that slides left for ever. Whichever has left the window rejoins at the far end.
void scroll(Node& copy, int slot, int copies, float pitch, float secondsPerSlot) {
  // The time grows with the distance, so the copies keep one speed and their spacing. With three
  // tiles at pitch 255 and one second a slot, tile 1 goes from 255 to -255 in two seconds, then
  // starts over from 510 and takes three. Placing also sets the height to 0.
  const auto slideOutFrom = [pitch, secondsPerSlot](int from) {
    const auto slots = static_cast<float>(from);
    return sequence(place({across(pitch * slots), 0}),
                    moveBy(secondsPerSlot * (slots + 1), {-across(pitch * (slots + 1)), 0}));
  };
  copy.x(across(pitch * static_cast<float>(slot)));
  copy.run(sequence(slideOutFrom(slot), forever(slideOutFrom(copies - 1))));
}

}  // namespace

Sprite& addSky(Node& parent) {
  return parent.add<Sprite>("bt_title_d.png").anchor(Anchor::TopLeft).y(fromTop(0)).scaleX(g_Game_Rate_X);
}

Sprite& addSkyline(Node& parent) {
  return ui::addPicture(parent, "bg_title_m.png").scaleX(g_Game_Rate_X);
}

Sprite& addRoadTile(Node& parent) {
  return ui::addPicture(parent, "title_tile(256x256).png").scaleX(g_Game_Rate_X);
}

void addMovingScenery(Node& parent) {
  constexpr int kSkylines = 2;
  constexpr int kRoadTiles = 3;
  addSky(parent).scaleY(g_Game_Rate_Y);
  addSearchlight(parent, {.x = 360, .angle = -40, .sweep = 50, .seconds = 8.1F, .rest = 0.8F});
  addSearchlight(parent, {.x = 400, .angle = 10, .sweep = -30, .seconds = 6.5F, .rest = 1.3F});
  for (int slot = 0; slot < kSkylines; ++slot) {
    scroll(addSkyline(parent).scaleY(g_Game_Rate_Y), slot, kSkylines, kSkylinePitch, 10);
  }
  for (int slot = 0; slot < kRoadTiles; ++slot) {
    auto& tile = addRoadTile(parent);
    // Tiles pass a slot a second and skylines one in ten, which makes the skyline seem far away.
    scroll(tile, slot, kRoadTiles, kRoadTilePitch, 1);
    lightUpLater(tile);
  }
}

void lightUpLater(Node& node) {
  node.color(Colors::Black).run(sequence(delay(kRevealDelay), tintTo(kRevealSeconds, Colors::White)));
}

}  // namespace frontend
