#pragma once

#include <string>

#include "engine/label.h"

// Steps that a battle shown as a chain of timed actions is made of.
namespace quick_match {

// A chance in percent, as the odds show it.
[[nodiscard]] std::string oddsText(float percent);
// The big number over a side's floor, which rolls until it settles.
engine::Label& addOdds(engine::Node& parent, engine::Vec2 centre, int tag);
void rollOdds(engine::Label& odds);
// Shows the chance, blinks and goes.
void settleOdds(engine::Label& odds, float percent);

// A result word that pulses and goes, after a delay.
void addStamp(engine::Node& parent, const std::string& picture, engine::Vec2 centre);
void addBlinkingStamp(engine::Node& parent, const std::string& picture, engine::Vec2 centre);

}  // namespace quick_match
