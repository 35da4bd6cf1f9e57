#pragma once

#include <cstdint>

#include "model/records.h"
#include "ui/popup.h"

// The ceremonies for what the player finds in the tower. Each drops its picture into the middle of the
// darkened screen, and can be closed once the words have appeared.
namespace tower {

void Ceremony_firstSurvivor(engine::Node& scene, int kind);
void TUTO_QcubeFirst(engine::Node& scene);
// A story item, on two pages: the find, then what somebody says about it.
void Mission_Event(engine::Node& scene, const t_achievement& mission);
ui::Ceremony& supplyBox_Event(engine::Node& scene, std::int64_t money);

// The light behind a Quantum Cube's icon.
void addCubeShimmer(engine::Node& cube);

}  // namespace tower
