/*
 * Connects the model to what surrounds it: flags, 32-bit numbers, floats and texts go to the save
 * file, 64-bit numbers and notices go out as bridge requests, and time comes from the clock handed
 * in at launch. Changes are committed through flush, which a running transaction turns into a note
 * to commit later. Random numbers come from the forced queue first, and from the generator once
 * that is empty.
 */
#include "app/game_surroundings.h"

#include <utility>

#include "bridge/requests.h"
#include "ui/random.h"

namespace app {

GameSurroundings::GameSurroundings(const Services& services)
    : save_(services.save), clock_(services.clock), seed_(services.seed) {}

void GameSurroundings::asOneTransaction(const std::function<void()>& work) {
  // The former state is put back rather than false, so a nested transaction, or one begun after
  // holdFlushesForGood, stays held. Its flush below then only sets isFlushHeld_ again, and the
  // commit is left to the outermost transaction.
  const bool wasHolding = std::exchange(isHoldingFlushes_, true);
  work();
  isHoldingFlushes_ = wasHolding;
  if (std::exchange(isFlushHeld_, false)) {
    flush();
  }
}

void GameSurroundings::flush() {
  if (isHoldingFlushes_) {
    isFlushHeld_ = true;
  } else {
    save_.commit();
  }
}

bool GameSurroundings::getBool(const std::string& key, bool fallback) {
  return save_.get(key, fallback);
}
std::int32_t GameSurroundings::getInt(const std::string& key, std::int32_t fallback) {
  return save_.get(key, fallback);
}
float GameSurroundings::getFloat(const std::string& key, float fallback) {
  return save_.get(key, fallback);
}
std::string GameSurroundings::getString(const std::string& key, const std::string& fallback) {
  return save_.get(key, fallback);
}

void GameSurroundings::setBool(const std::string& key, bool value) {
  save_.set(key, value);
}
void GameSurroundings::setInt(const std::string& key, std::int32_t value) {
  save_.set(key, value);
}
void GameSurroundings::setFloat(const std::string& key, float value) {
  save_.set(key, value);
}
void GameSurroundings::setString(const std::string& key, const std::string& value) {
  save_.set(key, value);
}

std::int64_t GameSurroundings::getLong(const std::string& key, std::int64_t fallback) {
  return getLongForKeyJNI(key, fallback);
}
void GameSurroundings::setLong(const std::string& key, std::int64_t value) {
  setLongForKeyJNI(key, value);
}

std::int64_t GameSurroundings::now() {
  return clock_();
}

LocalDate GameSurroundings::today() {
  const std::time_t time = now();
  std::tm local{};
  ::localtime_r(&time, &local);
  // The fields keep the ranges of std::tm: 1 January 2024, a Monday, gives 124, 0 and 1.
  return {.yearsSince1900 = local.tm_year,
          .dayOfYear = local.tm_yday,
          .dayOfWeek = local.tm_wday,
          .hour = local.tm_hour,
          .minute = local.tm_min};
}

int GameSurroundings::random() {
  if (forcedDraws_.empty()) {
    // Dropping the lowest of the 32 bits keeps the result between 0 and 2147483647, so the cast
    // never makes it negative.
    return static_cast<int>(dice_() >> 1U);
  }
  const int value = forcedDraws_.front();
  forcedDraws_.pop_front();
  return value;
}

void GameSurroundings::reseedRandom() {
  // With a fixed seed each call restarts the same sequence. Forced draws stay queued and still
  // come first.
  const std::uint32_t seed = seed_.value_or(static_cast<std::uint32_t>(now()));
  dice_.seed(seed);
  ui::seedLooks(seed);
}

void GameSurroundings::notifyFirstRun() {
  androidFirstSaveJNI();
}
void GameSurroundings::submitBestFloor(int floor) {
  submitBestFloorJNI(floor);
}
void GameSurroundings::reportAchievement(const std::string& id) {
  reportAchievementJNI(id);
}
void GameSurroundings::sendEvent(const std::string& category, const std::string& action,
                                 const std::string& label) {
  sendEventJNI(category, action, label);
}

}  // namespace app
