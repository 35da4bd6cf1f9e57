#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/save/key_table.h"
#include "model/surroundings.h"

// Surroundings in memory for the rules' tests: stores that can be preset and inspected, a clock that
// stands still, scripted random numbers, and a record of all that was written and sent.
class FakeSurroundings : public Surroundings {
 public:
  std::map<std::string, save::Value> stored;
  std::vector<std::string> writes;  // the keys in order, with "flush" for each flush
  std::vector<std::string> notices;
  std::deque<int> draws;  // the next random numbers; 0 once they run out
  // Noon on Wednesday, 7 January 2026.
  std::int64_t clock = 1'767'787'200;
  LocalDate date{.yearsSince1900 = 126, .dayOfYear = 6, .dayOfWeek = 3, .hour = 12};

  bool getBool(const std::string& key, bool fallback) override { return get(key, fallback); }
  std::int32_t getInt(const std::string& key, std::int32_t fallback) override { return get(key, fallback); }
  float getFloat(const std::string& key, float fallback) override { return get(key, fallback); }
  std::string getString(const std::string& key, const std::string& fallback) override {
    return get(key, fallback);
  }
  std::int64_t getLong(const std::string& key, std::int64_t fallback) override { return get(key, fallback); }

  void setBool(const std::string& key, bool value) override { put(key, value); }
  void setInt(const std::string& key, std::int32_t value) override { put(key, value); }
  void setFloat(const std::string& key, float value) override { put(key, value); }
  void setString(const std::string& key, const std::string& value) override { put(key, value); }
  void setLong(const std::string& key, std::int64_t value) override { put(key, value); }
  void flush() override { writes.emplace_back("flush"); }

  std::int64_t now() override { return clock; }
  LocalDate today() override { return date; }

  int random() override {
    if (draws.empty()) {
      return 0;
    }
    const int draw = draws.front();
    draws.pop_front();
    return draw;
  }
  void reseedRandom() override {}

  void notifyFirstRun() override { notices.emplace_back("first run"); }
  void submitBestFloor(int floor) override { notices.push_back("best floor " + std::to_string(floor)); }
  void reportAchievement(const std::string& id) override { notices.push_back("achievement " + id); }
  void sendEvent(const std::string& category, const std::string& action, const std::string& label) override {
    notices.push_back("event " + category + " " + action + " " + label);
  }

 private:
  // Throws if the key holds another type: that would be a fault in the game.
  template <typename Type>
  [[nodiscard]] Type get(const std::string& key, const Type& fallback) const {
    const auto found = stored.find(key);
    return found == stored.end() ? fallback : std::get<Type>(found->second);
  }

  template <typename Type>
  void put(const std::string& key, const Type& value) {
    stored[key].emplace<Type>(value);
    writes.push_back(key);
  }
};
