#pragma once

#include "engine/node.h"

// Rewards that fly, one after the other, from where they were earned to where the screen counts them.
namespace facilities {

// Coins to the top bar's money.
void fCerem_Coin(engine::Node& parent, engine::Vec2 origin, int count);
// Cubes to the command centre's cube counter.
void fCerem_Cube(engine::Node& parent, engine::Vec2 origin, int count);

}  // namespace facilities
