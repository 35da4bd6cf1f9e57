#pragma once

#include <cstdint>
#include <string>

// A day of the device's calendar, in its own time zone, and the time of day on its clock.
struct LocalDate {
  int yearsSince1900 = 0;
  int dayOfYear = 0;  // 0 is 1 January
  int dayOfWeek = 0;  // 0 is Sunday
  int hour = 0;
  int minute = 0;
};

// Everything that the model needs from outside itself. The application implements it over the
// platform's store and the host; tests pass a fake. No call reports a failure.
class Surroundings {
 public:
  Surroundings() = default;
  Surroundings(const Surroundings&) = delete;
  Surroundings& operator=(const Surroundings&) = delete;
  virtual ~Surroundings() = default;

  // The engine's store. A read gives `fallback` when the key holds nothing.
  virtual bool getBool(const std::string& key, bool fallback) = 0;
  virtual std::int32_t getInt(const std::string& key, std::int32_t fallback) = 0;
  virtual float getFloat(const std::string& key, float fallback) = 0;
  virtual std::string getString(const std::string& key, const std::string& fallback) = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual void flush() = 0;

  // The host's store, which holds every 64-bit value and has no flush of its own.
  virtual std::int64_t getLong(const std::string& key, std::int64_t fallback) = 0;
  virtual void setLong(const std::string& key, std::int64_t value) = 0;

  // The device clock in whole seconds of the Unix epoch, and the day that it shows.
  virtual std::int64_t now() = 0;
  virtual LocalDate today() = 0;

  // The next of the rules' random numbers, 0 to 2^31 - 1. Looks draw from another source.
  virtual int random() = 0;
  // Seeds both sources anew, as the title screen does each time it is built.
  virtual void reseedRandom() = 0;

  // Notices for the host; nothing comes back.
  virtual void notifyFirstRun() = 0;
  virtual void submitBestFloor(int floor) = 0;
  virtual void reportAchievement(const std::string& id) = 0;
  virtual void sendEvent(const std::string& category, const std::string& action,
                         const std::string& label) = 0;
};
