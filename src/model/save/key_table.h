#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/game_data.h"

// The save format: every key with its type, field, default and range.
namespace save {

// A stored value. 64-bit numbers live in the host's store, all others in the engine's.
using Value = std::variant<bool, int, float, std::string, std::int64_t>;

inline constexpr const char* kMarkerKey = "saved";
inline constexpr int kSavedGameMarker = 999;
inline constexpr const char* kUserIdKey = "zombieostrel.cs.userid";
// Tells the host what its next cloud exchange is to be.
inline constexpr const char* kCloudRequestKey = "checkparsefunction";
inline constexpr int kCloudSaveRequest = 1;
inline constexpr int kCloudLoadRequest = 2;

struct Range {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

// Where a field lies in any GameData, and how it converts to and from its stored type.
struct Field {
  std::size_t offset = 0;
  bool is16Bit = false;
  Value (*get)(const void* field) = nullptr;
  void (*set)(void* field, const Value& value) = nullptr;

  [[nodiscard]] Value valueIn(const GameData& data) const;
  void assign(GameData& data, const Value& value) const;
};

struct Key {
  std::string name;
  Value fallback;                // loaded when nothing is stored; its type is the key's type
  std::optional<Field> field;    // none for the marker, the user id and the cloud request
  std::optional<Range> range;    // numbers outside it are clamped
  int (*repair)(int) = nullptr;  // for a set of values that is not a range
  bool isInSavedGame = true;     // read by loadGameLocal
};

// All keys, those of the saved game in the order in which they are loaded.
[[nodiscard]] std::span<const Key> keyTable();
[[nodiscard]] const Key* findKey(std::string_view name);
// The key of a field of `data`. Throws std::logic_error for anything else.
[[nodiscard]] const Key& keyOf(const GameData& data, const void* field);

// What a load makes of the key: the stored value, or else `fallback`, brought into range.
[[nodiscard]] Value read(Surroundings& stores, const Key& key, const Value& fallback);
// Writes to the store that the value's type belongs in, without a flush.
void write(Surroundings& stores, const std::string& name, const Value& value);

}  // namespace save
