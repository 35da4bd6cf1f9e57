#pragma once

// Surroundings whose every read takes its value from the fuzzer's input, and whose writes go nowhere.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/surroundings.h"

namespace fuzz {

class ArbitraryStore : public Surroundings {
 public:
  ArbitraryStore(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), left_(size) {}

  bool getBool(const std::string& /*key*/, bool fallback) override {
    return take<std::uint8_t>(fallback) & 1U;
  }
  std::int32_t getInt(const std::string& /*key*/, std::int32_t fallback) override { return take(fallback); }
  float getFloat(const std::string& /*key*/, float fallback) override { return take(fallback); }
  std::int64_t getLong(const std::string& /*key*/, std::int64_t fallback) override { return take(fallback); }
  std::string getString(const std::string& /*key*/, const std::string& fallback) override {
    const std::size_t length = take<std::uint8_t>(0) % 40U;
    if (length > left_) {
      return fallback;
    }
    std::string text(reinterpret_cast<const char*>(bytes_), length);
    bytes_ += length;
    left_ -= length;
    return text;
  }

  void setBool(const std::string& /*key*/, bool /*value*/) override {}
  void setInt(const std::string& /*key*/, std::int32_t /*value*/) override {}
  void setFloat(const std::string& /*key*/, float /*value*/) override {}
  void setString(const std::string& /*key*/, const std::string& /*value*/) override {}
  void setLong(const std::string& /*key*/, std::int64_t /*value*/) override {}
  void flush() override {}

  std::int64_t now() override { return 1'767'787'200; }
  LocalDate today() override { return {.yearsSince1900 = 126, .dayOfYear = 6, .dayOfWeek = 3}; }
  int random() override { return take<std::int32_t>(0) & 0x7fffffff; }
  void reseedRandom() override {}

  void notifyFirstRun() override {}
  void submitBestFloor(int /*floor*/) override {}
  void reportAchievement(const std::string& /*id*/) override {}
  void sendEvent(const std::string& /*category*/, const std::string& /*action*/,
                 const std::string& /*label*/) override {}

 private:
  // Once the input runs out, every key reads as never written.
  template <typename Value>
  Value take(Value fallback) {
    if (left_ < sizeof(Value)) {
      return fallback;
    }
    Value value;
    std::memcpy(&value, bytes_, sizeof(Value));
    bytes_ += sizeof(Value);
    left_ -= sizeof(Value);
    return value;
  }

  const std::uint8_t* bytes_;
  std::size_t left_;
};

}  // namespace fuzz
