/*
 * Checks the rules that several parts of the game share: paying and granting, packages, missions,
 * tutorial steps, and the language and country reported by the host. Balances change through spend
 * and grant, which keep them between zero and the maximum of their type. Missions and tutorial
 * steps only move forward, and repeating a call must write nothing, which the tests read from
 * world.writes.
 */
#include <limits>

#include <gmock/gmock.h>

#include "model/rules/missions.h"
#include "model/rules/packages.h"
#include "model/rules/settings.h"
#include "model/rules/tutorial.h"
#include "model/rules/wallet.h"
#include "support/game_fixture.h"

namespace {

using rules::Currency;
using testing::ElementsAre;
using testing::IsEmpty;

using Wallet = GameFixture;
using Missions = GameFixture;
using Packages = GameFixture;
using Tutorials = GameFixture;
using HostReports = GameFixture;

// Money, cubes, silver and gold tickets, bombs, trackers.
std::array<std::int64_t, 6> holdings(const GameData& data) {
  return {data.bnkBal,        data.smpTbl[kQuantumCube].smpCnt,
          data.ticketSilvCnt, data.ticketGoldCnt,
          data.itemFWBombCnt, data.itemBChaserCnt};
}

TEST_F(Wallet, PaysInFullOrNotAtAll) {
  // The shortfall carries the whole price, although only 1 is missing from the 5000 held.
  EXPECT_EQ(rules::spend(data, {Currency::Money, 5001}), (rules::Shortfall{Currency::Money, 5001}));
  EXPECT_THAT(world.writes, IsEmpty());
  // A negative price counts as paid but must not add money.
  EXPECT_FALSE(rules::spend(data, {Currency::Money, -100}));
  EXPECT_EQ(data.bnkBal, 5000);
  EXPECT_FALSE(rules::spend(data, {Currency::Money, 5000}));
  EXPECT_EQ(reloaded().bnkBal, 0);
}

TEST_F(Wallet, EachRewardKindGoesToItsOwnBalance) {
  // Amounts differ by kind, so a reward in the wrong balance shows: kind 0 adds 10 to the money
  // and kind 3 brings 13 silver tickets. Kinds -1 and 7 lie outside the known ones and leave these
  // six balances alone.
  for (int kind = -1; kind <= 7; ++kind) {
    rules::grantReward(data, kind, 10 + kind);
  }
  EXPECT_THAT(holdings(reloaded()), ElementsAre(5010, 11, 13, 14, 15, 16));
}

TEST_F(Wallet, BalancesStopAtZeroAndAtTheirTypesMaximum) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Added to the 5000 already held, this would overflow. Medals are kept in an int, so their limit
  // is lower than that of the amount granted.
  rules::grant(data, Currency::Money, Limits::max());
  rules::grant(data, Currency::Medals, Limits::max());
  EXPECT_EQ(data.bnkBal, Limits::max());
  EXPECT_EQ(data.raidMyMedalCnt, std::numeric_limits<int>::max());
  rules::grant(data, Currency::SuperDna, Limits::min());
  EXPECT_EQ(data.sdnaCnt, 0);
}

TEST_F(Wallet, MaterialsArePricedInWholeExchanges) {
  EXPECT_EQ(data.getReqCubeForMaterials({0, 100}, {1, 20}, {2, 0}), 10);
  EXPECT_EQ(data.getReqCubeForMaterials({0, 5000}, {}, {}), 5);
  // 5000 of kind 0 cost 5 cubes, and one more starts a second exchange, making 10; the 11 of kind
  // 14 account for the other 200.
  EXPECT_EQ(data.getReqCubeForMaterials({0, 5001}, {}, {14, 11}), 210);
}

