/*
 * Keeps the boosters' icons, texts and value formats in one constant table, and fills those
 * formats with the live value from g_Data. The table is read by the enumerator's number, so its
 * rows must follow the order of rules::Booster; a row out of place would give a booster another's
 * name and icon.
 */
#include "scenes/shop/booster_looks.h"

#include <array>

#include <fmt/core.h>

#include "model/numbers.h"

namespace shop {
namespace {

// clang-format off
constexpr std::array<BoosterLook, rules::kBoosterCount> kLooks{{
    {"icon_carrier.png", Text::Carrier, Text::CarrierEffect,
     Text::CarryingSkill, " :", "{}", "{}", "[+60]"},
    {"icon_laser_cannon.png", Text::LaserCannon, Text::LaserCannonEffect,
     Text::Power, " :", "{}", "{}", "[+100]"},
    {"icon_license.png", Text::SampleRefrigerator, Text::SampleRefrigeratorEffect,
     Text::Price, " :", "+{}%", "+{}%", "[+20%]"},
    {"icon_cube_detector.png", Text::CubeDetector, Text::CubeDetectorEffect},
    {"icon_boss_detector.png", Text::ZombieDetector, Text::ZombieDetectorEffect},
    {"icon_bio_arms.png", Text::SuperArms, Text::SuperArmsEffect,
     Text::Ap, ":", "+{}", "{}", "[+1000]"},
    {"icon_bomb_buster.png", Text::BombStrengthen, Text::BombStrengthenEffect,
     Text::Ap, ":", "+{}%", "+{}%", "[+100%]"},
    {"icon_sercher.png", Text::SearchShips, Text::SearchShipsEffect,
     Text::ReducedTime, ":", "-{}%", "-{}%", "[-5%]"},
    {"icon_bomb_center.png", Text::BombMaker, Text::BombMakerEffect,
     Text::Production, ":", "{}", "+{}", "[+1]"},
}};
// clang-format on

}  // namespace

const BoosterLook& lookOf(rules::Booster booster) {
  return kLooks[static_cast<std::size_t>(booster)];
}

// Since the caller picks the format, fmt::runtime leaves its check to run time, where a malformed
// one throws. A whole part of 40 turns "+{}%" into "+40%".
std::string valueText(rules::Booster booster, const char* format) {
  return fmt::format(fmt::runtime(format), wholePart(rules::boosterState(g_Data, booster).value));
}

}  // namespace shop
