#pragma once

#include <deque>
#include <random>

#include "app/services.h"
#include "model/surroundings.h"

namespace app {

// The model's surroundings in a running game: the save file, the host, the clock and the rules' dice.
class GameSurroundings : public Surroundings {
 public:
  explicit GameSurroundings(const Services& services);

  // Holds back the flushes that the work makes and commits them together when it is done, so that a crash
  // can never come between a price and its goods.
  void asOneTransaction(const std::function<void()>& work);
  void holdFlushesForGood() { isHoldingFlushes_ = true; }

  // Makes this the next of the rules' random numbers, after any forced earlier.
  void forceDraw(int value) { forcedDraws_.push_back(value); }

  bool getBool(const std::string& key, bool fallback) override;
  std::int32_t getInt(const std::string& key, std::int32_t fallback) override;
  float getFloat(const std::string& key, float fallback) override;
  std::string getString(const std::string& key, const std::string& fallback) override;
  void setBool(const std::string& key, bool value) override;
  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  void flush() override;

  std::int64_t getLong(const std::string& key, std::int64_t fallback) override;
  void setLong(const std::string& key, std::int64_t value) override;

  std::int64_t now() override;
  LocalDate today() override;

  int random() override;
  void reseedRandom() override;

  void notifyFirstRun() override;
  void submitBestFloor(int floor) override;
  void reportAchievement(const std::string& id) override;
  void sendEvent(const std::string& category, const std::string& action, const std::string& label) override;

 private:
  platform::SaveFile& save_;
  std::function<std::int64_t()> clock_;
  std::optional<std::uint32_t> seed_;
  std::mt19937 dice_;
  std::deque<int> forcedDraws_;
  bool isHoldingFlushes_ = false;
  bool isFlushHeld_ = false;
};

}  // namespace app
