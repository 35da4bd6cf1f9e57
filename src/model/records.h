#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/constants.h"
#include "text/slots.h"

// The rows of GameData's tables. In each, the columns that change during play come last.

// A table whose rows can be reached by name as well as by number.
template <typename Row, typename Name, std::size_t Size>
struct NamedArray : std::array<Row, Size> {
  using std::array<Row, Size>::operator[];
  Row& operator[](Name name) { return (*this)[static_cast<std::size_t>(name)]; }
  const Row& operator[](Name name) const { return (*this)[static_cast<std::size_t>(name)]; }
};

struct t_material {
  int smpIdx = 0;
  std::int64_t count = 0;  // 0 asks for nothing
};
using Materials = std::array<t_material, 3>;

// In the level tables, level L is row L - 1, and a row's price and materials buy that level.
struct t_soldier_level {
  Text nameTextId{};
  float power = 0;
  std::int64_t price = 0;
};

struct t_car {
  Text nameTextId{};
  std::int64_t capacity = 0;
  std::int64_t price = 0;  // of the plan
  Materials mat{};
};

struct t_robot_part {
  Text nameTextId{};
  float stat = 0;          // drill points a second; for the turbine, their multiplier
  std::int64_t price = 0;  // of the plan
  Materials mat{};
};

struct t_floor {
  std::int16_t zoneIdx = 0;  // which background
  float drlPtsNeed = 0;
  int achiIdx = -1;  // the mission whose story item lies here, if any

  Door door = Door::None;
  bool hasBoss = false;
  bool isHBoss = false;
  bool floorsupply = false;
  std::int64_t doorTime = -1;  // game-clock seconds
  std::int64_t bossTime = -1;
};

struct t_sample {
  Text nameTextId{};
  std::int64_t price = 0;
  float ptsPerUnit = 0;
  int firstFlr = 0;  // each floor reached from here to lastFlr adds to the collection rate
  int lastFlr = 0;

  std::int64_t smpCnt = 0;
  float smpCltPtsCnt = 0;  // points toward the next unit
};

struct t_survivor {
  Text nameTextId{};
  int firstFlr = 0;
  int lastFlr = 0;
};

// What it takes to reach one research level, and what that level adds to each catch.
struct t_research_step {
  std::int64_t kills = 0;
  std::int64_t cost = 0;
  std::int64_t sdnaBonus = 0;
};

// A floor's super zombie, or a week day's hyper boss. The maxima of its rewards are exclusive.
struct t_superzombie {
  Text nameTextId{};
  float power = 0;
  int firstFlr = 0;
  int lastFlr = 0;
  std::int64_t sdnaBase = 0;
  std::int64_t moneyMin = 0;
  std::int64_t moneyMax = 0;
  std::array<t_research_step, kTopLevel + 1> research{};
  RewardKind rewardKind = REWARD_MONEY;  // of a hyper boss's daily mission
  int rewardMin = 0;
  int rewardMax = 0;

  bool bosscanResrch = false;
  std::int64_t bosskillCnt = 0;  // catches not yet spent on research
  int bossresrchLv = 0;
};

struct t_rescue_mission {
  int idx = 0;
  std::int64_t required = 0;  // survivors traded for one reward
  RewardKind rewardKind = REWARD_MONEY;
  std::int64_t rewardAmount = 0;

  bool rescueavail = false;    // the kind has been met
  std::int64_t rescueCnt = 0;  // rescued and not yet traded
};

// A mission of the command centre.
struct t_achievement {
  int idx = 0;
  Text categoryTextId{};
  Text descTextId{};
  MissionGoal goal{};
  double threshold = 0;
  RewardKind rewardKind = REWARD_MONEY;
  std::int64_t rewardAmount = 0;
  std::int64_t target = 1;  // steps of a counted mission
  int floorReq = 0;         // listed once the drill is past this floor

  // Story items only: the find's caption, the line that follows it, and their pictures.
  Text storyTextId{};
  Text storyLineTextId{};
  std::string_view icon;
  std::string_view portrait;  // may be empty

  std::int64_t achicnt = 0;
  MissionState achistat = ACHI_IN_PROGRESS;
};

struct t_smp_xchg {
  int gained = 0;
  int cubeCost = 0;
};

struct t_money_pack {
  int money = 0;
  int cubeCost = 0;
};

// In the booster tables, level L is row L, and a row's price in cubes buys that level.
struct t_booster_step {
  int price = 0;
  float value = 0;
};

struct t_bomb_maker_step {
  int price = 0;
  int value = 0;  // bombs in a batch
};

struct t_drone_step {
  int price = 0;
  float extraDrones = 0;
  int value = 0;  // only shown
};

struct t_specialist {
  Text nameTextId{};
  Text effectTextId{};
  float effectPerLevel = 0;
  SpecialistGrade grade = SPEL_GRADE_NORMAL;
  int indexInGrade = 0;  // keys and pictures count within the grade
  int maxLevel = 0;

  int spelLv = 1;
  bool spelisOKtoGet = false;  // the gacha may draw it
  bool spelisOpen = false;     // hired
};

struct t_patrol_area {
  Text nameTextId{};
  Text descTextId{};
  Specialist scout{};
  std::int64_t duration = 0;   // device seconds, before the searcher's cut
  std::int64_t moneyBase = 0;  // for each level of the scout
  int spreadPct = 0;
  std::int64_t cubesPerLv = 0;
  float itemChance = 0;  // percent
  float itemChancePerLv = 0;

  PatrolState patAreastat = PATROL_LOCKED;
  std::int64_t patAreastartSec = -1;
};

struct t_daily_bonus {
  int day = 0;
  RewardKind kind = REWARD_MONEY;
  int amount = 0;
};

struct t_raid_country {
  std::string_view isoCode;  // names the flag's picture
  std::string_view name;
  float mapX = 0;  // on the world map, where known
  float mapY = 0;
};

// One level of a ship or a fighter; level L is row L.
struct t_raid_unit {
  Text nameTextId{};
  float attack = 0;
  int price = 0;
};

struct t_raid_boss {
  Text nameTextId{};
  int idx = 0;
  float posX = 0;
  float posY = 0;
};

struct t_raid_crew {
  Text nameTextId{};
  Text descTextId{};
  float effectPerLv = 0;
  int shownPerLv = 0;
  int medalCost = 0;  // level L costs L times this
  int maxLv = 0;

  int raidCrewLv = 0;
};

struct t_adbanner {
  std::string link;
  std::string imgUrl;
  std::shared_ptr<void> sprite;  // the screens' picture, once it has arrived
};
