#pragma once

#include <string_view>

#include "ui/operator_box.h"

namespace tower {

// A few words from the operator, which go after three seconds or at a tap. Several may lie on top of each
// other.
void fOLMessage(engine::Node& scene, std::string_view words, ui::OperatorFace face);

// Her longer speeches: a message every four seconds. Two that overlap are both told in full.
void TUTO_OperatorGreet(engine::Node& scene);
void TUTO_OperatorRoboEpilogue(engine::Node& scene);
void TUTO_OperatorSupplybox(engine::Node& scene);
void TUTO_EndingEpilogue(engine::Node& scene);

}  // namespace tower
