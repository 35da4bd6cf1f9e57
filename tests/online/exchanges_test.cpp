#include "online/exchanges.h"

#include <rapidjson/document.h>

#include "online/support.h"
#include "support/crafted_pictures.h"
#include "support/looked_up_names.h"
#include "support/loopback_proxy.h"
#include "ui/navigation.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;

TEST_F(Exchanges, TheConfigurationIsAskedForOnceAndItsAnswerAndBannersArrive) {
  const std::string banners = bannerList({"plain.png", "odd%20name.png", "long.png", "many.png", "edge.png"},
                                         [](const std::string& name) { return R"(http:\\/\\/)" + name; });
  config.body = encoded(R"({"notice_on_andro":true,"notice_En":"Hello\r\nall","ad_percent_supply":7,)"
                        R"("androad":)" +
                        banners + "} and what follows");
  launch();
  ASSERT_TRUE(runUntil([this] { return onTitle(); })) << screen();
  EXPECT_EQ(questionsTo(config), std::vector<std::string>{std::string("cfg=") + kCredential});
  EXPECT_EQ(g_Data.notice_En, "Hello\nall");
  EXPECT_EQ(g_Data.ad_percent_supply, 7);
  EXPECT_EQ(g_Data.ad_percent_boss, 0);
  EXPECT_THAT(host.calls, Contains(StartsWith("setConfigJSONOnJAVA {")));

  ASSERT_EQ(g_Data.adBanners.size(), 5U);
  EXPECT_EQ(g_Data.adBanners[0].link, "http://plain.png");
  // The server names the file, so only a plain name is kept beside the save; a picture larger than a
  // banner can be, not at all. The next start takes the kept ones from their files and asks again for
  // the others.
  const auto expectPicturesAfter = [this](int served) {
    ASSERT_TRUE(runUntil([&] { return picturesServed == served && picturedBanners().size() == 3; }));
    runUntil([] { return false; }, 300ms);
    EXPECT_EQ(picturesServed, served);
    EXPECT_EQ(picturedBanners(), (std::vector<std::size_t>{0, 1, 4}));
    EXPECT_EQ(cachedFiles(), (std::set<std::string>{"plain.png", "edge.png"}));
  };
  expectPicturesAfter(5);
  launch();
  expectPicturesAfter(8);
}

// A picture of a few kilobytes may unpack to gigabytes. Each is refused from its header, away from the
// frames, and nothing of it is kept.
TEST_F(Exchanges, BannersFarLargerThanAScreenAreRefusedWithoutHoldingTheGameUp) {
  serveBanners(numberedNames("giant", 20));
  routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  // Made here, so that the memory of the start does not count it.
  ASSERT_GT(giantPng().size(), 0U);
  expectAnEasyStart(5s);
  EXPECT_EQ(picturesServed, 20);
  for (const t_adbanner& banner : g_Data.adBanners) {
    EXPECT_FALSE(banner.sprite);
  }
  EXPECT_TRUE(cachedFiles().empty());
}

// A picture just inside every bound, of the most pixels and scans, takes tens of milliseconds to decode,
// which the frames never wait for, whether it was downloaded or kept from an earlier start.
TEST_F(Exchanges, BannersJustInsideTheBoundsAreDecodedAwayFromTheFrames) {
  static const std::string costly = crafted::progressiveJpeg(crafted::noisy({1600, 960}), 100);
  serveBanners({"costly0.jpg", "costly1.jpg", "costly2.jpg", "costly3.jpg"});
  picture = [](const std::string&, Response& out) { out.body = costly; };
  ASSERT_LT(costly.size(), engine::kMostBodyBytes);

  const Start start = watchStart(5s);
  ASSERT_TRUE(start.splash);
  EXPECT_LT(start.longestFrame, 100ms);
  EXPECT_EQ(picturedBanners(), (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_LT(timeToClose(), 2s);
  launch();
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == 4; }));
  EXPECT_EQ(picturesServed, 4);
  EXPECT_FALSE(equipment.images.hasDecodedOn(std::this_thread::get_id()));
}

// Without a server the packaged configuration stands in for the answer, at once.
TEST_F(Exchanges, WithoutAServerNothingGoesOnTheNetwork) {
  launch({}, R"({"notice_on_andro":true,"notice_En":"Local","daily_on":true})");
  game->runFrame();
  EXPECT_FALSE(g_Data.netBusy);
  EXPECT_EQ(g_Data.notice_En, "Local");
  ASSERT_TRUE(runUntil([this] { return onTitle(); }));
  online::RequestCoustomerSupport();
  runUntil([] { return false; }, 300ms);
  EXPECT_TRUE(questionsTo(config).empty());
  EXPECT_TRUE(questionsTo(support).empty());
}

// The boot still waits for the configuration, but a server that takes the connection and never answers
// holds the splash back by three seconds at most.
TEST_F(Exchanges, AServerThatNeverAnswersHoldsTheSplashBackOnlyAFewSeconds) {
  config.hangs = true;
  const Start start = expectAnEasyStart(6s);
  EXPECT_GT(start.splash.value_or(0ms), 2900ms);
  EXPECT_EQ(questionsTo(config).size(), 1U);
  EXPECT_TRUE(runUntil([this] { return onTitle(); })) << screen();
}

