#pragma once

// The save as scripts see it. All of these throw ScriptError for an unknown key or a value of another type.

#include <string>

namespace replay {

class Rig;

// Commits the value to each key that the name stands for.
void setKeys(Rig& rig, const std::string& names, const std::string& value);

// Throws Failure unless the next launch would load the value, or a number in LOW..HIGH, from each key.
void expectKeys(Rig& rig, const std::string& names, const std::string& wanted);

void printKeys(Rig& rig);

}  // namespace replay
