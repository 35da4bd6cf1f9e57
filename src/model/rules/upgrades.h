#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// The track on which the vehicle and the robot's three parts rise a level at a time: the plan of the next
// level is bought with money, and then built either of samples or for Quantum Cubes.
namespace rules {

enum class Equipment { Vehicle, Drill, Body, Turbine };

struct EquipmentLevel {
  Text name{};
  double rating = 0;  // the table's capacity, power or multiplier
  std::int64_t planPrice = 0;
  Materials materials{};
};

[[nodiscard]] int levelOf(const GameData& data, Equipment equipment);
// Throws for a level outside 1 to kTopLevel, as does everything about the next level once there is none.
[[nodiscard]] EquipmentLevel describeLevel(const GameData& data, Equipment equipment, int level);
[[nodiscard]] EquipmentLevel nextLevel(const GameData& data, Equipment equipment);

[[nodiscard]] bool hasPlan(const GameData& data, Equipment equipment);
[[nodiscard]] std::optional<Shortfall> checkPlan(const GameData& data, Equipment equipment);
[[nodiscard]] std::optional<Shortfall> buyPlan(GameData& data, Equipment equipment);

[[nodiscard]] std::int64_t missingSamples(const GameData& data, const t_material& material);
[[nodiscard]] bool hasMaterials(const GameData& data, Equipment equipment);
// False, and nothing changes, if any material is short.
[[nodiscard]] bool buildOfMaterials(GameData& data, Equipment equipment);

// In cubes, for the whole of the materials whatever is held. Building this way uses no samples.
[[nodiscard]] std::int64_t buildNowPrice(const GameData& data, Equipment equipment);
[[nodiscard]] std::optional<Shortfall> buildNow(GameData& data, Equipment equipment);

// The vehicle's capacity or the whole robot's power if the equipment had the given level, by the tables
// alone: without enhancements and specialists.
[[nodiscard]] double tableRatingWith(const GameData& data, Equipment equipment, int level);

}  // namespace rules
