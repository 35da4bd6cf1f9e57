/*
 * Builds the list of save keys and finds them by name or by field. Catalogue walks once through a
 * fresh GameData and records for its saved members the byte offset, the conversions, the default
 * and any limits. Offsets are the same in every GameData, so a Field can later read or write its
 * member in any of them. keyTable keeps the list for the rest of the run, and keyOf searches an
 * index of it by offset. The order of the add calls is the order of the table.
 */
#include "model/save/key_table.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "model/rules/settings.h"

namespace save {
namespace {

// Balances use their whole type, since the wallet saturates. Everything else that has no natural
// limit ends far beyond what play reaches and far below what the rules' sums and products can hold.
constexpr Range kWhole32{0, std::numeric_limits<int>::max()};
constexpr Range kWhole64{0, std::numeric_limits<std::int64_t>::max()};
constexpr Range kCount{0, 1'000'000'000};
constexpr Range kDraws{0, 1'000'000};
constexpr Range kCargo{0, 1'000'000'000'000};
constexpr Range kPoints{0, 1'000'000'000'000'000};
constexpr Range kSeconds{0, 9'999'999'999};
// Reaches down to -1, so that a stored -1 comes through a load unchanged.
constexpr Range kDayNumber{-1, 1'000'000};
constexpr Range kLevel{1, kTopLevel};
constexpr Range kEnhanceLevel{0, kTopEnhanceLevel};
constexpr Range kTotal{0, 10'000};

template <typename Table>
Range rowsOf(const Table& table, int first = 0) {
  // Ends at the last valid index: a table of 4 rows gives 0 to 3, or 1 to 3 when `first` is 1.
  return {first, std::ssize(table) - 1};
}

template <typename Enum>
Range between(Enum first, Enum last) {
  // Admits every whole number from first to last, so the enumeration must have no gaps between
  // them.
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// Turns any number into one of the three states, relying on ACHI_CLAIMABLE lying between the other
// two: what is below it becomes in progress, what is above it claimed.
int repairMissionState(int state) {
  if (state < ACHI_CLAIMABLE) {
    return ACHI_IN_PROGRESS;
  }
  return state == ACHI_CLAIMABLE ? ACHI_CLAIMABLE : ACHI_CLAIMED;
}

// Enumerations and 16-bit fields are stored as 32-bit integers.
template <typename Type>
using Stored = std::conditional_t<std::is_enum_v<Type> || std::is_same_v<Type, std::int16_t>, int, Type>;

// Subtracts addresses as plain integers, which also works for members deep inside nested tables.
// The field must lie within the object itself; memory that a member merely points to has no fixed
// offset.
std::size_t offsetIn(const GameData& data, const void* field) {
  return reinterpret_cast<std::uintptr_t>(field) - reinterpret_cast<std::uintptr_t>(&data);
}

// Lists the keys against a new game, from which each takes its place, its type and, unless its line
// says otherwise, its default.
class Catalogue {
 public:
  explicit Catalogue(const GameData& newGame) : data_(newGame) {
    addSettings();
    addProgress();
    addEquipment();
    addBoosters();
    addSamples();
    addSpecialists();
    addPatrolsAndResearch();
    addMissions();
    addDailyRewards();
    addItemsAndCounters();
    addRaid();
    addKeysOfTheirOwn();
  }

  [[nodiscard]] std::vector<Key> take() { return std::move(keys_); }

 private:
  // Adds a key for the member and returns it, so that the caller can replace the fallback or add a
  // repair on the spot. The reference is good only until the next add, which may move the vector's
  // elements.
  template <typename Type>
  Key& add(std::string name, const Type& member, std::optional<Range> range = std::nullopt) {
    // The lambdas capture nothing, so they convert to the plain function pointers of Field, one
    // pair for each member type. The setter's std::get throws if the value holds another type than
    // the stored one: an int16_t member, for instance, takes an int.
    const Field field{
        .offset = offsetIn(data_, &member),
        .is16Bit = sizeof(Type) == sizeof(std::int16_t),
        .get = [](const void* at) { return Value(static_cast<Stored<Type>>(*static_cast<const Type*>(at))); },
        .set =
            [](void* at, const Value& value) {
              *static_cast<Type*>(at) = static_cast<Type>(std::get<Stored<Type>>(value));
            }};
    // The default is read through the same getter that serves later, so it already has the key's
    // stored type.
    return keys_.emplace_back(Key{std::move(name), field.get(&member), field, range});
  }

  void addSettings() {
    add("isSoundON", data_.isSoundON);
    add("isMusicON", data_.isMusicON);
    add("scrolSpd", data_.scrolSpd, Range{1, 3});
    add("alwAutoMov", data_.alwAutoMov).fallback = true;
    add("confLang", data_.confLang).repair = rules::knownLanguage;
  }

  void addProgress() {
    add("isEndless", data_.isEndless);
    add("gamTotSec", data_.gamTotSec, kSeconds);
    add("gamCltPts", data_.gamCltPts, kPoints);
    add("gamDrlPts", data_.gamDrlPts, kPoints);
    add("bnkBal", data_.bnkBal, kWhole64);
    add("sdnaCnt", data_.sdnaCnt, kWhole64);
    add("ticketSilvCnt", data_.ticketSilvCnt, kWhole32);
    add("ticketGoldCnt", data_.ticketGoldCnt, kWhole32);
    add("sdnaGachaCnt", data_.sdnaGachaCnt, kDraws);
  }

  void addEquipment() {
    add("solLvl", data_.solLvl, kLevel);
    add("solEnhLvl", data_.solEnhLvl, kEnhanceLevel);
    add("solCnt", data_.solCnt, rowsOf(data_.solCntPrice));
    add("carLvl", data_.carLvl, kLevel);
    add("carEnhLvl", data_.carEnhLvl, kEnhanceLevel);
    add("isNxtCarPln", data_.isNxtCarPln);
    add("drlLvl", data_.drlLvl, kLevel);
    add("bdyLvl", data_.bdyLvl, kLevel);
    add("turLvl", data_.turLvl, kLevel);
    add("drlEnhLvl", data_.drlEnhLvl, kEnhanceLevel);
    add("bdyEnhLvl", data_.bdyEnhLvl, kEnhanceLevel);
    add("turEnhLvl", data_.turEnhLvl, kEnhanceLevel);
    add("isNxtDrlPln", data_.isNxtDrlPln);
    add("isNxtBdyPln", data_.isNxtBdyPln);
    add("isNxtTurPln", data_.isNxtTurPln);
    // Starts at the floor a new game has, so a smaller stored number is raised to it.
    add("curFlr", data_.curFlr, Range{data_.curFlr, kDeepestFloor});
  }

  void addBoosters() {
    add("cashCuDetLvl", data_.cashCuDetLvl, kCount);
    add("cashBoDetLvl", data_.cashBoDetLvl, kCount);
    // Leaves out row 0: a stored 0 is raised to 1.
    add("cashCaDronCnt", data_.cashCaDronCnt, rowsOf(data_.caDronTbl, 1));
    add("cashSmpPrsLvl", data_.cashSmpPrsLvl, rowsOf(data_.smpPrsTbl));
    add("cashLaserLvl", data_.cashLaserLvl, rowsOf(data_.laserTbl));
    add("cashLaserTime", data_.cashLaserTime, kSeconds);
    add("cashLaserStat", data_.cashLaserStat, between(LaserState::Charging, LaserState::Firing));
    add("cashSArmsLvl", data_.cashSArmsLvl, rowsOf(data_.sArmsTbl));
    add("cashBBstrLvl", data_.cashBBstrLvl, rowsOf(data_.bBstrTbl));
    add("cashPShipLvl", data_.cashPShipLvl, rowsOf(data_.pShipTbl));
    add("cashBMakeLvl", data_.cashBMakeLvl, rowsOf(data_.bMakeTbl));
    add("cashBMakeTime", data_.cashBMakeTime, kWhole32);
    add("cashBMakeStat", data_.cashBMakeStat, between(BombMakerState::Making, BombMakerState::Ready));
  }

  void addSamples() {
    for (int kind = 0; kind < kSampleKindCount; ++kind) {
      const t_sample& sample = data_.smpTbl[kind];
      // Quantum Cubes are a currency of the wallet and get the whole 64-bit range; other samples
      // stop at the cargo limit.
      add(fmt::format("smp{}Cnt", kind), sample.smpCnt, kind == kQuantumCube ? kWhole64 : kCargo);
      add(fmt::format("smp{}CltPtsCnt", kind), sample.smpCltPtsCnt, kCount);
    }
  }

  void addSpecialists() {
    // Indexed by the specialist's grade, so the order must follow the grade numbers. Grade 1 with
    // index 2 makes the key spelHigh2isOpen; reordering the names would tie saved values to other
    // specialists.
    constexpr std::array kGrades{"Norm", "High", "Rare"};
    for (const t_specialist& specialist : data_.spelTbl) {
      const std::string stem = fmt::format("spel{}{}", kGrades[specialist.grade], specialist.indexInGrade);
      add(stem + "isOKtoGet", specialist.spelisOKtoGet);
      add(stem + "isOpen", specialist.spelisOpen);
      add(stem + "Lv", specialist.spelLv, Range{1, specialist.maxLevel});
    }
  }

  void addPatrolsAndResearch() {
    for (int row = 0; row < kPatrolAreaCount; ++row) {
      const t_patrol_area& area = data_.patTbl[row];
      add(fmt::format("patArea{}stat", row), area.patAreastat, between(PATROL_LOCKED, PATROL_FINISHED));
      // Spelled out as 64 bits because a plain 0 would make the fallback an int, and the
      // fallback's type is the key's type.
      add(fmt::format("patArea{}startSec", row), area.patAreastartSec, kSeconds).fallback = std::int64_t{0};
    }
    for (int row = 0; row < kFloorBossCount; ++row) {
      const t_superzombie& boss = data_.bossTbl[row];
      add(fmt::format("boss{}canResrch", row), boss.bosscanResrch);
      add(fmt::format("boss{}killCnt", row), boss.bosskillCnt, kCount);
      add(fmt::format("boss{}resrchLv", row), boss.bossresrchLv, rowsOf(boss.research));
    }
  }

  void addMissions() {
    for (int flag = 0; flag < kTutorialCount; ++flag) {
      add(fmt::format("tutorial{}", flag), data_.tutorial[flag]);
    }
    for (const t_achievement& mission : data_.achiTbl) {
      // Named by idx and not by position, so the table can be reordered without mixing up saved
      // progress, provided that each idx stays unique.
      add(fmt::format("achi{}stat", mission.idx), mission.achistat).repair = repairMissionState;
      add(fmt::format("achi{}cnt", mission.idx), mission.achicnt, Range{0, mission.target});
    }
    for (const t_rescue_mission& rescue : data_.rescueTbl) {
      add(fmt::format("rescue{}Cnt", rescue.idx), rescue.rescueCnt, kCount);
      add(fmt::format("rescue{}avail", rescue.idx), rescue.rescueavail);
    }
    // Floors count from 1 and rows from 0: with an interval of 5, floor 5 is row 4 and floor 10 is
    // row 9. The floors in between get no key, so keyOf throws for their floorsupply.
    for (int floor = kSupplyFloorInterval; floor <= kFloorCount; floor += kSupplyFloorInterval) {
      add(fmt::format("floor{}supply", floor), data_.flrTbl[floor - 1].floorsupply).fallback = true;
    }
  }

  void addDailyRewards() {
    add("dailyday", data_.dailyday, Range{-1, 365});
    add("dailycnt", data_.dailycnt, rowsOf(data_.dailyTbl));
    add("katyOn", data_.katyOn);
    add("katyStart", data_.katyStart, kDayNumber);
    add("katyLastget", data_.katyLastget, kDayNumber);
  }

  void addItemsAndCounters() {
    add("firstAutoLogin", data_.firstAutoLogin).fallback = true;
    add("totalrescue", data_.totalrescue, kTotal);
    add("totalszombiekill", data_.totalszombiekill, kTotal);
    add("localcouponcode", data_.localcouponcode).fallback = std::string("99999999");
    add("localpresentcode", data_.localpresentcode);
    add("itemFWBombCnt", data_.itemFWBombCnt, kWhole32);
    add("itemBChaserCnt", data_.itemBChaserCnt, kWhole32);
    add("shareRewardReceived", data_.shareRewardReceived);
    add("HBgameWDay", data_.HBgameWDay, Range{0, kHyperBossCount - 1});
    add("HBkillcount", data_.HBkillcount, kCount);
    add("HBmissionclear", data_.HBmissionclear);
    add("mltbattcnt", data_.mltbattcnt, kCount);
    add("mltwincnt", data_.mltwincnt, kCount);
    add("mltlostcnt", data_.mltlostcnt, kCount);
    add("mltmaxstreakcnt", data_.mltmaxstreakcnt, kCount);
    add("v4vcwatchfinish", data_.v4vcwatchfinish);
    add("v4vcwatchcnt", data_.v4vcwatchcnt, kCount);
  }

  void addRaid() {
    add("raidShipCnt", data_.raidShipCnt, rowsOf(data_.raidShipPrice));
    add("raidMyKillCnt", data_.raidMyKillCnt, kCount);
    add("raidMyMedalCnt", data_.raidMyMedalCnt, kWhole32);
    for (int ship = 0; ship < kRaidShipCount; ++ship) {
      add(fmt::format("raidShip{}Lv", ship), data_.raidShipLv[ship], kLevel);
      add(fmt::format("raidShip{}Stat", ship), data_.raidShipStat[ship],
          between(ShipState::Supplying, ShipState::Ready));
      add(fmt::format("raidShip{}LastT", ship), data_.raidShipLastT[ship], kWhole32);
      add(fmt::format("raidFitr{}Lv", ship), data_.raidFitrLv[ship], kLevel);
      add(fmt::format("raidFitr{}Cnt", ship), data_.raidFitrCnt[ship], rowsOf(data_.raidFitrPrice));
    }
    for (int row = 0; row < kRaidCrewCount; ++row) {
      const t_raid_crew& crew = data_.raidCrews[row];
      // A missing key loads as level 1, while a stored 0 is within the range and stays 0.
      add(fmt::format("raidCrew{}Lv", row), crew.raidCrewLv, Range{0, crew.maxLv}).fallback = 1;
    }
  }

  void addKeysOfTheirOwn() {
    add("zombieostrel.gamedata.isacessterms", data_.isacessterms).isInSavedGame = false;
    add("com.zombieostrel.gdpr.user.consent", data_.gdprUserConsent).isInSavedGame = false;
    // These three have no field, so the offset index passes over them and only a search by name
    // finds them. Their fallbacks still fix the type, int or string.
    keys_.push_back({.name = kMarkerKey, .fallback = 0, .isInSavedGame = false});
    keys_.push_back({.name = kUserIdKey, .fallback = std::string(), .isInSavedGame = false});
    keys_.push_back({.name = kCloudRequestKey, .fallback = 0, .isInSavedGame = false});
  }

  // Read only while the constructor runs, so the object need not outlive the catalogue.
  const GameData& data_;
  std::vector<Key> keys_;
};

// Points into the vector behind keyTable, which is never changed once built, so the pointers stay
// valid. Keys without a field are skipped.
std::unordered_map<std::size_t, const Key*> indexByOffset() {
  std::unordered_map<std::size_t, const Key*> index;
  for (const Key& key : keyTable()) {
    if (key.field) {
      index.emplace(key.field->offset, &key);
    }
  }
  return index;
}

}  // namespace

Value Field::valueIn(const GameData& data) const {
  // The offset counts bytes, hence the cast to std::byte before adding; the getter then turns the
  // address back into the member's own type.
  return get(reinterpret_cast<const std::byte*>(&data) + offset);
}

void Field::assign(GameData& data, const Value& value) const {
  set(reinterpret_cast<std::byte*>(&data) + offset, value);
}

std::span<const Key> keyTable() {
  // Built on the first call and then kept. The temporary GameData lives to the end of this
  // statement, long enough for the catalogue to be filled and taken; what remains are offsets and
  // copied defaults, with no pointer into it.
  static const std::vector<Key> keys = Catalogue(*std::make_unique<GameData>()).take();
  return keys;
}

// Compares names one after another and returns null for an unknown one. A pointer it returns stays
// valid, as the table does not change.
const Key* findKey(std::string_view name) {
  const auto keys = keyTable();
  const auto found = std::ranges::find(keys, name, &Key::name);
  return found == keys.end() ? nullptr : &*found;
}

const Key& keyOf(const GameData& data, const void* field) {
  static const auto index = indexByOffset();
  // `field` must be the address of the member inside this very `data`. The address of a local
  // copy, or of the same member in another GameData, gives an offset that fits no key of this
  // field, so a caller has to pass the original by reference.
  const auto found = index.find(offsetIn(data, field));
  if (found == index.end()) {
    throw std::logic_error("not a saved field of this record");
  }
  return *found->second;
}

}  // namespace save
