#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/constants.h"
#include "model/records.h"
#include "model/screen_values.h"
#include "model/surroundings.h"

template <typename Field>
concept SingleValue = std::is_scalar_v<Field> || std::is_same_v<Field, std::string>;

// The whole state of the game in one record: settings, progress, the tables of content, and what
// the tick, the host and the screens hand to each other. A fresh record is a new game. Saved fields
// are named after their keys (save/key_table.cpp lists them) and remote settings after their JSON
// members. Everything here belongs to the engine's thread.
class GameData {
 public:
  GameData();

  // Starts afresh as a new game in these surroundings, which must outlive every later call.
  void beginLaunch(Surroundings& surroundings);
  [[nodiscard]] Surroundings& surroundings() const;

  // Saving and loading (save/). Fields are passed as they stand in this record, `data.bnkBal` or
  // `data.smpTbl[kind].smpCnt`; one that has no key is a programming error and throws.

  // Writes each field under its key and flushes.
  template <SingleValue... Fields>
  void save(Fields&... fields) {
    (saveField(&fields), ...);
  }
  // Assigns and saves.
  template <SingleValue Field>
  void set(Field& field, std::type_identity_t<Field> value) {
    field = std::move(value);
    save(field);
  }
  // Adds, stopping at the ends of the key's range, and saves.
  void add(int& field, std::int64_t amount);
  void add(std::int64_t& field, std::int64_t amount);
  // Reads one field back. The terms and consent flags are read only this way.
  template <SingleValue Field>
  void load(Field& field) {
    loadField(&field);
  }

  void loadGameLocal();
  void saveGameLocal();
  void save_atEveryIntervals();
  [[nodiscard]] std::string Get_UserID() const;
  void Set_UserID(const std::string& id);

  void save_Int(const std::string& key, int value);
  void save_Bool(const std::string& key, bool value);
  void save_string(const std::string& key, const std::string& value);
  void save_Long(const std::string& key, std::int64_t value);
  void save_LongLong(const std::string& key, std::int64_t value);

  // The economy (rules/economy.cpp, rules/top_bar.cpp).
  void updateGame(float dt);
  // To be called ten times a second: it also watches the patrols and paces the autosave.
  TopBarTexts updateUI();
  // The same texts, for a screen's first paint: no refresh is counted and no patrol looked at.
  [[nodiscard]] TopBarTexts topBarTexts() const;
  [[nodiscard]] float getSoldierPowerWithSpecialistBonus(bool withSupportArms) const;
  [[nodiscard]] std::int64_t getTotalSampleCountExcptQCube() const;
  [[nodiscard]] std::int64_t getReqCubeForMaterials(t_material a, t_material b, t_material c) const;

  // Missions, packages and the raid (rules/).
  void safeSetMissionAsFinished(int mission);
  void safeIncBossKillMission(int mission);
  void checkWDayForHBMission();
  void givePackage(int kind);
  void sortie_fActualSortie();

  // The row of a floor, or null on the surface and in endless play.
  [[nodiscard]] t_floor* floorAt(int floor);
  [[nodiscard]] const t_floor* floorAt(int floor) const;

  // The next of the rules' random numbers, modulo `bound`.
  [[nodiscard]] int random(int bound);

  // The device clock.
  [[nodiscard]] std::int64_t getPresentTimeSecFromDevice() const;
  [[nodiscard]] std::int64_t getPresentYdayWithYearsFromDevice() const;
  [[nodiscard]] int getPresentYdayFromDevice() const;
  [[nodiscard]] int getPresentWDayFromDevice() const;

  // Numbers and layout for the screens (screen_values.cpp).
  [[nodiscard]] static std::string getCommaString(std::int64_t number);
  [[nodiscard]] static std::string getRankNumTH(int rank);
  [[nodiscard]] static float getLayerCenterX(float windowWidth);
  // The floor under a point whose y is given in the tower layer's space; 0 on the surface.
  [[nodiscard]] static int getFloorNumberOnScreenPoint(float y);
  [[nodiscard]] static int getFloorNumberWithYPos(float y);
  // One frame of a layer that stands at `y` and belongs between the two bounds.
  [[nodiscard]] ScrollStep actualScrolling(float y, float minY, float maxY, const ScrollTouch& touch,
                                           float dt) const;

