/*
 * Checks how the game is stored and read back through the key table, where a key ties a stored
 * name to a field of GameData, a fallback value and, for numbers, a range or a repair. Writing
 * looks the key up by the field's address, and loading fills the fields, mends bad values in
 * memory and works out what follows from them. The tests put values straight into world.stored or
 * change fields through set, then compare a reloaded game. The order in world.writes matters too,
 * as it shows what was written before each flush.
 */
#include <algorithm>
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "model/rules/settings.h"
#include "model/save/key_table.h"
#include "support/game_fixture.h"

namespace {

using std::int64_t;
using testing::ElementsAre;
using testing::IsEmpty;

using Save = GameFixture;

// An unknown name throws, so that a misspelt case fails instead of reading through a null pointer.
// The key must have a field, which not every key in the table does.
save::Value valueOf(const GameData& data, const std::string& name) {
  const save::Key* key = save::findKey(name);
  return key != nullptr ? key->field->valueIn(data) : throw std::out_of_range(name);
}

// The lowest or highest value that the key's type can hold.
save::Value extremeOf(const save::Key& key, bool highest) {
  // Only the type held by the fallback counts here; its value is ignored.
  return std::visit(
      [&]<typename Type>(const Type&) -> save::Value {
        if constexpr (std::is_same_v<Type, std::string>) {
          return std::string(highest ? 10'000 : 0, '%');
        } else {
          // lowest() and not min(), because for a float min() is the smallest positive number.
          return highest ? std::numeric_limits<Type>::max() : std::numeric_limits<Type>::lowest();
        }
      },
      key.fallback);
}

TEST(FirstRun, KeepsTheNewGameAndMarksTheSaveLast) {
  FakeSurroundings world;
  // With 998 under "saved" the launch still counts as a first run, so the stored floor 70 must not
  // be picked up.
  world.stored = {{"saved", 998}, {"curFlr", 70}};
  world.draws = {5};
  GameData data;
  data.bnkBal = 1;  // left from an earlier launch
  data.beginLaunch(world);
  // The language arrives before the game is loaded and has to survive the reset to a new game, to
  // be written with it.
  rules::setLanguage(data, 6);
  EXPECT_FALSE(data.isLoaded);
  data.loadGameLocal();

  EXPECT_TRUE(data.isLoaded);
  EXPECT_EQ(data.bnkBal, 5000);
  EXPECT_EQ(data.curFlr, 2);
  EXPECT_EQ(data.raidBossIdx, 2);
  EXPECT_THAT(world.notices, ElementsAre("first run"));
  // "saved" comes after the other keys, so a first save cut short before it is not taken for a
  // complete one.
  EXPECT_THAT(world.writes, ElementsAre("patArea0startSec", "confLang", "saved", "flush"));
  EXPECT_EQ(world.getLong("patArea0startSec", 0), world.clock);
  EXPECT_EQ(world.getInt("confLang", 0), 6);
}

TEST_F(Save, TheSecondStartFindsTheNewGameButForAFewDefaults) {
  // Moves the clock so that start times taken from it at load differ from those of the new game.
  // That of area 0 was stored on the first run and stays the same.
  world.clock += 100;
  const GameData second = reloaded();
  std::vector<std::string> changed;
  for (const save::Key& key : save::keyTable()) {
    if (key.field && key.field->valueIn(second) != key.field->valueIn(data)) {
      changed.push_back(key.name);
    }
  }
  // The first run stores just a few keys, so the others come back as their fallbacks. Listed here
  // are the fields whose fallback differs from the new game's value; a new default that disagrees
  // shows up in this list.
  EXPECT_THAT(changed, ElementsAre("alwAutoMov", "patArea1startSec", "patArea2startSec", "patArea3startSec",
                                   "patArea4startSec", "floor1000supply", "firstAutoLogin", "localcouponcode",
                                   "raidCrew0Lv", "raidCrew1Lv", "raidCrew2Lv", "raidCrew3Lv"));
  EXPECT_EQ(second.patTbl[0].patAreastat, PATROL_RUNNING);
  EXPECT_TRUE(second.spelTbl[Specialist::Area1Scout].spelisOpen);
  EXPECT_THAT(world.writes, IsEmpty());
  EXPECT_THAT(world.notices, IsEmpty());
}

TEST_F(Save, EveryKeyHasANameAndAFieldOfItsOwnAndEveryNumberALimit) {
  std::set<std::string> names;
  for (const save::Key& key : save::keyTable()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    if (key.isInSavedGame) {
      // Looks the key up again from its field's address. Two keys sharing one field would fail
      // here, as the lookup could return only one of them.
      EXPECT_EQ(&save::keyOf(data, reinterpret_cast<const std::byte*>(&data) + key.field->offset), &key);
      const bool isNumber =
          !std::holds_alternative<bool>(key.fallback) && !std::holds_alternative<std::string>(key.fallback);
      // The equality works both ways: a number must have a range or a repair, and a bool or string
      // must have neither.
      EXPECT_EQ(isNumber, key.range || key.repair != nullptr) << key.name;
    }
  }
  // Pins the size of the saved game, so adding or removing a key means changing this number on
  // purpose.
  EXPECT_EQ(std::ranges::count(save::keyTable(), true, &save::Key::isInSavedGame), 738);
}

TEST_F(Save, FieldsGoUnderTheirKeysInTheirTypesAndComeBack) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string code("a\0\xff", 3);
  data.set(data.bnkBal, 3'000'000'000);
  data.set(data.smpTbl[kQuantumCube].smpCnt, int64_t{1} << 40);
  data.set(data.smpTbl[3].smpCltPtsCnt, 0.1F);
  data.set(data.scrolSpd, 3);
  data.set(data.achiTbl[102].achistat, ACHI_CLAIMED);
  data.set(data.spelTbl[Specialist::LadyHawk].spelLv, 7);
  data.set(data.floorAt(1000)->floorsupply, false);
  data.set(data.raidShipStat[4], ShipState::Supplying);
  data.set(data.localcouponcode, code);

  // The comparison covers the stored type as well as the value: an int64_t under a key does not
  // equal an int of the same amount.
  const std::pair<std::string, save::Value> expected[] = {
      {"bnkBal", int64_t{3'000'000'000}},
      {"smp15Cnt", int64_t{1} << 40},
      {"smp3CltPtsCnt", 0.1F},
      {"scrolSpd", 3},
      {"achi102stat", 99},
      {"spelHigh0Lv", 7},
      {"floor1000supply", false},
      {"raidShip4Stat", 0},
      {"localcouponcode", code},
  };
  const GameData next = reloaded();
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(world.stored.at(name), value) << name;
    EXPECT_EQ(valueOf(next, name), value) << name;
  }
  // Each set flushes once, unlike the autosave, which gathers its writes.
  EXPECT_EQ(std::ranges::count(world.writes, "flush"), std::ssize(expected));
}

TEST_F(Save, AFieldWithoutAKeyIsRefused) {
  int stranger = 0;
  EXPECT_THROW(data.save(stranger), std::logic_error);
  EXPECT_THROW(data.save(data.floorAt(6)->floorsupply), std::logic_error);
  // The keys cover the kill counts of the floor bosses only; this is the first entry after them.
  EXPECT_THROW(data.save(data.bossTbl[kFloorBossCount].bosskillCnt), std::logic_error);
}

TEST_F(Save, ConsentAndTheUserIdAreReadOnTheirOwn) {
  EXPECT_EQ(data.Get_UserID(), "");
  data.Set_UserID("u-17");
  data.set(data.gdprUserConsent, true);
  EXPECT_THAT(world.writes,
              ElementsAre("zombieostrel.cs.userid", "flush", "com.zombieostrel.gdpr.user.consent", "flush"));

  GameData next = reloaded();
  // Loading the game leaves the consent alone; it has to be asked for by its own load call.
  EXPECT_FALSE(next.gdprUserConsent);
  next.load(next.gdprUserConsent);
  EXPECT_TRUE(next.gdprUserConsent);
  EXPECT_EQ(next.Get_UserID(), "u-17");
}

TEST_F(Save, TheAutosaveWritesWhatTheTickChangesWithOneFlush) {
  data.curFlr = 400;
  data.updateGame(2.5F);
  data.save_atEveryIntervals();
  // 33 keys and a single flush at the end.
  EXPECT_EQ(world.writes.size(), 33 + 1U);
  EXPECT_EQ(world.writes.back(), "flush");
  const GameData next = reloaded();
  EXPECT_EQ(next.gamTotSec, 2);
  EXPECT_EQ(next.gamDrlPts, 600);
  EXPECT_EQ(next.smpTbl[0].smpCnt, 5);
  EXPECT_EQ(next.smpTbl[14].smpCltPtsCnt, 575);
}

TEST_F(Save, ValuesOutOfRangeAreMendedInMemoryOnly) {
  struct Case {
    std::string name;
    save::Value stored;
    save::Value loaded;
  };
  // Most values are moved to the nearest limit, but not all: an unknown language falls back to 1,
  // 0x10002 keeps only its low bits and becomes 2, and a mission state becomes one of -1, 1 and
  // 99. Entries such as cashCuDetLvl 2 are valid and must stay.
  const Case cases[] = {
      {"bnkBal", int64_t{-5}, int64_t{0}},
      {"curFlr", 1, 2},
      {"solLvl", 11, 10},
      {"solCnt", -1, 0},
      {"scrolSpd", 0x10002, 2},
      {"confLang", 15, 1},
      {"cashCaDronCnt", 0, 1},
      {"cashBBstrLvl", 21, 20},
      {"cashCuDetLvl", 2, 2},
      {"cashLaserStat", 3, 2},
      {"smp0CltPtsCnt", std::numeric_limits<float>::quiet_NaN(), 0.0F},
      {"smp1CltPtsCnt", std::numeric_limits<float>::infinity(), 1e9F},
      {"spelNorm0Lv", 301, 300},
      {"spelHigh6Lv", 301, 100},
      {"achi0stat", 0, -1},
      {"achi1stat", 1, 1},
      {"achi2stat", 50, 99},
      {"achi10cnt", int64_t{11}, int64_t{10}},
      {"HBgameWDay", 7, 6},
      {"dailycnt", 11, 10},
      {"raidFitr0Lv", 0, 1},
      {"raidCrew3Lv", 26, 25},
  };
  for (const Case& c : cases) {
    world.stored[c.name] = c.stored;
  }
  const GameData next = reloaded();
  for (const Case& c : cases) {
    EXPECT_EQ(valueOf(next, c.name), c.loaded) << c.name;
  }
  EXPECT_THAT(world.writes, IsEmpty());
}

// Under the sanitizers this also shows that no index leaves its table and nothing overflows.
TEST_F(Save, TheMostExtremeSavesStillPlay) {
  for (const bool highest : {false, true}) {
    for (const save::Key& key : save::keyTable()) {
      if (key.isInSavedGame) {
        world.stored[key.name] = extremeOf(key, highest);
      }
    }
    launch(data);
    data.updateGame(60);
    data.givePackage(PACKAGE_PREMIUM);
    data.givePackage(PACKAGE_STARTER);
    data.sortie_fActualSortie();
    const TopBarTexts bar = data.updateUI();
    EXPECT_EQ(bar.floor, highest ? "1000000000F" : "3F");
    // The starter package adds money to a balance already at the type's maximum, which has to stay
    // there and not wrap round.
    EXPECT_EQ(bar.money, highest ? "9,223,372,036,854,775,807" : "17,500,000");
    // Letters are not allowed, so a "nan" or "inf" from a division would fail.
    EXPECT_THAT(bar.floorProgress + bar.storage, testing::MatchesRegex("[ 0-9.%]+"));
  }
}

TEST_F(Save, ASaveWithoutALanguageKeepsTheHosts) {
  world.stored.erase("confLang");
  // With no stored language the load must keep the one set here; once a value is stored, it wins.
  rules::setLanguage(data, 9);
  data.loadGameLocal();
  EXPECT_EQ(data.confLang, 9);
  world.stored["confLang"] = 4;
  data.loadGameLocal();
  EXPECT_EQ(data.confLang, 4);
}

TEST_F(Save, AGameClosedJustBeforeTheEndingGetsItsEnding) {
  world.stored["curFlr"] = 1000;
  EXPECT_FALSE(reloaded().endingDue);
  // The ending is worked out from the floor during the load: 1001 is one past the last floor. An
  // endless game goes on beyond it, so there the ending is not due.
  world.stored["curFlr"] = 1001;
  EXPECT_TRUE(reloaded().endingDue);
  world.stored["isEndless"] = true;
  EXPECT_FALSE(reloaded().endingDue);
}

}  // namespace
