/*
 * Builds the mission table from a compact list in which a row gives just a goal, a threshold, a
 * reward and, for story items, pictures. missionRow derives the rest from the goal and the row
 * number: category, text, kind of reward and count to reach. initTable_Achievement then walks the
 * rows in order and hands out the story texts, which depend on how many story items came before.
 * The order of the list therefore decides both the texts and the numbers in the save, and a row
 * put in the middle would shift all that follow.
 */
#include "model/tables/tables.h"

namespace {

// The source form of a mission, without what can be derived from its goal. The views point at
// string literals, which live as long as the program, so copying them is cheap and they never
// dangle.
struct Mission {
  MissionGoal goal;
  // Its meaning depends on the goal: a level such as 3 for VehicleLevel, a power such as 599.9 for
  // RobotPower, and for BossKills the boss's place in kKillTargets. The robot's fractions are why
  // it isn't an integer.
  double threshold;
  std::int64_t reward;  // cubes for a story item, money for all others
  // Either 1 or a multiple of 100, and it never falls from one row to the next.
  int floorReq;
  // Set for story items and left empty for the other goals.
  std::string_view icon;
  // Set for some of the story items; empty elsewhere.
  std::string_view portrait;
};

using enum MissionGoal;

// A mission's place here is its number in the save and among the texts. The robot's thresholds lie
// just under the round figures of their titles, which its single-precision power may narrowly miss.
constexpr std::array<Mission, kMissionCount> kMissions{{
    {SoldierLevel, 2, 3000, 1},  // 0
    {Floor, 8, 9000, 1},
    {StoryItem, 11, 10, 1, "icon_s_001.png"},
    {RobotPower, 599.9, 12'000, 1},
    {VehicleLevel, 3, 15'000, 1},
    {Floor, 18, 30'000, 1},
    {StoryItem, 31, 50, 1, "icon_m_chairman.png", "em_01.png"},
    {Floor, 51, 60'000, 1},
    {StoryItem, 61, 20, 1, "icon_s_002.png"},
    {StoryItem, 81, 20, 1, "icon_m_note_01.png"},
    {BossKills, 0, 150'000, 1},  // 10
    {Floor, 101, 150'000, 1},
    {StoryItem, 106, 20, 100, "icon_s_003.png"},
    {StoryItem, 111, 20, 100, "icon_m_news.png"},
    {SoldierLevel, 5, 300'000, 100},
    {VehicleLevel, 5, 360'000, 100},
    {RobotPower, 3999.9, 660'000, 100},
    {StoryItem, 131, 20, 100, "icon_m_memo.png"},
    {Floor, 151, 375'000, 100},
    {StoryItem, 161, 20, 100, "icon_s_004.png"},
    {StoryItem, 181, 20, 100, "icon_m_smartphone.png"},  // 20
    {BossKills, 1, 1'500'000, 100},
    {Floor, 201, 750'000, 100},
    {StoryItem, 201, 30, 200, "icon_m_parcel.png"},
    {StoryItem, 211, 30, 200, "icon_m_sign.png"},
    {SoldierLevel, 6, 3'000'000, 200},
    {VehicleLevel, 6, 3'000'000, 200},
    {RobotPower, 6999.9, 3'000'000, 200},
    {SquadSize, 5, 3'000'000, 200},
    {StoryItem, 231, 30, 200, "icon_s_005.png"},
    {Floor, 251, 1'350'000, 200},  // 30
    {StoryItem, 261, 30, 200, "icon_s_006.png"},
    {StoryItem, 281, 30, 200, "icon_m_table_radio.png"},
    {BossKills, 2, 4'500'000, 200},
    {Floor, 301, 2'250'000, 200},
    {StoryItem, 301, 40, 300, "icon_m_smartphone.png"},
    {StoryItem, 311, 40, 300, "icon_m_memo.png"},
    {StoryItem, 321, 40, 300, "icon_s_007.png"},
    {SoldierLevel, 7, 15'000'000, 300},
    {VehicleLevel, 7, 24'000'000, 300},
    {RobotPower, 9999.9, 36'000'000, 300},  // 40
    {Floor, 351, 3'600'000, 300},
    {StoryItem, 361, 40, 300, "icon_s_008.png"},
    {StoryItem, 399, 100, 300, "icon_m_skarnel.png"},
    {BossKills, 3, 12'000'000, 300},
    {Floor, 401, 6'000'000, 300},
    {StoryItem, 401, 200, 400, "icon_m_radio_1.png"},
    {StoryItem, 411, 200, 400, "icon_m_lantern.png"},
    {StoryItem, 421, 200, 400, "icon_m_anna.png", "as_01.png"},
    {StoryItem, 422, 200, 400, "icon_m_anna.png", "as_02.png"},
    {SoldierLevel, 8, 75'000'000, 400},  // 50
    {VehicleLevel, 8, 75'000'000, 400},
    {RobotPower, 14999.9, 150'000'000, 400},
    {Floor, 451, 12'000'000, 400},
    {StoryItem, 461, 50, 400, "icon_s_010.png"},
    {StoryItem, 481, 200, 400, "icon_m_note_02.png"},
    {BossKills, 4, 48'000'000, 400},
    {Floor, 501, 24'000'000, 400},
    {StoryItem, 501, 300, 500, "icon_m_doctor.png", "dn_01.png"},
    {StoryItem, 502, 300, 500, "icon_m_anna.png", "as_02.png"},
    {StoryItem, 503, 300, 500, "icon_m_doctor.png", "dn_01.png"},  // 60
    {StoryItem, 521, 300, 500, "icon_m_doctor.png", "dn_01.png"},
    {SoldierLevel, 9, 270'000'000, 500},
    {RobotPower, 19999.9, 450'000'000, 500},
    {VehicleLevel, 9, 270'000'000, 500},
    {Floor, 551, 36'000'000, 500},
    {StoryItem, 561, 60, 500, "icon_s_012.png"},
    {StoryItem, 581, 60, 500, "icon_m_tool.png"},
    {BossKills, 5, 192'000'000, 500},
    {Floor, 601, 72'000'000, 500},
    {StoryItem, 601, 400, 600, "icon_m_bomb.png"},  // 70
    {StoryItem, 602, 400, 600, "icon_m_doctor.png", "dn_01.png"},
    {StoryItem, 611, 400, 600, "icon_m_chairman.png", "em_02.png"},
    {StoryItem, 621, 400, 600, "icon_m_doctor.png", "dn_01.png"},
    {StoryItem, 622, 400, 600, "icon_m_doctor.png", "dn_01.png"},
    {Floor, 651, 144'000'000, 600},
    {StoryItem, 661, 70, 600, "icon_s_014.png"},
    {StoryItem, 681, 70, 600, "icon_m_plants.png"},
    {BossKills, 6, 384'000'000, 600},
    {Floor, 701, 216'000'000, 600},
    {StoryItem, 701, 500, 700, "icon_m_sweater.png"},  // 80
    {StoryItem, 711, 500, 700, "icon_m_shoes.png"},
    {StoryItem, 721, 80, 700, "icon_s_015.png"},
    {Floor, 751, 360'000'000, 700},
    {StoryItem, 761, 80, 700, "icon_s_016.png"},
    {StoryItem, 781, 80, 700, "icon_m_x.png"},
    {BossKills, 7, 1'440'000'000, 700},
    {Floor, 801, 720'000'000, 700},
    {StoryItem, 801, 600, 800, "icon_m_anna_naked.png", "as_03.png"},
    {StoryItem, 802, 600, 800, "icon_m_anna_naked.png", "as_04.png"},
    {StoryItem, 811, 90, 800, "icon_s_017.png"},  // 90
    {Floor, 851, 960'000'000, 800},
    {StoryItem, 861, 90, 800, "icon_s_018.png"},
    {StoryItem, 881, 90, 800, "icon_m_note_01.png"},
    {BossKills, 8, 1'500'000'000, 800},
    {Floor, 901, 1'500'000'000, 800},
    {StoryItem, 901, 700, 900, "icon_m_chairman.png", "em_01.png"},
    {StoryItem, 902, 700, 900, "icon_m_chairman.png", "em_02.png"},
    {StoryItem, 911, 100, 900, "icon_s_019.png"},
    {Floor, 951, 1'000'000'000, 900},
    {StoryItem, 961, 100, 900, "icon_s_020.png"},  // 100
    {StoryItem, 981, 1000, 900, "icon_m_memo.png"},
    {BossKills, 9, 1'500'000'000, 900},
}};

// Kills asked for, by the boss's place from 0 to 9. The BossKills rows use each place once, so the
// row with threshold 1 asks for 20 kills and the one with threshold 9 for 200.
constexpr std::array<int, kFloorBossCount> kKillTargets{10, 20, 30, 40, 50, 60, 70, 80, 150, 200};

Text categoryOf(MissionGoal goal) {
  // There is no default, so a compiler can warn when a new goal is not handled. Until it is, such
  // a goal would share the category of Floor after the switch.
  switch (goal) {
    case SoldierLevel:
    case SquadSize: return Text::CategoryTroops;
    case VehicleLevel: return Text::CategoryTransport;
    case RobotPower: return Text::CategoryRobot;
    case StoryItem: return Text::CategoryStory;
    case BossKills: return Text::CategorySuperZombie;
    case Floor: break;
  }
  return Text::CategoryEnter;
}

// Relies on the mission texts standing in one unbroken run from Mission0, in the order of the
// rows. Row 21, a BossKills mission with threshold 1, gets the text Mission0 + 21, a money reward
// and a target of 20; a goal other than BossKills gets a target of 1. The story texts keep their
// defaults here, because a single row can't tell how many story items precede it.
t_achievement missionRow(int row) {
  const Mission& mission = kMissions[row];
  return {.idx = row,
          .categoryTextId = categoryOf(mission.goal),
          .descTextId = Text::Mission0 + row,
          .goal = mission.goal,
          .threshold = mission.threshold,
          .rewardKind = mission.goal == StoryItem ? REWARD_QCUBE : REWARD_MONEY,
          .rewardAmount = mission.reward,
          .target = mission.goal == BossKills ? kKillTargets[static_cast<int>(mission.threshold)] : 1,
          .floorReq = mission.floorReq,
          .icon = mission.icon,
          .portrait = mission.portrait};
}

}  // namespace

void GameData::initTable_Achievement() {
  // Each story item has two texts, in the order of the missions.
  Text story = Text::StoryChloe;
  for (int row = 0; row < kMissionCount; ++row) {
    // The assignment yields the table's own row, so the reference lets the lines below change the
    // table and not a temporary.
    t_achievement& mission = achiTbl[row] = missionRow(row);
    if (mission.goal == StoryItem) {
      mission.storyTextId = story;
      mission.storyLineTextId = story + 1;
      // Moves on by one pair for each story item. Row 2 takes StoryChloe and the text after it,
      // and row 6, the next story item, takes the two after those. Rows with other goals use up no
      // texts.
      story = story + 2;
    }
  }
}
