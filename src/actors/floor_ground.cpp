/*
 * Picks a floor's background by its zone: four zones share a picture, stacked as bands. Zone 6
 * gives bg_002 and the band two floor heights down.
 */
#include "actors/floor_ground.h"

#include <fmt/format.h>

#include "ui/kit.h"

namespace actors {
namespace {

constexpr int kZonesPerPicture = 4;
constexpr int kEndlessZone = 20;

int zoneOf(int floor) {
  const t_floor* row = g_Data.floorAt(floor);
  // Zone 20 leads to bg_006 and its topmost band.
  return row != nullptr ? row->zoneIdx : kEndlessZone;
}

}  // namespace

std::string groundPicture(int floor) {
  return fmt::format("bg_{:03}(480x128).png", zoneOf(floor) / kZonesPerPicture + 1);
}

Rect groundBand(int floor) {
  return {0, static_cast<float>(zoneOf(floor) % kZonesPerPicture * kFloorHeight), 480, kFloorHeight};
}

FloorGround::FloorGround(int floor) : Chained(groundPicture(floor), groundBand(floor)) {}

Sprite& addLiftGate(Node& floor) {
  return ui::addPicture(floor, "gate_ev.png", {400, 52});
}

}  // namespace actors
