#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "app/game_application.h"
#include "app/screens.h"
#include "model/game_data.h"
#include "online/support.h"
#include "support/headless_platform.h"
#include "support/loopback_server.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "ui/navigation.h"
#include "util/base64.h"

namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::StartsWith;

constexpr const char* kCredential = "0123456789_0123456789a";
constexpr const char* kGameId = "0123456789";
constexpr std::int64_t kSavedMoney = 12345;
// The game holds about 230 MB; the sanitizers' own bookkeeping adds some hundreds.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMostMegabytes = 1000;
#else
constexpr int kMostMegabytes = 400;
#endif

std::string encoded(const std::string& text) {
  return base64_encode(text.data(), static_cast<std::uint32_t>(text.size()));
}

// What the server was asked: the Base64 text after "q=", read back.
std::string questionIn(const Request& request) {
  return base64_decode(request.target.substr(request.target.find("?q=") + 3));
}

// The bytes of a PNG file with a picture of that size.
std::string pngOf(engine::PixelSize size) {
  const TempFolder folder;
  const engine::Image image{size, std::vector<std::uint8_t>(4U * size.width * size.height, 255)};
  EXPECT_TRUE(platform::SdlImageCodec().save(image, folder.file("picture.png")));
  return folder.read("picture.png");
}

// Some tens of kilobytes that unpack to 64 MiB.
const std::string& giantPng() {
  static const std::string png = pngOf({4096, 4096});
  return png;
}

// What the server's pictures hold, by their names: one too long for a banner, one of too many pixels, one
// at both bounds, giants, and otherwise 2 by 2.
std::string pictureNamed(const std::string& name) {
  static const std::map<std::string, engine::PixelSize> sizes{
      {"long.png", {1601, 1}}, {"many.png", {1600, 961}}, {"edge.png", {960, 1600}}};
  if (name.starts_with("giant")) {
    return giantPng();
  }
  const auto known = sizes.find(name);
  return pngOf(known != sizes.end() ? known->second : engine::PixelSize{2, 2});
}

// The most that the process has held since it was last asked.
int peakMegabytesSinceLastAsked() {
  std::ifstream status("/proc/self/status");
  int kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      status >> kilobytes;
    }
  }
  std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
  return kilobytes / 1024;
}

// Whether the middle of the frame shows anything but black.
bool isLit(const engine::Image& frame) {
  const std::size_t middle = 4U * (frame.size.width * (frame.size.height / 2) + frame.size.width / 2);
  return frame.pixels.size() > middle + 2 &&
         (frame.pixels[middle] | frame.pixels[middle + 1] | frame.pixels[middle + 2]) != 0;
}

// The real game on a server of this machine, which answers as each test tells it to.
class Exchanges : public testing::Test {
 protected:
  Exchanges() {
    routes.Get("/Velbrook/config.php", [this](const Request& in, Response& out) { serve(config, in, out); });
    routes.Get("/Velbrook/cs.php", [this](const Request& in, Response& out) { serve(support, in, out); });
    routes.Get("/pic/(.*)", [this](const Request& in, Response& out) {
      out.body = pictureNamed(in.matches[1]);
      ++picturesServed;
    });
    server.emplace(routes);
    save.set("saved", std::int32_t{999});
    save.set("tutorial0", true);
    save.set("confLang", std::int32_t{1});
    save.set("bnkBal", kSavedMoney);
    save.commit();
  }
  ~Exchanges() override {
    game.reset();
    release.set_value();
  }

  struct Page {
    int status = 200;
    std::string body;
    bool hangs = false;
    std::vector<std::string> questions;
  };

  void serve(Page& page, const Request& in, Response& out) {
    std::unique_lock lock(mutex);
    page.questions.push_back(questionIn(in));
    if (page.hangs) {
      lock.unlock();
      hanging.wait();
      return;
    }
    out.status = page.status;
    out.body = page.body;
  }

  void launch(const platform::HttpLimits& limits = {}, std::string localConfiguration = {}) {
    http.emplace(limits);
    const bool hasServer = localConfiguration.empty();
    game.emplace(app::Services{.platform = {equipment.package, equipment.images, equipment.renderer,
                                            equipment.typesetter, equipment.audio, *http},
                               .save = save,
                               .host = host,
                               .settings = {.server = hasServer ? server->url() : "",
                                            .credential = kCredential,
                                            .gameId = kGameId,
                                            .localConfiguration = std::move(localConfiguration),
                                            .cacheFolder = cache.path()},
                               .seed = 1});
    ASSERT_TRUE(game->launch());
  }

  // Runs frames in real time, since the answers travel in real time.
  bool runUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit = 15s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
      if (std::chrono::steady_clock::now() > end) {
        return false;
      }
      game->runFrame();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  struct Start {
    // From the launch to the first frame that shows anything.
    std::optional<std::chrono::milliseconds> splash;
    // Of the frames after that one, but for the one that builds the title: what a screen costs to build is
    // measured on its own, and on a busy machine it would only tell how busy the machine is.
    std::chrono::milliseconds longestFrame{};
  };

