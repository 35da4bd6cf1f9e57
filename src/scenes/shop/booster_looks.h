#pragma once

#include <string>

#include "model/rules/boosters.h"
#include "text/slots.h"

namespace shop {

// How the boosters tab and the ceremony present a booster.
struct BoosterLook {
  const char* icon;
  Text name;
  Text description;

  // A detector has no value, and leaves the rest out.
  Text valueName{};
  const char* colon = "";
  const char* listFormat = "";
  const char* ceremonyFormat = "";
  const char* gainPerLevel = "";
};

[[nodiscard]] const BoosterLook& lookOf(rules::Booster booster);

// The booster's present value in one of its two formats.
[[nodiscard]] std::string valueText(rules::Booster booster, const char* format);

}  // namespace shop