TEST_F(Packages, AddToWhatIsHeldAndAreSaved) {
  // An unknown package number gives nothing and writes nothing.
  data.givePackage(3);
  EXPECT_THAT(world.writes, IsEmpty());
  data.givePackage(PACKAGE_SPECIAL);
  EXPECT_THAT(holdings(reloaded()), ElementsAre(5000, 26'000, 5, 0, 50, 0));
  data.givePackage(PACKAGE_PREMIUM);
  rules::grantVideoReward(data);
  EXPECT_THAT(holdings(reloaded()), ElementsAre(5000, 104'050, 10, 1, 150, 100));

  data.givePackage(PACKAGE_STARTER);
  data.givePackage(PACKAGE_STARTER);
  const GameData next = reloaded();
  EXPECT_EQ(next.bnkBal, 20'005'000);
  EXPECT_EQ(next.cashCuDetLvl, 2);
  EXPECT_EQ(next.cashBoDetLvl, 2);
  EXPECT_TRUE(world.getBool("spelHigh4isOKtoGet", false));
}

TEST_F(Missions, ReachingALevelFinishesThoseUpToItOnce) {
  data.achiTbl[14].achistat = ACHI_CLAIMED;
  rules::finishMissions(data, MissionGoal::SoldierLevel, 7);
  // The repeated call must leave no trace in the writes below.
  rules::finishMissions(data, MissionGoal::SoldierLevel, 7);
  rules::finishMissions(data, MissionGoal::RobotPower, 600);
  EXPECT_THAT(world.writes, ElementsAre("achi0stat", "flush", "achi25stat", "flush", "achi38stat", "flush",
                                        "achi3stat", "flush"));
  // A claimed mission must not become claimable again, or its reward could be collected twice.
  EXPECT_EQ(data.achiTbl[14].achistat, ACHI_CLAIMED);
}

TEST_F(Missions, OnlyAListedMissionRaisesTheAlert) {
  data.curFlr = 100;
  data.safeSetMissionAsFinished(14);
  EXPECT_EQ(data.achiTbl[14].achistat, ACHI_CLAIMABLE);
  // Finishing and alerting are separate: the mission can be claimed, yet no alert is raised while
  // it is not listed.
  EXPECT_FALSE(data.isNewMsnDone);
  data.curFlr = 101;
  data.safeSetMissionAsFinished(15);
  EXPECT_TRUE(data.isNewMsnDone);
}

TEST_F(Missions, KillsCountUpToTheTargetAndNoFurther) {
  for (int kill = 0; kill < 19; ++kill) {
    rules::countBossKill(data, 1);
  }
  EXPECT_EQ(reloaded().achiTbl[21].achicnt, 19);
  EXPECT_FALSE(data.isNewMsnDone);
  // The twentieth kill reaches the target and makes the mission claimable; kills after that
  // neither count nor write.
  rules::countBossKill(data, 1);
  EXPECT_TRUE(data.isNewMsnDone);
  EXPECT_EQ(reloaded().achiTbl[21].achistat, ACHI_CLAIMABLE);
  world.writes.clear();
  rules::countBossKill(data, 1);
  EXPECT_THAT(world.writes, IsEmpty());
}

TEST_F(Missions, AFirstMondaysHuntSurvivesARestartButNotTheNextDay) {
  world.date.dayOfWeek = 1;
  data.checkWDayForHBMission();
  data.set(data.HBkillcount, 10);
  data.set(data.HBmissionclear, true);
  // After the restart the check finds the same weekday stored and keeps the hunt. When the weekday
  // differs, it clears the kills and the flag and saves the new day.
  launch(data);
  data.checkWDayForHBMission();
  EXPECT_EQ(data.HBkillcount, 10);
  EXPECT_TRUE(data.HBmissionclear);

  world.date.dayOfWeek = 2;
  data.checkWDayForHBMission();
  const GameData next = reloaded();
  EXPECT_EQ(next.HBgameWDay, 2);
  EXPECT_EQ(next.HBkillcount, 0);
  EXPECT_FALSE(next.HBmissionclear);
}

TEST_F(Tutorials, AStepIsDoneOnceAndOnlyAfterTheOneBeforeIt) {
  // The step before it has not been shown yet, so this fails and writes nothing. Each of the two
  // successes below writes its own key once, and the refused repeat adds none.
  EXPECT_FALSE(rules::completeStep(data, Tutorial::WorkshopPlanBought));
  EXPECT_TRUE(rules::markShown(data, Tutorial::WorkshopIntro));
  EXPECT_FALSE(rules::markShown(data, Tutorial::WorkshopIntro));
  EXPECT_TRUE(rules::completeStep(data, Tutorial::WorkshopPlanBought));
  EXPECT_FALSE(rules::isNextStep(data, Tutorial::WorkshopPlanBought));
  EXPECT_THAT(world.writes, ElementsAre("tutorial9", "flush", "tutorial10", "flush"));
}

TEST_F(HostReports, UnknownLanguagesAndCountriesFallBack) {
  // Languages 0 to 14 are accepted as sent; both neighbours of that range become 1.
  for (const auto& [sent, language] : {std::pair{-1, 1}, {0, 0}, {14, 14}, {15, 1}}) {
    rules::setLanguage(data, sent);
    EXPECT_EQ(data.confLang, language);
  }
  for (const auto& [sent, country] : {std::pair{249, "zw"}, {250, "none"}, {15, "ax"}, {-1, "none"}}) {
    rules::setPlayerCountry(data, sent);
    // at() throws for an index outside the list, so the fallback for an unknown country has to be
    // an entry of the list itself, the one with the code "none".
    EXPECT_EQ(data.raidCountries.at(data.playerCountryId).isoCode, country);
  }
}

}  // namespace