// However the server fails, the boot goes on to the title and the save is as it was.
TEST_F(Exchanges, AServerThatHangsLeadsToTheTitleOnceTheRequestRunsOutOfTime) {
  config.hangs = true;
  launch({.connect = 300ms, .total = 500ms});
  ASSERT_TRUE(runUntil([this] { return !questionsTo(config).empty(); }));
  ASSERT_TRUE(runUntil([this] { return onTitle(); }, 5s)) << screen();
  EXPECT_EQ(savedMoney(), kSavedMoney);
}

TEST_F(Exchanges, AServerThatLiesOrSendsRubbishLeadsToTheTitleAndChangesNothing) {
  const std::string notice = R"({"notice_on_andro":true,"notice_En":"Lie","daily_on":true})";
  const std::string deep = "{\"a\":" + std::string(1'000'000, '[') + "}";
  const std::vector<Page> answers{{.status = 500, .body = encoded(notice)},
                                  {.status = 304, .body = encoded(notice)},
                                  {.body = "%%% not Base64 %%%"},
                                  {.body = encoded(deep)},
                                  {.body = encoded("[" + notice + "]")}};
  for (const Page& answer : answers) {
    SCOPED_TRACE(answer.body.substr(0, 40));
    config.status = answer.status;
    config.body = answer.body;
    launch();
    ASSERT_TRUE(runUntil([this] { return onTitle(); })) << screen();
    EXPECT_EQ(g_Data.notice_En, "");
    EXPECT_FALSE(g_Data.daily_on);
    EXPECT_EQ(g_Data.ad_percent_boss, 100);
    EXPECT_EQ(savedMoney(), kSavedMoney);
  }
}

// The stored id goes back to the server inside JSON, so whatever the server chose must stay a string.
TEST_F(Exchanges, SupportGivesAnIdThatLaterQuestionsCarryAndGrantsWhatItSays) {
  launch();
  ASSERT_TRUE(runUntil([this] { return onTitle(); }));
  askSupport(R"({"result":100,"csid":"7\", \"gid\":\"other"})");
  EXPECT_EQ(questionsTo(support).back(), R"({"gid":"0123456789", "csid":""})");
  EXPECT_EQ(g_Data.Get_UserID(), R"(7", "gid":"other)");

  askSupport(R"({"result":100,"csid":""})");
  rapidjson::Document question;
  question.Parse(questionsTo(support).back().c_str());
  ASSERT_TRUE(question.IsObject());
  EXPECT_STREQ(question["gid"].GetString(), kGameId);
  EXPECT_STREQ(question["csid"].GetString(), R"(7", "gid":"other)");
  EXPECT_EQ(g_Data.Get_UserID(), R"(7", "gid":"other)");

  // The answer may come after the screen that asked has gone.
  ui::goTo(ui::Screen::Option);
  game->runFrame();
  support.body = encoded(R"({"result":200,"items":[{"cube":500}]})");
  online::RequestCoustomerSupport();
  ui::goTo(ui::Screen::Title);
  ASSERT_TRUE(runUntil([] { return g_Data.csRewardCube == 500; }));
}

// On a network where only the proxy can look names up, the game looks up the proxy's name alone and
// leaves the server's to the proxy: the configuration, its banners and support all arrive.
TEST_F(Exchanges, TheConfigurationBannersAndSupportArriveThroughAProxyThatAloneKnowsTheServersName) {
  const LoopbackProxy proxy("only.the.proxy.knows");
  serverHost = "only.the.proxy.knows";
  proxies = {.http = "http://" + proxy.address("proxy.test")};
  const auto asked = std::make_shared<LookedUpNames>();
  lookUp = [asked](const std::string& name) {
    asked->add(name);
    return name == "proxy.test" ? std::vector<std::string>{"127.0.0.1"} : std::vector<std::string>{};
  };
  serveBanners({"plain.png"});
  launch();
  ASSERT_TRUE(runUntil([this] { return onTitle(); })) << screen();
  EXPECT_EQ(questionsTo(config).size(), 1U);
  EXPECT_TRUE(runUntil([] { return picturedBanners().size() == 1; }));
  askSupport(R"({"result":100,"csid":"7"})");
  EXPECT_EQ(g_Data.Get_UserID(), "7");

  std::vector<std::string> proxied;
  for (const LoopbackProxy::Asked& each : proxy.asked()) {
    proxied.push_back(each.url);
  }
  EXPECT_THAT(proxied, Each(StartsWith(serverUrl("/"))));
  EXPECT_EQ(proxied.size(), 3U);
  EXPECT_EQ(asked->taken(), std::vector<std::string>(3, "proxy.test"));
  game.reset();
  http.reset();  // before the proxy, which would otherwise wait for the client's idle connection
}

}  // namespace
