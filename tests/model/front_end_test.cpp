/*
 * Tests what the game hands out or shows on the server's word: compensation, presents, coupons,
 * the daily bonus and message texts. The server's fields are filled in `data` by hand, then a rule
 * is called, often repeatedly, since a reward must be paid once and then refused. Balances are
 * mostly read back through reloaded(), so a reward that was granted but not saved would fail.
 */
#include <limits>

#include <gmock/gmock.h>

#include "model/rules/announcements.h"
#include "model/rules/compensation.h"
#include "model/rules/daily_bonus.h"
#include "model/rules/gifts.h"
#include "support/game_fixture.h"

namespace {

using Compensation = GameFixture;
using ServerGifts = GameFixture;
using DailyBonus = GameFixture;

// Tests assign through this overload. The const one below returns a copy for reading, as from the
// result of reloaded().
std::int64_t& cubes(GameData& data) {
  return data.smpTbl[kQuantumCube].smpCnt;
}
std::int64_t cubes(const GameData& data) {
  return data.smpTbl[kQuantumCube].smpCnt;
}

// Nothing else writes the cubes before the next autosave, so a crash must not lose them.
TEST_F(Compensation, CubesAreSavedAtOnceAndPaidBeforeThePackages) {
  // Each call settles one thing: the first pays 500 cubes on top of the 100, the second reports
  // the package, and the third finds nothing left.
  cubes(data) = 100;
  data.csRewardCube = 500;
  data.csPremiumPackage = 1;
  EXPECT_EQ(rules::payCompensation(data), (rules::Compensation{.package = std::nullopt, .cubes = 500}));
  EXPECT_EQ(cubes(reloaded()), 600);
  EXPECT_EQ(rules::payCompensation(data), (rules::Compensation{.package = PACKAGE_PREMIUM}));
  EXPECT_EQ(rules::payCompensation(data), std::nullopt);
}

// The server's amounts are whatever it says; a balance neither goes below zero nor wraps round.
TEST_F(ServerGifts, AmountsFromTheServerKeepBalancesInRange) {
  cubes(data) = 100;
  // 100 less 300 would be -200; the balance stops at 0.
  data.csRewardCube = -300;
  (void)rules::payCompensation(data);
  EXPECT_EQ(cubes(reloaded()), 0);

  data.confLang = 1;
  data.present_s2_code = "1";
  data.present_s2_msg_En = "For you";
  data.present_s2_reward_type = REWARD_MONEY;
  // The lowest int is far below what the bank holds, so the balance ends at 0. The present still
  // counts as taken.
  data.present_s2_reward_count = std::numeric_limits<int>::min();
  EXPECT_TRUE(rules::takePresent(data));
  EXPECT_EQ(reloaded().bnkBal, 0);

  // One below the top of an int: adding 5 would overflow, so the count must stop at the maximum.
  data.ticketGoldCnt = std::numeric_limits<int>::max() - 1;
  data.coupon_code = "12345678";
  data.coupon_reward_type = REWARD_GOLD_TICKET;
  data.coupon_reward_count = 5;
  EXPECT_EQ(rules::redeemCoupon(data, "12345678"), rules::CouponResult::Redeemed);
  EXPECT_EQ(reloaded().ticketGoldCnt, std::numeric_limits<int>::max());
  EXPECT_EQ(rules::redeemCoupon(data, "12345678"), rules::CouponResult::AlreadyUsed);
  // The first seven digits of the right code aren't enough; the whole code has to match.
  EXPECT_EQ(rules::redeemCoupon(data, "1234567"), rules::CouponResult::Invalid);
}

TEST_F(ServerGifts, APresentIsOfferedOnlyInALanguageThatHasItsMessage) {
  data.confLang = 1;
  data.present_s2_code = "2";
  data.present_s2_msg_Ja = "Japanese only";
  EXPECT_FALSE(rules::isPresentWaiting(data));
  // Language 2 reads the Japanese message, so the same present is now offered. Taking it saves its
  // code, and the second attempt is refused.
  data.confLang = 2;
  EXPECT_TRUE(rules::isPresentWaiting(data));
  EXPECT_TRUE(rules::takePresent(data));
  EXPECT_FALSE(rules::takePresent(data));
  EXPECT_EQ(reloaded().localpresentcode, "2");
}

// The calendar is keyed on the day of the year alone, and pays ten rows in all.
TEST_F(DailyBonus, EachNewDayOfTheYearPaysTheNextRowUntilTheTenth) {
  data.daily_on = true;
  data.v4vcwatchcnt = 3;
  EXPECT_EQ(rules::claimDailyBonus(data), 1);
  EXPECT_EQ(rules::claimDailyBonus(data), std::nullopt);
  world.date.yearsSince1900 += 1;  // the same day a year later
  EXPECT_EQ(rules::claimDailyBonus(data), std::nullopt);

  world.date.dayOfYear += 1;
  // Jumps to the last row, the tenth, which pays one gold ticket.
  data.dailycnt = 9;
  const std::int64_t ticketsBefore = data.ticketGoldCnt;
  EXPECT_EQ(rules::claimDailyBonus(data), 10);
  EXPECT_EQ(reloaded().ticketGoldCnt, ticketsBefore + 1);
  world.date.dayOfYear += 1;
  EXPECT_EQ(rules::claimDailyBonus(data), std::nullopt);
  const GameData next = reloaded();
  EXPECT_EQ(next.dailycnt, 10);
  // The day is noted even though no row was left to pay.
  EXPECT_EQ(next.dailyday, world.date.dayOfYear);
  EXPECT_EQ(next.v4vcwatchcnt, 0);
}

TEST_F(DailyBonus, SwitchedOffItOnlyMakesTheVideosAvailableAgain) {
  data.v4vcwatchcnt = 3;
  EXPECT_EQ(rules::claimDailyBonus(data), std::nullopt);
  const GameData next = reloaded();
  EXPECT_EQ(next.v4vcwatchcnt, 0);
  // No day is recorded and no row used up, so the visit costs nothing of the calendar.
  EXPECT_EQ(next.dailyday, -1);
  EXPECT_EQ(next.dailycnt, 0);
}

// A server's text is given as far as its screen has room for, in each language, and the record keeps it
// whole.
TEST_F(ServerGifts, TextsAreCutToTheRoomOfTheirScreens) {
  std::string text;
  for (int line = 0; line < 20; ++line) {
    text += std::string(120, 'z') + '\n';
  }
  // Just two coupon texts are filled, the Korean and the English, so language 2 has to fall back
  // on one of them.
  for (std::string* field :
       {&data.notice_Kr, &data.notice_Ja, &data.notice_En, &data.present_s2_msg_Kr, &data.present_s2_msg_Ja,
        &data.present_s2_msg_En, &data.daily_msg_Kr, &data.daily_msg_Ja, &data.daily_msg_En,
        &data.coupon_msg_Kr, &data.coupon_msg_En}) {
    *field = text;
  }
  const std::string row(100, 'z');
  // Builds the expected text: `count` rows of 100 letters with a line break between them and none
  // at the end. The source has 20 lines of 120, so both width and height get cut.
  const auto rows = [&row](int count) {
    std::string kept = row;
    for (int more = 1; more < count; ++more) {
      kept += '\n' + row;
    }
    return kept;
  };
  for (const int language : {0, 1, 2, 6}) {
    SCOPED_TRACE(language);
    data.confLang = language;
    EXPECT_EQ(rules::noticeText(data), rows(8));
    EXPECT_EQ(rules::presentMessage(data), rows(2));
    EXPECT_EQ(rules::dailyMessage(data), rows(1));
    EXPECT_EQ(rules::couponMessage(data), rows(4));
  }
  EXPECT_EQ(data.notice_En, text);
}

}  // namespace
