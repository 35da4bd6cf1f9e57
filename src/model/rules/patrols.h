#pragma once

#include <cstdint>
#include <optional>

#include "model/game_data.h"
#include "model/rules/wallet.h"

// The scouts' patrols over the five areas: when one is over, what finishing it early costs, and what a
// collection brings home. Areas are rows 0 to 4 of the patrol table; players see them as 1 to 5.
namespace rules {

enum class PatrolItem { Bombs, Trackers };

// What one collection paid, all of it saved before it is shown.
struct PatrolHaul {
  std::int64_t money = 0;
  std::int64_t cubes = 0;
  int items = 0;
  PatrolItem item = PatrolItem::Bombs;
  bool adDue = false;  // every area but the first makes an interstitial due
};

// The level of the area's scout, hired or not.
[[nodiscard]] int scoutLevel(const GameData& data, int area);

// Seconds until the patrol is over; 0 or less once it has run out.
[[nodiscard]] std::int64_t patrolSecondsLeft(const GameData& data, int area);
// The patrol waits to be collected: finished early, or its time is up.
[[nodiscard]] bool isPatrolOver(const GameData& data, int area);
// Marks and saves every open area whose time is up as finished.
void notePatrolsRunOut(GameData& data);

// Cubes for finishing the running patrol now: 3 for each whole minute left, and 1. A patrol that is over
// costs nothing.
[[nodiscard]] std::int64_t finishNowPrice(const GameData& data, int area);
// Ends the running patrol at the price that the player was quoted, or at none if it is already over.
// The start time stays as it was.
[[nodiscard]] std::optional<Shortfall> finishPatrolNow(GameData& data, int area, std::int64_t quoted);

// Pays a patrol that is over and sends the scout out again at once; nothing for one still running. The
// dice decide the money, the kind of item and, from the third area on, whether one more item was found,
// in that order.
std::optional<PatrolHaul> collectPatrol(GameData& data, int area);

}  // namespace rules
