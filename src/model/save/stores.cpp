/*
 * Turns typed calls on the two stores into one read and one write over Value. The type held by the
 * variant picks the store call: for a read that is the type of the fallback, for a write that of
 * the value. Reads also bring numbers into the key's range, while writes pass values on unchanged.
 */
#include <algorithm>
#include <cmath>

#include "model/save/key_table.h"

namespace save {
namespace {

template <typename Number>
Number clampTo(const Key& key, Number number) {
  if (!key.range) {
    return number;
  }
  return std::clamp(number, static_cast<Number>(key.range->min), static_cast<Number>(key.range->max));
}

struct Reader {
  Surroundings& stores;
  const Key& key;

  Value operator()(bool fallback) const { return stores.getBool(key.name, fallback); }
  Value operator()(const std::string& fallback) const { return stores.getString(key.name, fallback); }
  Value operator()(std::int64_t fallback) const { return clampTo(key, stores.getLong(key.name, fallback)); }

  Value operator()(float fallback) const {
    // NaN is caught before the clamp, because its comparisons are all false and std::clamp would
    // hand it back.
    const float number = stores.getFloat(key.name, fallback);
    return std::isnan(number) ? fallback : clampTo(key, number);
  }

  Value operator()(int fallback) const {
    int number = stores.getInt(key.name, fallback);
    // Narrowing comes before the repair or clamp, so those see the 16-bit value: a stored 70000
    // becomes 4464.
    if (key.field && key.field->is16Bit) {
      number = static_cast<std::int16_t>(number);
    }
    // A repair function replaces the clamp, so it must keep the range itself.
    return key.repair != nullptr ? key.repair(number) : clampTo(key, number);
  }
};

struct Writer {
  Surroundings& stores;
  const std::string& name;

  void operator()(bool value) const { stores.setBool(name, value); }
  void operator()(int value) const { stores.setInt(name, value); }
  void operator()(float value) const { stores.setFloat(name, value); }
  void operator()(const std::string& value) const { stores.setString(name, value); }
  void operator()(std::int64_t value) const { stores.setLong(name, value); }
};

}  // namespace

Value read(Surroundings& stores, const Key& key, const Value& fallback) {
  return std::visit(Reader{stores, key}, fallback);
}

void write(Surroundings& stores, const std::string& name, const Value& value) {
  std::visit(Writer{stores, name}, value);
}

}  // namespace save
