#pragma once

#include "ui/kit.h"

// The night road to the lab, which the title, the terms and the quit screen all stand in front of. Each
// piece is as wide as the window needs it.
namespace frontend {

// Hangs from the top of the window.
Sprite& addSky(Node& parent);
Sprite& addSkyline(Node& parent);
Sprite& addRoadTile(Node& parent);
// From one tile to the next; they overlap by a point.
inline constexpr float kRoadTilePitch = 255;

// The whole of it, as seen from a vehicle at full speed.
void addMovingScenery(Node& parent);

// The foreground is a silhouette at first, and lights up as the buttons come.
inline constexpr float kRevealDelay = 2;
inline constexpr float kRevealSeconds = 0.5F;
void lightUpLater(Node& node);

}  // namespace frontend
