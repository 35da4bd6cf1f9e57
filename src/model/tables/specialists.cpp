/*
 * Fills the specialists and the patrol areas, and sets what is available at the start of a game.
 * Specialists are looked up by their enum value, so the rows must stand in the enum's order. The
 * two tables meet in the scouts: each patrol area names one, and the first area's scout is open
 * from the start, which fits that area's patrol already running. In both functions the flags are
 * set after the table, because assigning the table replaces whole rows.
 */
#include "model/tables/tables.h"

// The index starts again at 0 in each grade, so a specialist is identified within the draw tables
// by grade and index together: LadyHawk is 0 among the high ones, IronShark 0 among the rare ones.
void tables::fillSpecialists(GameData& data) {
  // Name, effect, effect per level, grade, index in the grade, top level.
  data.spelTbl = {{{
      {Text::SpecialistRedFox, Text::SpecialistRedFoxEffect, 7, SPEL_GRADE_NORMAL, 0, 300},
      {Text::SpecialistJackMclaine, Text::SpecialistJackMclaineEffect, 7, SPEL_GRADE_NORMAL, 1, 300},
      {Text::SpecialistArea1Scout, Text::SpecialistArea1ScoutEffect, 10, SPEL_GRADE_NORMAL, 2, 300},
      {Text::SpecialistArea2Scout, Text::SpecialistArea2ScoutEffect, 30, SPEL_GRADE_NORMAL, 3, 300},
      {Text::SpecialistMotorEngineer, Text::SpecialistMotorEngineerEffect, 7, SPEL_GRADE_NORMAL, 4, 300},
      {Text::SpecialistLaserMaster, Text::SpecialistLaserMasterEffect, 2, SPEL_GRADE_NORMAL, 5, 300},
      {Text::SpecialistRescueForce, Text::SpecialistRescueForceEffect, 15, SPEL_GRADE_NORMAL, 6, 300},
      {Text::SpecialistDrillEngineer, Text::SpecialistDrillEngineerEffect, 15, SPEL_GRADE_NORMAL, 7, 300},
      {Text::SpecialistBodyEngineer, Text::SpecialistBodyEngineerEffect, 15, SPEL_GRADE_NORMAL, 8, 300},
      {Text::SpecialistTurbineEngineer, Text::SpecialistTurbineEngineerEffect, 15, SPEL_GRADE_NORMAL, 9, 300},
      {Text::SpecialistSupplyingSquad, Text::SpecialistSupplyingSquadEffect, 50, SPEL_GRADE_NORMAL, 10, 300},
      {Text::SpecialistLadyHawk, Text::SpecialistLadyHawkEffect, 14, SPEL_GRADE_HIGH, 0, 300},
      {Text::SpecialistMrBloodJacket, Text::SpecialistMrBloodJacketEffect, 14, SPEL_GRADE_HIGH, 1, 300},
      {Text::SpecialistArea3Scout, Text::SpecialistArea3ScoutEffect, 60, SPEL_GRADE_HIGH, 2, 300},
      {Text::SpecialistArea4Scout, Text::SpecialistArea4ScoutEffect, 120, SPEL_GRADE_HIGH, 3, 300},
      {Text::SpecialistCubeFinder, Text::SpecialistCubeFinderEffect, 20, SPEL_GRADE_HIGH, 4, 300},
      {Text::SpecialistCarrierEngineer, Text::SpecialistCarrierEngineerEffect, 20, SPEL_GRADE_HIGH, 5, 300},
      {Text::SpecialistBombEngineer, Text::SpecialistBombEngineerEffect, 1, SPEL_GRADE_HIGH, 6, 100},
      {Text::SpecialistIronShark, Text::SpecialistIronSharkEffect, 21, SPEL_GRADE_RARE, 0, 300},
      {Text::SpecialistArea5Scout, Text::SpecialistArea5ScoutEffect, 240, SPEL_GRADE_RARE, 1, 300},
      {Text::SpecialistDoctorSuperArms, Text::SpecialistDoctorSuperArmsEffect, 5, SPEL_GRADE_RARE, 2, 300},
  }}};
  // The others can be drawn once the squad or the boosters have something for them to improve.
  using enum Specialist;
  // Thirteen of the 21 can be drawn at once; the other eight keep the flag's default.
  for (const Specialist who :
       {RedFox, Area1Scout, Area2Scout, MotorEngineer, RescueForce, DrillEngineer, BodyEngineer,
        TurbineEngineer, SupplyingSquad, Area3Scout, Area4Scout, CarrierEngineer, Area5Scout}) {
    data.spelTbl[who].spelisOKtoGet = true;
  }
  data.spelTbl[Area1Scout].spelisOpen = true;
}

// Base money keeps pace with time, at 20'000 an hour in every area: 10'000 for 1800 seconds,
// 480'000 for 86'400. Longer patrols gain through cubes and, from the third area on, the item
// chance. The area's own state isn't in the rows.
void tables::fillPatrolAreas(GameData& data) {
  // Name, description, scout, seconds, money and its spread, cubes, item chance and its growth.
  data.patTbl = {{
      {Text::PatrolArea1, Text::PatrolResult1, Specialist::Area1Scout, 1800, 10'000, 30, 0, 0, 0},
      {Text::PatrolArea2, Text::PatrolResult2, Specialist::Area2Scout, 10'800, 60'000, 30, 2, 0, 0},
      {Text::PatrolArea3, Text::PatrolResult3, Specialist::Area3Scout, 21'600, 120'000, 30, 4, 10, 5},
      {Text::PatrolArea4, Text::PatrolResult4, Specialist::Area4Scout, 43'200, 240'000, 30, 8, 30, 10},
      {Text::PatrolArea5, Text::PatrolResult5, Specialist::Area5Scout, 86'400, 480'000, 30, 16, 100, 15},
  }};
  // The first run saves this area's start second, which a running patrol is timed from.
  data.patTbl[0].patAreastat = PATROL_RUNNING;
}
