#pragma once

#include "engine/sprite.h"

// The small change of a fight. Each effect adds sprites that remove themselves, and keeps no state.
namespace actors {

void fDropBulletShell(engine::Node& shooter);
// The rocket flies off to the left and bursts beyond the edge of the shooter's floor.
void fBazookaFire(engine::Node& shooter);

// One drop, on the node's parent, that leaps from `start` to `target` and lies there for a moment.
void fCreateBlood(const engine::Node& node, engine::Vec2 start, int z, engine::Vec2 target, float height);

void fCreateBoom(engine::Node& parent, engine::Vec2 position, float delaySeconds);
// Nine explosions that run along a floor from where its gate stood.
void blowUpGate(engine::Node& floor);

// One frame's sparks at a floor's gate: a yellow one, or three cyan ones under the laser.
void throwDrillSparks(engine::Node& floor, bool withLaser, int z);

// Turns the node round, children and all.
void fFlipSprite(engine::Node& node);

// The shadow that shares its owner's canvas.
engine::Sprite& addShadow(engine::Node& owner, const std::string& picture);

}  // namespace actors
