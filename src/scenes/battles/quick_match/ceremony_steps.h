#pragma once

#include <string>

#include "engine/label.h"

// Steps that a battle shown as a chain of timed actions is made of.
namespace quick_match {

// A result word that pulses and goes, after a delay.
void addStamp(engine::Node& parent, const std::string& picture, engine::Vec2 centre);
void addBlinkingStamp(engine::Node& parent, const std::string& picture, engine::Vec2 centre);

}  // namespace quick_match