  // Launches and plays for that long in real time, each frame updated and drawn as in a window. The
  // rasterising of a frame, which a graphics card would do, is not counted in its time.
  Start watchStart(std::chrono::milliseconds span) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    constexpr auto kFrame = 16ms;
    Start start;
    const auto launched = steady_clock::now();
    launch();
    for (auto began = steady_clock::now(); began - launched < span; began = steady_clock::now()) {
      const engine::Scene* before = game->director().runningScene();
      game->runFrame();
      game->director().draw();
      const auto drawn = steady_clock::now();
      const bool showsAnything = isLit(equipment.renderer.readFrame());
      const bool isNewScreen = game->director().runningScene() != before;
      if (start.splash && !isNewScreen) {
        start.longestFrame = std::max(start.longestFrame, duration_cast<milliseconds>(drawn - began));
      } else if (!start.splash && showsAnything) {
        start.splash = duration_cast<milliseconds>(drawn - launched);
      }
      std::this_thread::sleep_until(began + kFrame);
    }
    return start;
  }

  std::string screen() {
    const engine::Scene* scene = game->director().runningScene();
    return scene == nullptr ? "no screen" : std::string(app::classNameOf(*scene));
  }
  bool onTitle() { return screen() == "Scene_Title"; }

  static std::vector<std::size_t> picturedBanners() {
    std::vector<std::size_t> pictured;
    for (std::size_t banner = 0; banner < g_Data.adBanners.size(); ++banner) {
      if (g_Data.adBanners[banner].sprite) {
        pictured.push_back(banner);
      }
    }
    return pictured;
  }

  std::set<std::string> cachedFiles() const {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
      files.insert(entry.path().filename().string());
    }
    return files;
  }

  std::vector<std::string> questionsTo(const Page& page) {
    const std::lock_guard lock(mutex);
    return page.questions;
  }

  // What the next launch would find.
  std::int64_t savedMoney() {
    game.reset();
    save.reload();
    return save.get<std::int64_t>("bnkBal", 0);
  }

  std::mutex mutex;
  std::atomic<int> picturesServed = 0;
  Page config;
  Page support;
  std::promise<void> release;
  std::shared_future<void> hanging = release.get_future().share();
  httplib::Server routes;
  std::optional<LoopbackServer> server;

  HeadlessPlatform equipment;
  std::optional<platform::CurlClient> http;
  platform::SaveFile save;
  RecordingHost host;
  TempFolder cache;
  std::optional<app::GameApplication> game;
};

TEST_F(Exchanges, TheConfigurationIsAskedForOnceAndItsAnswerAndBannersArrive) {
  const std::string pictures = server->url("/pic/");
  std::string banners;
  for (const char* name : {"plain.png", "odd%20name.png", "long.png", "many.png", "edge.png"}) {
    banners += std::string(banners.empty() ? "" : ",") + R"({"adlink":"http:\\/\\/)" + name +
               R"(","adimgurl":")" + pictures + name + R"("})";
  }
  config.body = encoded(R"({"notice_on_andro":true,"notice_En":"Hello\r\nall","ad_percent_supply":7,)"
                        R"("androad":[)" +
                        banners + "]} and what follows");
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
  std::string banners;
  for (int banner = 0; banner < 20; ++banner) {
    banners += std::string(banners.empty() ? "" : ",") + R"({"adlink":"a","adimgurl":")" +
               server->url("/pic/giant" + std::to_string(banner) + ".png") + R"("})";
  }
  config.body = encoded(R"({"androad":[)" + banners + "]}");
  routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  ASSERT_GT(giantPng().size(), 0U);
  static_cast<void>(peakMegabytesSinceLastAsked());

  const Start start = watchStart(5s);
  ASSERT_TRUE(start.splash);
  EXPECT_LT(*start.splash, 4s);
  EXPECT_LT(start.longestFrame, 100ms);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
  EXPECT_EQ(picturesServed, 20);
  for (const t_adbanner& banner : g_Data.adBanners) {
    EXPECT_FALSE(banner.sprite);
  }
  EXPECT_TRUE(cachedFiles().empty());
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
  static_cast<void>(peakMegabytesSinceLastAsked());
  const Start start = watchStart(6s);
  ASSERT_TRUE(start.splash);
  EXPECT_GT(*start.splash, 2900ms);
  EXPECT_LT(*start.splash, 4s);
  EXPECT_LT(start.longestFrame, 100ms);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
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
  const auto ask = [this](const std::string& answer) {
    support.body = encoded(answer);
    const std::size_t asked = questionsTo(support).size();
    online::RequestCoustomerSupport();
    ASSERT_TRUE(runUntil([&] { return questionsTo(support).size() > asked; }));
    runUntil([] { return false; }, 300ms);
  };

  ask(R"({"result":100,"csid":"7\", \"gid\":\"other"})");
  EXPECT_EQ(questionsTo(support).back(), R"({"gid":"0123456789", "csid":""})");
  EXPECT_EQ(g_Data.Get_UserID(), R"(7", "gid":"other)");

  ask(R"({"result":100,"csid":""})");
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

}  // namespace
