/*
 * Passes server answers as text to the readers for configuration, banners and support, then checks
 * what they leave in the game data and, for gifts and ids, in the save. An accepted configuration
 * replaces the values as a whole, while refused text changes none of them. Most cases mix usable
 * members with ones of the wrong kind, because a bad member must cost only itself and not the rest
 * of the answer.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "model/rules/gifts.h"
#include "online/banner_cache.h"
#include "online/configuration.h"
#include "online/json.h"
#include "online/support.h"
#include "platform/files/package_folder.h"
#include "support/game_fixture.h"

namespace {

using Configuration = GameFixture;
using SupportAnswers = GameFixture;

// Deep enough that a parser which recurses runs out of stack.
TEST(ServerText, DeepNestingIsRefusedNotFollowed) {
  const std::size_t depth = 1'000'000;
  EXPECT_FALSE(online::json::parseObject("{\"a\":" + std::string(depth, '[') + "}"));
  EXPECT_FALSE(online::json::parseObject(std::string(depth, '{') + "}"));
}

TEST(ServerText, PairsCollapseFromTheStart) {
  // Removing one carriage return can leave another in front of the same newline, so the pair is
  // looked for again: two returns and a newline end as one newline. Returns that no newline
  // follows stay.
  EXPECT_EQ(online::removeSlashR("a\r\r\nb\r\rc\n"), "a\nb\r\rc\n");
  // The same holds for a backslash before a slash: three of them in front of one slash all
  // disappear, while the one before c stays.
  EXPECT_EQ(online::removeSlash_URL(R"(http:\\\//a\/b\c)"), R"(http://a/b\c)");
}

TEST_F(Configuration, AnAnswerReplacesEveryValueAndAMemberOfTheWrongKindCountsAsAbsent) {
  // The words behind the closing brace are ignored; the object in front of them still counts.
  ASSERT_TRUE(online::applyConfiguration(
      data,
      R"({"notice_Kr":"a\r\r\nb","notice_on_andro":1,"coupon_code":12345678,"coupon_reward_count":2.5,)"
      R"("daily_on":"true","kate_season2_on":true,"gacha_sale_percent":150,"cube_bonus_percent":-5,)"
      R"("present_s2_reward_type":4} and the rest)",
      "android"));
  EXPECT_EQ(data.notice_Kr, "a\nb");
  EXPECT_FALSE(data.notice_on_andro);
  EXPECT_FALSE(data.notice_on_ios);
  // A number is not accepted as a code, and the result is empty text rather than the new game's
  // 00000000.
  EXPECT_EQ(data.coupon_code, "");
  EXPECT_EQ(data.coupon_reward_count, 0);
  EXPECT_FALSE(data.daily_on);
  EXPECT_TRUE(data.kate_season2_on);
  // 150 and -5 have the right type but are no usable percentages, so they become 0 instead of
  // being cut to the nearest bound.
  EXPECT_EQ(data.gacha_sale_percent, 0);
  EXPECT_EQ(data.cube_bonus_percent, 0);
  EXPECT_EQ(data.present_s2_reward_type, 4);
  // The answer does not name this member, so it falls from a new game's 100 to 0. A server has to
  // send every value it wants kept.
  EXPECT_EQ(data.ad_percent_boss, 0);
}

using online::configuredValues;

// Without a server the game runs on the packaged answer: a new game's values, with the daily bonus on.
TEST_F(Configuration, ThePackagedOneNamesEveryMemberAtANewGamesValue) {
  const auto text = platform::PackageFolder().read("configuration.json");
  ASSERT_TRUE(text);
  rapidjson::Document members;
  members.Parse(text->c_str());
  ASSERT_TRUE(members.IsObject());
  // Comparing values cannot reveal a missing member whose new-game value is zero or empty, since
  // an absent one reads the same. The count closes that gap, so a new configured value also needs
  // its line in the packaged file.
  EXPECT_EQ(members.MemberCount(), std::tuple_size_v<decltype(configuredValues(data))>);

  GameData expected = reloaded();
  expected.daily_on = true;
  ASSERT_TRUE(online::applyConfiguration(data, *text, "android"));
  EXPECT_EQ(configuredValues(data), configuredValues(expected));
  EXPECT_TRUE(data.adBanners.empty());
}

// A server may take away with a negative amount: the answer keeps it as written, and paying it leaves no
// balance below zero.
TEST_F(Configuration, NegativeGiftsTakeAwayDownToZero) {
  ASSERT_TRUE(online::applyConfiguration(
      data,
      R"({"present_s2_code":"p","present_s2_msg_En":"Sorry","present_s2_reward_type":0,)"
      R"("present_s2_reward_count":-500,"coupon_msg_En":"Code","coupon_code":"12345678",)"
      R"("coupon_reward_type":4,"coupon_reward_count":-3})",
      "android"));
  EXPECT_EQ(data.present_s2_reward_count, -500);
  EXPECT_EQ(data.coupon_reward_count, -3);
  data.confLang = 1;
  // Reward type 0 is paid into this balance and type 4 into the gold tickets. 200 - 500 and 2 - 3
  // would both fall below zero.
  data.bnkBal = 200;
  data.ticketGoldCnt = 2;
  EXPECT_TRUE(rules::takePresent(data));
  EXPECT_EQ(rules::redeemCoupon(data, "12345678"), rules::CouponResult::Redeemed);
  EXPECT_EQ(reloaded().bnkBal, 0);
  EXPECT_EQ(reloaded().ticketGoldCnt, 0);
}

TEST_F(Configuration, TextThatHoldsNoObjectChangesNothing) {
  // An object inside an array does not count, and one trailing comma spoils the whole text.
  for (const char* text : {"", "no braces", "[{\"daily_on\":true}]", "{\"daily_on\":true,}", "\"x\"}"}) {
    EXPECT_FALSE(online::applyConfiguration(data, text, "android")) << text;
  }
  // Still a new game's values; had any of these texts been accepted, they would now be 0 and
  // empty.
  EXPECT_EQ(data.ad_percent_boss, 100);
  EXPECT_EQ(data.coupon_code, "00000000");
}

TEST_F(Configuration, TheStoreChoosesTheBannersAndALinklessOneIsSkipped) {
  constexpr std::string_view kAnswer =
      R"({"amazonad":[{"adlink":"a","adimgurl":"u"}],"galaxyad":[{"adlink":"g","adimgurl":"u"}],)"
      R"("androad":[{"adlink":"\\\/","adimgurl":"u"},{"adlink":"","adimgurl":"u"},3,{"adimgurl":"u"},)"
      R"({"adlink":"b"}]})";
  // Each answer replaces the banners of the one before.
  for (const auto& [store, links] : std::vector<std::pair<const char*, std::vector<std::string>>>{
           {"amazon", {"a"}}, {"galaxy", {"g"}}, {"Amazon", {"/", "b"}}, {"", {"/", "b"}}}) {
    ASSERT_TRUE(online::applyConfiguration(data, kAnswer, store));
    std::vector<std::string> found;
    for (const t_adbanner& banner : data.adBanners) {
      found.push_back(banner.link);
    }
    EXPECT_EQ(found, links) << store;
  }
  // An accepted answer without a banner list empties the list too.
  ASSERT_TRUE(online::applyConfiguration(data, "{}", "android"));
  EXPECT_TRUE(data.adBanners.empty());
}

TEST_F(Configuration, EveryBannerIsKeptInItsOrder) {
  std::string answer = R"({"androad":[)";
  for (int banner = 0; banner < 40; ++banner) {
    answer += std::string(banner == 0 ? "" : ",") + R"({"adlink":")" + std::to_string(banner) +
              R"(","adimgurl":"u"})";
  }
  ASSERT_TRUE(online::applyConfiguration(data, answer + "]}", "android"));
  ASSERT_EQ(data.adBanners.size(), 40U);
  EXPECT_EQ(data.adBanners.back().link, "39");
}

TEST(BannerCache, OnlyAPlainPictureNameLiesBesideTheSave) {
  // The name is what follows the last slash. It needs at least one character before a lower-case
  // png, jpg or jpeg ending, and no percent sign, backslash, question mark or extra dot. Such
  // characters could lead a path out of the folder or onto another file, so the whole name is
  // refused rather than repaired.
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
      {"http://h/a/b.png", "b.png"},
      {"b-1_x.jpeg", "b-1_x.jpeg"},
      {"http://h/c.jpg", "c.jpg"},
      {"http://h/.png", std::nullopt},
      {"http://h/..png", std::nullopt},
      {"http://h/a%2F..%2Fsave.png", std::nullopt},
      {"http://h/a\\..\\save.png", std::nullopt},
      {"http://h/a.gif", std::nullopt},
      {"http://h/a.PNG", std::nullopt},
      {"http://h/", std::nullopt},
      {"http://h/a.png?x=1", std::nullopt},
  };
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(online::cacheNameOf(url), name) << url;
  }
}

TEST_F(SupportAnswers, OnlyTheFirstMemberOfTheFirstItemIsGranted) {
  // The four numbers are cubes, special, premium and starter package. A later member or item is
  // ignored, so the 500 cubes in the first row are not paid. A cube amount is taken as it stands,
  // even when negative, while a starter_pack of 2 grants one.
  const std::vector<std::pair<const char*, std::array<int, 4>>> cases{
      {R"({"result":200,"items":[{"special_package":1,"cube":500}]})", {0, 1, 0, 0}},
      {R"({"result":200,"items":[{"cube":-300}]})", {-300, 0, 0, 0}},
      {R"({"result":200,"items":[{"starter_pack":2},{"cube":5}]})", {0, 0, 0, 1}},
      {R"({"result":200,"items":[{"cube":0}]})", {0, 0, 0, 0}},
      {R"({"result":200,"items":[{"cube":"500"}]})", {0, 0, 0, 0}},
      {R"({"result":200,"items":[{}]})", {0, 0, 0, 0}},
      {R"({"result":200,"items":[7]})", {0, 0, 0, 0}},
      {R"({"result":200,"items":{"cube":5}})", {0, 0, 0, 0}},
      {R"({"result":999,"items":[{"cube":5}]})", {0, 0, 0, 0}},
      {R"({"result":"200","items":[{"premium_package":1}]})", {0, 0, 0, 0}},
  };
  for (const auto& [answer, granted] : cases) {
    // Grants stay in the data until something clears them, so each row starts from zero.
    data.csRewardCube = data.csSpecialPackage = data.csPremiumPackage = data.csStarterPack = 0;
    online::applySupportAnswer(data, answer);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(
        (std::array{data.csRewardCube, data.csSpecialPackage, data.csPremiumPackage, data.csStarterPack}),
        granted)
        << answer;
  }
}

TEST_F(SupportAnswers, AnIdIsKeptUntilAnotherNonEmptyOneArrives) {
  online::applySupportAnswer(data, R"({"result":100,"csid":"A1"})");
  // Absent, empty, not text, or sent with a result other than 100: none of these may replace the
  // id already held.
  for (const char* answer : {R"({"result":100})", R"({"result":100,"csid":""})", R"({"result":100,"csid":7})",
                             R"({"result":999,"csid":"B2"})"}) {
    online::applySupportAnswer(data, answer);
    EXPECT_EQ(data.Get_UserID(), "A1") << answer;
  }
  online::applySupportAnswer(data, R"({"result":100,"csid":"B2"})");
  EXPECT_EQ(reloaded().Get_UserID(), "B2");
}

TEST(SupportQuestion, IsWrittenInItsOwnFormAndEscapesTheId) {
  // The text is compared character by character, including the space after the comma.
  EXPECT_EQ(online::supportQuestion("0123456789", ""), R"({"gid":"0123456789", "csid":""})");
  // Unescaped, the quotes in this id would end its string early and add a second gid member.
  EXPECT_EQ(online::supportQuestion("0123456789", "x\", \"gid\":\"y\\"),
            R"({"gid":"0123456789", "csid":"x\", \"gid\":\"y\\"})");
}

TEST(SupportQuestion, APlainNumberAnswerIsReadUpToItsFirstNonDigit) {
  EXPECT_EQ(online::plainAmount("250"), 250);
  EXPECT_EQ(online::plainAmount("-40 cubes"), -40);
  // Too large for a 32-bit integer, so it counts as no amount instead of wrapping round to some
  // other number.
  EXPECT_EQ(online::plainAmount("99999999999"), 0);
  EXPECT_EQ(online::plainAmount("cubes"), 0);
}

}  // namespace