  // The tables (tables/). Each of these puts its own back to the state of a new game.
  void initTable_Car();
  void initTable_Robot();
  void initTable_Sample();
  void initTable_RescueMission();
  void initTable_Achievement();
  void initTable_Cash();

  // ---- The host, consent and customer support

  bool isLoaded = false;  // the save has been read; writing before that would overwrite it
  bool isMediationExisted = false;
  bool isEEAUser = false;
  bool needConsentPopup = false;
  bool isConsentPending = true;
  bool gdprUserConsent = false;
  bool isacessterms = false;
  std::string cloudLastSaveTime;
  std::array<std::string, kProductCount> productPrice;  // by price slot; kUnknownPrice until reported
  static constexpr const char* kUnknownPrice = "NONE";
  int csRewardCube = 0;
  int csSpecialPackage = 0;
  int csPremiumPackage = 0;
  int csStarterPack = 0;
  int deviceCountry = 0;
  bool isPhoneCalled = false;

  // ---- Settings and navigation

  int confLang = 0;
  bool isSoundON = true;
  bool isMusicON = true;
  std::int16_t scrolSpd = 1;
  bool alwAutoMov = false;
  bool autoMovDir = true;  // automatic scrolling moves the tower up
  NamedArray<bool, Tutorial, kTutorialCount> tutorial{};
  bool isEndless = false;  // the ending has been seen
  std::vector<t_adbanner> adBanners;
  SceneNo curSceneNo = SCENE_TITLE;
  SceneNo prevSceneNo = SCENE_TITLE;
  SceneNo afterCutsceneTarget = SCENE_TITLE;
  std::int16_t carTab = 0;
  std::int16_t robotTab = 0;
  std::int16_t commTab = 0;
  std::int16_t shopTab = 0;
  std::int16_t soldierTab = 0;
  std::int16_t shipTab = 0;
  bool openAtTab = false;  // the shop or the command centre opens on the tab asked for
  static constexpr float kTowerNotPlacedY = -175.0F;
  float mainLayerY = kTowerNotPlacedY;
  float skyLayerY = 0;

  // ---- Currencies and items; Quantum Cubes are a row of smpTbl

  std::int64_t bnkBal = 5000;
  std::int64_t sdnaCnt = 0;
  int ticketSilvCnt = 0;
  int ticketGoldCnt = 0;
  int sdnaGachaCnt = 0;  // draws paid with super DNA so far
  int itemFWBombCnt = 0;
  int itemBChaserCnt = 0;

  // ---- The squad, the vehicle and the robot

  int solLvl = 1;
  int solCnt = 0;  // members beyond the first
  int solEnhLvl = 0;
  std::array<t_soldier_level, kTopLevel> solTbl{};
  std::array<std::int64_t, kMaxSquadSize> solCntPrice{};  // by the solCnt that it buys
  int carLvl = 1;
  int carEnhLvl = 0;
  bool isNxtCarPln = false;
  std::array<t_car, kTopLevel> carTbl{};
  int drlLvl = 1;
  int bdyLvl = 1;
  int turLvl = 1;
  int drlEnhLvl = 0;
  int bdyEnhLvl = 0;
  int turEnhLvl = 0;
  bool isNxtDrlPln = false;
  bool isNxtBdyPln = false;
  bool isNxtTurPln = false;
  std::array<t_robot_part, kTopLevel> drlTbl{};
  std::array<t_robot_part, kTopLevel> bdyTbl{};
  std::array<t_robot_part, kTopLevel> turTbl{};

  // ---- The tick and the top bar

  std::int64_t gamTotSec = 0;  // the game clock
  std::int64_t gamCltPts = 0;
  std::int64_t gamDrlPts = 0;  // on the floor being drilled
  float secFrac = 0;
  float drlPtsFrac = 0;
  float timeScale = 1;
  int autoSaveCnt = 0;
  bool autoSaveDue = false;
  bool isCarFull = false;
  bool isAllMaxed = false;
  // Raised by the rules, cleared by the screen that acts on them.
  bool floorAdvanced = false;
  bool endingDue = false;
  bool autoSaved = false;
  bool isNewMsnDone = false;
  bool isPatDone = false;

  // ---- The tower

