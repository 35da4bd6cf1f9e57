#pragma once

#include "model/game_data.h"
#include "text/text.h"

// The game's content. Each function fills its tables of a fresh record with their new-game state.
namespace tables {

void fillSoldiers(GameData& data);
// Places the story items, so the missions must be there first.
void fillFloors(GameData& data);
void fillSurvivors(GameData& data);
void fillSuperZombies(GameData& data);
void fillSpecialists(GameData& data);
void fillPatrolAreas(GameData& data);
void fillDailyBonus(GameData& data);
void fillRaid(GameData& data);
void fillCountries(GameData& data);

}  // namespace tables
