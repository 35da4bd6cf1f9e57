#pragma once

#include "engine/node.h"

namespace tower {

// Asks the player for a review in the store.
void popup_writeReview(engine::Node& scene);

}  // namespace tower