  int curFlr = 2;  // being drilled; those above it are cleared
  std::array<t_floor, kFloorCount> flrTbl{};
  std::array<t_sample, kSampleKindCount> smpTbl{};
  std::array<t_survivor, kSurvivorKindCount> survTbl{};
  // The floors' super zombies, then the hyper bosses from Sunday on.
  std::array<t_superzombie, kFloorBossCount + kHyperBossCount> bossTbl{};
  int openDoorCnt = 0;
  int bossZmbCnt = 0;
  int hBossCnt = 0;
  int doorTick = 0;
  int bossTick = 0;
  int totalrescue = 0;
  int totalszombiekill = 0;
  bool isDropdownOpen = true;
  bool isSmpSold = false;     // the vehicle's departure is still to be shown
  bool isSArmsShown = false;  // the support arms' return is still to be shown

  // ---- Missions, specialists, patrols and daily gifts

  int HBkillcount = 0;
  int HBgameWDay = 1;
  bool HBmissionclear = false;
  std::array<t_achievement, kMissionCount> achiTbl{};
  std::array<t_rescue_mission, kSurvivorKindCount> rescueTbl{};
  NamedArray<t_specialist, Specialist, kSpecialistCount> spelTbl{};
  std::array<t_patrol_area, kPatrolAreaCount> patTbl{};
  std::array<t_daily_bonus, kDailyBonusDays + 1> dailyTbl{};  // by day, from 1
  int dailyday = -1;                                          // day of the year of the last bonus
  int dailycnt = 0;
  int todayYday = -1;  // this and the next two are day numbers with years
  std::int64_t katyStart = -1;
  std::int64_t katyLastget = -1;
  bool katyOn = false;
  bool shareRewardReceived = false;
  bool v4vcwatchfinish = false;
  int v4vcwatchcnt = 0;

  // ---- The shop

  std::array<int, kPackCount> cubePackAmt{};
  std::array<int, kPackCount> cubePackExtra{};  // only shown
  std::array<t_smp_xchg, kSampleKindCount> smpXchgTbl{};
  std::array<t_money_pack, kPackCount> moneyPackTbl{};
  std::array<int, kPackCount> moneyPackExtra{};  // only shown
  std::int64_t mmsNeed = 0;                      // the small money shop: the price refused
  int mmsChoice = 0;                             // and the pack that it recommends
  std::int64_t mcsNeed = 0;                      // the same for the small cube shop
  int mcsChoice = 0;
  std::int64_t iapPendingValue = 0;  // a pack's cubes, or any other product's number
  bool iapPending = false;
  bool iapOkToGive = false;
  bool starterPackGranted = false;

  // ---- Boosters

  int cashLaserLvl = 0;
  std::int64_t cashLaserTime = 0;  // game-clock second of the last change of state
  LaserState cashLaserStat = LaserState::Charging;
  int cashSArmsLvl = 0;
  int cashCuDetLvl = 0;  // a detector is installed at 1 or more: each starter package adds a level
  bool cubeDetFound = false;
  int cubeDetFlr = 0;
  int cashBoDetLvl = 0;
  bool bossDetFound = false;
  int bossDetFlr = 0;
  int cashCaDronCnt = 1;
  int cashSmpPrsLvl = 0;
  int cashBBstrLvl = 0;
  int cashPShipLvl = 0;
  int cashBMakeLvl = 0;
  int cashBMakeTime = 0;  // device second at which the batch was begun
  BombMakerState cashBMakeStat = BombMakerState::Making;
  std::array<t_booster_step, 11> laserTbl{};
  std::array<int, 2> cuDetPrice{};
  std::array<int, 2> boDetPrice{};
  std::array<t_drone_step, 7> caDronTbl{};  // by the number of drones, from 1
  std::array<t_booster_step, 11> smpPrsTbl{};
  std::array<t_booster_step, 11> sArmsTbl{};
  std::array<t_booster_step, 21> bBstrTbl{};
  std::array<t_booster_step, 11> pShipTbl{};
  std::array<t_bomb_maker_step, 11> bMakeTbl{};

  // ---- A super-zombie fight, decided in the tower and shown by its ceremony

  int bfFloor = 0;
  int bfBossIdx = 0;  // a row of bossTbl; for a hyper boss, the week day
  bool bfIsHBoss = false;
  std::int64_t bfMoney = 0;  // both winnings are 0 after a loss
  std::int64_t bfSdna = 0;
  float bfBossPower = 0;
  float bfWinRatio = 0;  // percent
  bool bfIsGiant = false;
  int bfGiantBonus = 0;  // -1 for none
  bool bfFirstTry = false;
  bool bfIsRetry = false;
  std::int64_t bfSdnaPerCatch = 0;
  int bfRetryCnt = 0;

