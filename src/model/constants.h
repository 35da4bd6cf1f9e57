#pragma once

#include <cstdint>

// The sizes of the game's tables and the value sets that the screens, the save and the host share.
// The numbers are stored or sent, so none of them may change.

inline constexpr int kFloorCount = 1000;
// Endless play stops counting here, which leaves room to add to a floor number in 32 bits.
inline constexpr int kDeepestFloor = 1'000'000'000;
inline constexpr int kSupplyFloorInterval = 5;

inline constexpr int kSampleKindCount = 16;
// The last sample kind is the premium currency; only the kinds before it are collected and sold.
inline constexpr int kQuantumCube = 15;
inline constexpr int kCargoKindCount = 15;

inline constexpr int kTopLevel = 10;  // of soldiers, the vehicle, robot parts, research and the fleet
inline constexpr int kTopEnhanceLevel = 99;
inline constexpr int kMaxSquadSize = 5;
inline constexpr int kSurvivorKindCount = 20;
inline constexpr int kFloorBossCount = 10;
inline constexpr int kHyperBossCount = 7;
inline constexpr int kMissionCount = 103;
inline constexpr int kTutorialCount = 60;
inline constexpr int kPatrolAreaCount = 5;
inline constexpr int kDailyBonusDays = 10;
inline constexpr int kPackCount = 6;  // of cube packs, and of money packs
inline constexpr int kProductCount = 10;
inline constexpr int kAchievementCount = 10;
inline constexpr int kQuickMatchValueCount = 18;

inline constexpr int kNormalSpecialistCount = 11;
inline constexpr int kHighSpecialistCount = 7;
inline constexpr int kRareSpecialistCount = 3;
inline constexpr int kSpecialistCount = kNormalSpecialistCount + kHighSpecialistCount + kRareSpecialistCount;

inline constexpr int kRaidShipCount = 5;
inline constexpr int kMaxFighters = 4;
inline constexpr int kRaidBossCount = 3;
inline constexpr int kRaidCrewCount = 4;
inline constexpr int kRaidCountryCount = 250;
inline constexpr int kRaidRankCount = 50;

enum SceneNo : std::int16_t {
  SCENE_TITLE,
  SCENE_OPTION,
  SCENE_MAIN,
  SCENE_COMMCENTER,
  SCENE_CAR,
  SCENE_ROBOT,
  SCENE_SOLDIER,
  SCENE_SHOP,
  SCENE_QUIT,
  SCENE_PATROL,
  SCENE_CEREM_BOSS,
  SCENE_CUT01,
  SCENE_ENHANCE,
  SCENE_CEREM_DAILY,
  SCENE_HELP,
  SCENE_MULTI,
  SCENE_RAID,
  SCENE_SHIP,
  SCENE_MEDALSHOP,
  SCENE_CEREM_R_SORTIE,
};

enum RewardKind : int {
  REWARD_MONEY = 0,
  REWARD_QCUBE = 1,
  REWARD_SILVER_TICKET = 3,
  REWARD_GOLD_TICKET = 4,
  REWARD_FW_BOMB = 5,
  REWARD_TRACKER = 6,
};

// What the host is asked to sell, and where it reports the price. In both numberings 0 to 5 are the
// cube packs; the rest differ.
enum Product : int { PRODUCT_KATE = 6, PRODUCT_SPECIAL, PRODUCT_PREMIUM, PRODUCT_STARTER };
enum PriceSlot : int { PRICE_SLOT_SPECIAL = 6, PRICE_SLOT_PREMIUM, PRICE_SLOT_STARTER, PRICE_SLOT_KATE };
enum PackageKind : int { PACKAGE_SPECIAL, PACKAGE_PREMIUM, PACKAGE_STARTER };

enum ShopTab : std::int16_t {
  SHOP_TAB_QCUBE_PURCHASE,
  SHOP_TAB_BOOSTERS,
  SHOP_TAB_SPECIALISTS,
  SHOP_TAB_MONEY_PURCHASE,
};
enum CommTab : std::int16_t { COMM_TAB_MISSIONS, COMM_TAB_SURVIVORS, COMM_TAB_RESEARCH };

enum SpecialistGrade : int { SPEL_GRADE_NORMAL, SPEL_GRADE_HIGH, SPEL_GRADE_RARE };
enum PatrolState : std::int16_t { PATROL_LOCKED = -1, PATROL_RUNNING, PATROL_FINISHED };
enum MissionState : std::int16_t { ACHI_IN_PROGRESS = -1, ACHI_CLAIMABLE = 1, ACHI_CLAIMED = 99 };

enum class Door : std::int16_t { None = -1, Survivor = 1, Cube = 2 };
enum class LaserState : std::int16_t { Charging, Ready, Firing };
enum class BombMakerState : std::int16_t { Making, Ready };
enum class ShipState : int { Supplying, Ready };

// What finishes a mission. Its row's `threshold` says at which floor, level, size or power; for a
// story item the floor on which it lies, for kills the super zombie's row.
enum class MissionGoal { Floor, SoldierLevel, SquadSize, VehicleLevel, RobotPower, StoryItem, BossKills };

// The rows of `spelTbl`.
enum class Specialist {
  // Normal grade.
  RedFox,
  JackMcLaine,
  Area1Scout,
  Area2Scout,
  MotorEngineer,
  LaserMaster,
  RescueForce,
  DrillEngineer,
  BodyEngineer,
  TurbineEngineer,
  SupplyingSquad,
  // High grade.
  LadyHawk,
  MrBloodJacket,
  Area3Scout,
  Area4Scout,
  CubeFinder,
  CarrierEngineer,
  BombEngineer,
  // Rare grade.
  IronShark,
  Area5Scout,
  DoctorSuperArms,
};

// The rows of `raidCrews`, by what each improves.
enum class Crew { SupplyTime, ShipAttack, FighterAttack, MedalBonus };

// The achievements of the platform's game services: the rows of `gpgsAchiId`.
enum class Achievement {
  Floor200,
  Floor500,
  Floor900,
  Rescued100,
  Rescued1000,
  Rescued10000,
  Killed100,
  Killed1000,
  Killed10000,
  Epilogue,
};

// The flags of `tutorial`, each set once its step or message has been shown. The steps of one
// facility follow each other in number.
enum class Tutorial {
  TitleOpening = 0,
  OpeningFilm = 1,
  Greeting = 2,
  FirstDoor = 3,
  FirstRescue = 4,

  BarracksIntro = 5,
  BarracksLevelRaised = 6,
  BarracksRecruited = 7,
  BarracksDone = 8,

  WorkshopIntro = 9,
  WorkshopPlanBought = 10,
  WorkshopPartBuilt = 11,
  WorkshopDone = 12,

  VehicleIntro = 13,
  VehiclePlanBought = 14,
  VehicleBuilt = 15,
  VehicleSampleTabOpened = 16,
  VehicleSamplesSold = 17,
  VehicleDone = 18,

  FirstCube = 19,
  FirstAreaMessage = 20,  // one flag for each of the 19 areas
  LastAreaMessage = 38,
  FirstSuperDna = 39,
  FirstSupplyBox = 40,
  ReviewRequest = 41,
  BarracksHint = 42,
  WorkshopHint = 43,
  EndingEpilogue = 44,
  EnhanceCentreVisited = 45,
  PatrolVisited = 46,
  FirstBomb = 47,
  FirstTracker = 48,
  RaidIntro = 49,
};
