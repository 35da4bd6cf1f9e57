#pragma once

#include "engine/sprite.h"

namespace actors {

// A common zombie with its shadow, shuffling on the spot. It faces right and is placed by its feet.
class Zombie : public engine::Chained<Zombie, engine::Sprite> {
 public:
  // Each one takes its steps a little faster than this, so that a crowd does not march in time.
  explicit Zombie(float slowestSecondsPerFrame);
};

// A bullet strikes: the zombie darkens, reels and bleeds.
void fZombieHit(engine::Node& zombie);
// Leaves the zombie's pieces tumbling where it stands: to the left, or mirrored if its picture is. The
// zombie itself is the caller's to remove or reuse.
void Ceremony_ZombieDie(engine::Sprite& zombie);

// The zombies of a cleared floor, which walk into the squad's fire, fall and come again for ever.
void addHorde(engine::Node& floor, int count);

}  // namespace actors
