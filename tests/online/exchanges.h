#pragma once

// The real game against a server of this machine, which answers as each test tells it to, and the measures
// that every test of what a server sends shares.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

#include <gmock/gmock.h>

#include "app/game_application.h"
#include "app/screens.h"
#include "model/game_data.h"
#include "online/banner_cache.h"
#include "online/support.h"
#include "support/banner_lists.h"
#include "support/crafted_pictures.h"
#include "support/headless_platform.h"
#include "support/loopback_server.h"
#include "support/process_measures.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "ui/navigation.h"
#include "util/base64.h"

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

inline constexpr const char* kCredential = "0123456789_0123456789a";
inline constexpr const char* kGameId = "0123456789";
inline constexpr std::int64_t kSavedMoney = 12345;
// The game holds about 230 MB; the sanitizers' own bookkeeping adds some hundreds.
// The bounds on frames are a player's, in the release build; the sanitizers make every frame some times
// slower, so under them the bounds and the spans watched are that much longer. A frame that builds a screen
// lays out all its texts and asks for all its pictures, which on a busy machine alone takes 100 to 150 ms.
#ifdef __SANITIZE_ADDRESS__
inline constexpr int kMostMegabytes = 1000;
inline constexpr int kSlowdown = 2;
inline constexpr std::chrono::milliseconds kLongestBuild{1000};
#else
inline constexpr int kMostMegabytes = 400;
inline constexpr int kSlowdown = 1;
inline constexpr std::chrono::milliseconds kLongestBuild{250};
#endif
inline constexpr std::chrono::milliseconds kLongestFrame = kSlowdown * std::chrono::milliseconds{100};

inline std::string encoded(const std::string& text) {
  return base64_encode(text.data(), static_cast<std::uint32_t>(text.size()));
}

// What the server was asked: the Base64 text after "q=", read back.
inline std::string questionIn(const Request& request) {
  return base64_decode(request.target.substr(request.target.find("?q=") + 3));
}

// Some tens of kilobytes that unpack to 64 MiB.
inline const std::string& giantPng() {
  static const std::string png = crafted::flatPng({4096, 4096});
  return png;
}

// What the server's pictures hold, by their names: one too long for a banner, one of too many pixels, one
// at both bounds, giants, and otherwise 2 by 2.
inline std::string pictureNamed(const std::string& name) {
  static const std::map<std::string, engine::PixelSize> sizes{
      {"long.png", {1601, 1}}, {"many.png", {1600, 961}}, {"edge.png", {960, 1600}}};
  if (name.starts_with("giant")) {
    return giantPng();
  }
  const auto known = sizes.find(name);
  return crafted::flatPng(known != sizes.end() ? known->second : engine::PixelSize{2, 2});
}

// The most files that the process held open at once while it lived, looked at every few milliseconds.
class OpenFilesWatch {
 public:
  [[nodiscard]] int most() const { return most_; }

 private:
  void watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      most_ = std::max(most_.load(), openFilesOrLimit());
      std::this_thread::sleep_for(5ms);
    }
  }

  // Looking needs a file of its own, which the process may no longer have.
  static int openFilesOrLimit() {
    try {
      return openFiles();
    } catch (const std::filesystem::filesystem_error&) {
      return std::numeric_limits<int>::max();
    }
  }

  std::atomic<int> most_ = 0;
  std::jthread thread_{[this](const std::stop_token& stop) { watch(stop); }};
};

// The names of that many pictures: the stem, a number from 0 on, and ".png".
inline std::vector<std::string> numberedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int each = 0; each < count; ++each) {
    names.push_back(stem + std::to_string(each) + ".png");
  }
  return names;
}