  // ---- The platform's services

  bool firstAutoLogin = false;
  bool isGPGSLogin = false;
  NamedArray<std::string, Achievement, kAchievementCount> gpgsAchiId;
  bool isBannerAdReady = false;
  bool isMediumAdReady = false;
  bool isIntersAdReady = false;
  bool netBusy = false;
  int cloudResult = 0;

  // ---- The remote configuration

  static constexpr const char* kNoCode = "00000000";
  std::string notice_Kr;
  std::string notice_En;
  std::string notice_Ja;
  bool notice_on_ios = true;
  bool notice_on_andro = true;
  std::string coupon_msg_Kr;
  std::string coupon_msg_En;
  std::string coupon_code = kNoCode;
  int coupon_reward_type = 0;
  int coupon_reward_count = 0;
  bool coupon_ios_hide = true;
  std::string present_s2_msg_Kr;
  std::string present_s2_msg_En;
  std::string present_s2_msg_Ja;
  std::string present_s2_code = kNoCode;
  int present_s2_reward_type = 0;
  int present_s2_reward_count = 0;
  int cube_bonus_percent = 0;
  int gacha_sale_percent = 0;
  bool rate2x_giantboss = false;
  bool rate2x_cubedoor = false;
  bool kate_season2_on = false;
  bool daily_on = false;
  std::string daily_msg_Kr;
  std::string daily_msg_En;
  std::string daily_msg_Ja;
  int ad_percent_boss = 100;
  int ad_percent_supply = 100;
  std::string localcouponcode = kNoCode;  // the last ones redeemed
  std::string localpresentcode = kNoCode;

  // ---- The quick match

  int mltbattcnt = 0;
  int mltwincnt = 0;
  int mltlostcnt = 0;
  int mltmaxstreakcnt = 0;
  int multiStreak = 0;
  bool isWaitRoom = false;
  int roomStatus = 0;
  bool isWaitAway = false;
  std::string myName;
  std::string awayName;
  std::string myCountryCode;
  std::string awayCountryCode;
  std::array<int, kQuickMatchValueCount> awayData{};  // as the opponent sent them, unchecked

  // ---- The raid

  int raidBossIdx = 0;
  int raidBossShield = 60000;
  bool isRaidDropdownOpen = false;
  float raidMapX = 0;
  std::array<t_raid_country, kRaidCountryCount> raidCountries{};
  std::array<t_raid_unit, kTopLevel + 1> raidShipTbl{};
  std::array<t_raid_unit, kTopLevel + 1> raidFitrTbl{};
  std::array<t_raid_boss, kRaidBossCount> raidBosses{};
  NamedArray<t_raid_crew, Crew, kRaidCrewCount> raidCrews{};
  std::array<int, kMaxFighters + 1> raidFitrPrice{};  // money, by the count that it buys
  std::array<int, kRaidShipCount> raidShipPrice{};    // cubes, by ship
  int raidShipCnt = 0;                                // the last ship owned
  std::array<ShipState, kRaidShipCount> raidShipStat{};
  std::array<int, kRaidShipCount> raidShipLastT{};  // device second of the last sortie
  std::array<int, kRaidShipCount> raidShipLv{};
  std::array<int, kRaidShipCount> raidFitrLv{};
  std::array<int, kRaidShipCount> raidFitrCnt{};
  int playerCountryId = 0;
  int raidMyKillCnt = 0;
  int raidMyMedalCnt = 0;

  // ---- A sortie, decided in one call and shown by its ceremony

  int sortieShipIdx = 0;
  bool sortieIsSpecial = false;
  int sortieSpecialType = 0;  // -1 for a normal boss
  bool sortieIsFirst = false;
  bool sortieIsRetry = false;
  int sortieRetryCnt = 0;
  int sortieBossHp = 0;    // 0 asks for a new sortie
  float sortieChance = 0;  // percent
  int sortieMoney = 0;     // both winnings are 0 after a loss
  int sortieMedals = 0;

 private:
  void initTable();
  void initValues();
  void saveField(const void* field);
  void loadField(const void* field);

  Surroundings* surroundings_ = nullptr;
};

extern GameData g_Data;
