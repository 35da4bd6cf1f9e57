#pragma once

#include <cstdint>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// The samples in the vehicle: selling them for money, and getting them for Quantum Cubes. A kind is one of
// the first kCargoKindCount rows of smpTbl.
namespace rules {

// The drill has come down to where the kind is found.
[[nodiscard]] bool isKindReached(const GameData& data, int kind);

// The capacity that the vehicle bay states. It rounds the specialist's bonus by itself, so it can be a
// sample away from storageCapacity().
[[nodiscard]] std::int64_t statedCapacity(const GameData& data);

[[nodiscard]] std::int64_t saleValue(const GameData& data, int kind, std::int64_t count);
// A sale never fails. Both give the money paid, which may be 0.
std::int64_t sellAll(GameData& data, int kind);
std::int64_t sellTenth(GameData& data, int kind);

// Cubes are asked for before room.
struct ExchangeResult {
  std::optional<Shortfall> shortfall;
  bool lacksRoom = false;
  int gained = 0;
};
[[nodiscard]] ExchangeResult exchangeCubes(GameData& data, int kind);

}  // namespace rules