// Whether the middle of the frame shows anything but black.
inline bool isLit(const engine::Image& frame) {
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
      ++picturesServed;
      picture(in.matches[1], out);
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
    std::shared_future<void> heldUntil;  // when valid, the answer waits for it
    std::vector<std::string> questions;
  };

  void serve(Page& page, const Request& in, Response& out) {
    std::unique_lock lock(mutex);
    page.questions.push_back(questionIn(in));
    if (const std::shared_future<void> held = page.heldUntil; held.valid()) {
      lock.unlock();
      held.wait();
      lock.lock();
    }
    if (page.hangs) {
      lock.unlock();
      hanging.wait();
      return;
    }
    out.status = page.status;
    out.body = page.body;
  }

  void launch(const platform::HttpLimits& limits = {}, std::string localConfiguration = {}) {
    http.emplace(limits, lookUp, proxies);
    const bool hasServer = localConfiguration.empty();
    game.emplace(app::Services{.platform = {equipment.package, equipment.images, equipment.renderer,
                                            equipment.typesetter, equipment.audio, *http},
                               .save = save,
                               .host = host,
                               .settings = {.server = hasServer ? serverUrl() : "",
                                            .credential = kCredential,
                                            .gameId = kGameId,
                                            .localConfiguration = std::move(localConfiguration),
                                            .cacheFolder = cacheFolder},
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
    // Of the whole start, looked at every few milliseconds.
    int mostOpenFiles = 0;
    // Of the frames that build a screen after the splash.
    std::chrono::milliseconds slowestBuild{};
  };

  // Launches and plays for that long in real time, each frame updated and drawn as in a window. The
  // rasterising of a frame, which a graphics card would do, is not counted in its time.
  Start watchStart(std::chrono::milliseconds span) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    constexpr auto kFrame = 16ms;
    Start start;
    const OpenFilesWatch files;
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
      } else if (start.splash) {
        start.slowestBuild = std::max(start.slowestBuild, duration_cast<milliseconds>(drawn - began));
      } else if (!start.splash && showsAnything) {
        start.splash = duration_cast<milliseconds>(drawn - launched);
      }
      std::this_thread::sleep_until(began + kFrame);
    }
    start.mostOpenFiles = files.most();
    return start;
  }

  // Watches the start as watchStart does, and checks what must hold whatever the server sends: the splash
  // comes soon, no frame after it is long, and the memory and the files that the game holds stay bounded.
  Start expectAnEasyStart(std::chrono::milliseconds span) {
    static_cast<void>(peakMegabytesSinceLastAsked());
    const Start start = watchStart(span);
    EXPECT_LT(start.splash.value_or(4s), 4s) << "the splash came late or never";
    EXPECT_LT(start.longestFrame, kLongestFrame);
    EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
    EXPECT_LT(start.mostOpenFiles, 100);
    return start;
  }

  struct Frames {
    std::chrono::milliseconds longest{};  // of those that build no screen
    std::chrono::milliseconds slowestBuild{};
  };

  // Plays on for that long in real time as watchStart does.
  Frames framesWithin(std::chrono::milliseconds span) {
    using std::chrono::steady_clock;
    Frames frames;
    for (auto began = steady_clock::now(), end = began + span; began < end; began = steady_clock::now()) {
      const engine::Scene* before = game->director().runningScene();
      game->runFrame();
      game->director().draw();
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - began);
      auto& slowest = game->director().runningScene() != before ? frames.slowestBuild : frames.longest;
      slowest = std::max(slowest, took);
      std::this_thread::sleep_until(began + 16ms);
    }
    return frames;
  }

  // The configuration's list of banners, one for each name, each showing the server's picture of that
  // name and linking where linkOf says.
  std::string bannerList(
      const std::vector<std::string>& names, const std::function<std::string(const std::string&)>& linkOf =
                                                 [](const std::string&) { return std::string("a"); }) const {
    return served::bannerList(names.size(), [&](std::size_t each) {
      return served::Banner{.link = linkOf(names[each]), .picture = serverUrl("/pic/" + names[each])};
    });
  }

  // Sets the server to answer with a configuration of those banners and nothing else.
  void serveBanners(const std::vector<std::string>& names) {
    config.body = encoded(R"({"androad":)" + bannerList(names) + "}");
  }

  // Asks the support server, which gives that answer, and plays on until it has come.
  void askSupport(const std::string& answer) {
    support.body = encoded(answer);
    const std::size_t asked = questionsTo(support).size();
    online::RequestCoustomerSupport();
    ASSERT_TRUE(runUntil([&] { return questionsTo(support).size() > asked; }));
    runUntil([] { return false; }, 300ms);
  }

  // The server's URL of that path, on the host by which the game knows it.
  [[nodiscard]] std::string serverUrl(const std::string& path = "") const {
    return server->url(path, "http", serverHost);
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

  // The files in the cache folder but for the record of those that the game wrote.
  std::set<std::string> cachedFiles() const {
    std::set<std::string> files = cache.names();
    files.erase(std::string(online::kCacheRecord));
    return files;
  }

  std::vector<std::string> questionsTo(const Page& page) {
    const std::lock_guard lock(mutex);
    return page.questions;
  }

  // Ends the game as closing its window does, and tells how long that took.
  std::chrono::milliseconds timeToClose() {
    const auto began = std::chrono::steady_clock::now();
    game.reset();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
  }

  // What the next launch would find.
  std::int64_t savedMoney() {
    game.reset();
    save.reload();
    return save.get<std::int64_t>("bnkBal", 0);
  }

  std::mutex mutex;
  std::atomic<int> picturesServed = 0;
  // How the server answers for a picture of that name; set before the launch.
  std::function<void(const std::string& name, Response& out)> picture =
      [](const std::string& name, Response& out) { out.body = pictureNamed(name); };
  Page config;
  Page support;
  std::promise<void> release;
  std::shared_future<void> hanging = release.get_future().share();
  httplib::Server routes;
  std::optional<LoopbackServer> server;

  HeadlessPlatform equipment;
  // How the client looks names up, the proxies it goes through (none unless set) and the host by which
  // the game knows the server; set before the launch.
  platform::Resolver lookUp = platform::lookUpAddresses;
  platform::ProxySettings proxies;
  std::string serverHost = "127.0.0.1";
  std::optional<platform::CurlClient> http;
  platform::SaveFile save;
  RecordingHost host;
  TempFolder cache;
  // Where the game keeps downloaded pictures; set before the launch.
  std::string cacheFolder = cache.path();
  std::optional<app::GameApplication> game;
};
