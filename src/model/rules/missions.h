#pragma once

#include "model/game_data.h"

namespace rules {

// Finishes every mission for a floor, level, squad size or power that `reached` has come up to.
void finishMissions(GameData& data, MissionGoal goal, double reached);

// Counts one win toward the mission of a floor's super zombie, given by its row of bossTbl.
void countBossKill(GameData& data, int boss);

// The command centre lists a mission once the drill is past its floor.
[[nodiscard]] bool isMissionListed(const GameData& data, const t_achievement& mission);

// Pays a finished mission's reward and marks it claimed, which also puts out the top bar's mission light
// though other missions may still wait. False, and nothing changes, unless the mission is finished.
bool claimMission(GameData& data, int mission);

// Unlocks an achievement of the platform's game services. Reporting one again does no harm.
void reportAchievement(GameData& data, Achievement achievement);
// Unlocks those of the achievements for 100, 1,000 and 10,000 that the total has come up to.
void reportMilestones(GameData& data, int total, const std::array<Achievement, 3>& achievements);

}  // namespace rules
