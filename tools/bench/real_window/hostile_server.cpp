// A configuration server on this machine that answers as a careless or hostile one might, for measuring
// what the real game does with it. It prints the port it listens on, then serves until it is ended; when it
// has answered for the configuration it prints "answered" and the microseconds on the monotonic clock, and
// as it ends "pictures" and how many pictures it was asked for.
//
//   ostrel-hostile-server CASE
//
// CASE is one of: plain (five banners of a small picture, as a careful server sends), bound (200 banners of
// the largest picture a banner may have), shared (1000 banners of one such picture), silent (40,000 banners
// whose pictures are never sent), heavy (300 banners of pictures just under the size of an answer), lying
// (ten of each picture that lies about its format, size or scans, or costs far more than it looks), notice
// (a notice of 366,000 short lines), inflating and inflating_bad_crc (200 banners of a PNG of 3.97 MB whose
// data goes on to inflate to about 4 GB after its last row, its CRC good or bad), costly (500 banners of the
// costliest progressive arithmetic-coded JPEG of 100 scans at the banners' bounds, one in five cut short),
// lookups (400 banners on as many hosts under the reserved domain "invalid"), config (a configuration of
// 209,709 banners, about 3 MB, held back until the server gets SIGUSR1, or 2.5 s: the game waits 3 s at
// most).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>
#include <pthread.h>

#include "engine/platform.h"
#include "support/banner_lists.h"
#include "support/crafted_pictures.h"
#include "util/base64.h"

namespace {

using namespace std::chrono_literals;
using Picture = std::function<void(const std::string& name, httplib::Response&)>;

constexpr engine::PixelSize kLargest{960, 1600};

std::atomic<bool> stopping = false;

// The configuration's answer, held back until it is let go.
struct Hold {
  std::mutex mutex;
  std::condition_variable letGo;
  bool isLetGo = false;
};
Hold hold;

std::string encoded(const std::string& text) {
  return base64_encode(text.data(), static_cast<std::uint32_t>(text.size()));
}

std::string bannersOf(std::size_t count, const std::function<std::string(std::size_t)>& address) {
  return served::bannersOnly(
      served::bannerList(count, [&](std::size_t each) { return served::Banner{.picture = address(each)}; }));
}

struct Case {
  std::string configuration;
  Picture picture;
  bool isHeldBack = false;
};

Picture always(const std::string& file, const char* type) {
  return [&file, type](const std::string&, httplib::Response& out) { out.set_content(file, type); };
}

Case sizedCase(const std::string& name, const std::string& pictures,
               const std::function<std::string(std::size_t)>& numbered) {
  if (name == "plain") {
    static const std::string small = crafted::flatPng({480, 160});
    return {bannersOf(5, numbered), always(small, "image/png")};
  }
  static const std::string largest = crafted::flatPng(kLargest);
  if (name == "bound") {
    return {bannersOf(200, numbered), always(largest, "image/png")};
  }
  return {bannersOf(1000, [&](std::size_t) { return pictures + "shared.png"; }),
          always(largest, "image/png")};
}

Case silentCase(const std::function<std::string(std::size_t)>& numbered) {
  return {bannersOf(40'000, numbered), [](const std::string&, httplib::Response&) {
            for (int tenth = 0; tenth < 300 && !stopping; ++tenth) {
              std::this_thread::sleep_for(100ms);
            }
          }};
}

Case heavyCase(const std::function<std::string(std::size_t)>& numbered) {
  static const std::string padded = [] {
    std::string png = crafted::flatPng({2, 2});
    png.resize(engine::kMostBodyBytes - 1024, '\0');
    return png;
  }();
  return {bannersOf(300, numbered), always(padded, "image/png")};
}

Case lyingCase(const std::string& pictures) {
  std::vector<std::string> names;
  for (int copy = 0; copy < 10; ++copy) {
    for (const auto& [lie, bytes] : crafted::lies()) {
      names.push_back(std::to_string(copy) + lie);
    }
  }
  return {bannersOf(names.size(), [&](std::size_t banner) { return pictures + names[banner]; }),
          [](const std::string& asked, httplib::Response& out) {
            const auto lie = crafted::lies().find(asked.substr(1));
            if (lie != crafted::lies().end()) {
              out.set_content(lie->second, "image/jpeg");
            }
          }};
}

Case noticeCase() {
  std::string notice;
  for (int line = 0; line < 366'000; ++line) {
    notice += "ab\\n";
  }
  return {R"({"notice_on_andro":true,"notice_En":")" + notice + R"("})", {}};
}

// A tail of so many bytes makes a file of 3.97 MB.
Case inflatingCase(bool isCrcGood, const std::function<std::string(std::size_t)>& numbered) {
  static const std::string good = crafted::inflatingPng(false, 3'965'000);
  static const std::string bad = crafted::inflatingPng(true, 3'965'000);
  return {bannersOf(200, numbered), always(isCrcGood ? good : bad, "image/png")};
}

// The costliest progressive JPEG of 100 scans that an answer can bring: of the banners' bounds, in arithmetic
// coding at the highest quality with the colour at full resolution, noisy in as many rows as fit in an answer
// and white below.
std::string costlyJpeg() {
  engine::Image image = crafted::noisy(kLargest);
  const std::size_t noisyRows = kLargest.height * 4 / 5;
  std::fill(image.pixels.begin() + static_cast<std::ptrdiff_t>(std::size_t{4} * kLargest.width * noisyRows),
            image.pixels.end(), 255);
  std::vector<jpeg_scan_info> script{{.comps_in_scan = 3, .component_index = {0, 1, 2}}};
  for (int component = 0; component < 3; ++component) {
    crafted::addBands(script, component, 33, 0, 0);
  }
  return crafted::jpegOfScans(image, std::move(script), true);
}

// Every fifth is cut short.
Case costlyCase(const std::string& pictures) {
  static const std::string whole = costlyJpeg();
  static const std::string cut = whole.substr(0, whole.size() * 2 / 3);
  return {bannersOf(500,
                    [&](std::size_t each) {
                      return pictures + (each % 5 == 4 ? "cut" : "costly") + std::to_string(each) + ".jpg";
                    }),
          [](const std::string& asked, httplib::Response& out) {
            out.set_content(asked.starts_with("cut") ? cut : whole, "image/jpeg");
          }};
}

Case lookupsCase() {
  return {bannersOf(400,
                    [](std::size_t each) {
                      const std::string number = std::to_string(each);
                      return "http://banner" + number + ".lookups.invalid/pic/" + number + ".png";
                    }),
          {}};
}

Case configCase() {
  return {served::bannersOnly(served::bannerList(209'709, [](std::size_t) { return served::Banner{}; })),
          {},
          true};
}

Case caseNamed(const std::string& name, const std::string& pictures) {
  const std::function<std::string(std::size_t)> numbered = [pictures](std::size_t banner) {
    return pictures + std::to_string(banner) + ".png";
  };
  const std::map<std::string, std::function<Case()>> cases{
      {"plain", [&] { return sizedCase(name, pictures, numbered); }},
      {"bound", [&] { return sizedCase(name, pictures, numbered); }},
      {"shared", [&] { return sizedCase(name, pictures, numbered); }},
      {"silent", [&] { return silentCase(numbered); }},
      {"heavy", [&] { return heavyCase(numbered); }},
      {"lying", [&] { return lyingCase(pictures); }},
      {"notice", [] { return noticeCase(); }},
      {"inflating", [&] { return inflatingCase(true, numbered); }},
      {"inflating_bad_crc", [&] { return inflatingCase(false, numbered); }},
      {"costly", [&] { return costlyCase(pictures); }},
      {"lookups", [] { return lookupsCase(); }},
      {"config", [] { return configCase(); }},
  };
  const auto found = cases.find(name);
  return found == cases.end() ? Case{} : found->second();
}

// Ends the server on SIGTERM or SIGINT, and lets the held answer go on SIGUSR1; only this thread receives
// them.
std::thread watchSignals(httplib::Server& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::thread([&server, signals] {
    for (int signal = 0; signal != SIGTERM && signal != SIGINT;) {
      sigwait(&signals, &signal);
      const std::scoped_lock lock(hold.mutex);
      hold.isLetGo = true;
      hold.letGo.notify_all();
    }
    stopping = true;
    server.stop();
  });
}

void waitToBeLetGo() {
  std::unique_lock lock(hold.mutex);
  hold.letGo.wait_for(lock, 2500ms, [] { return hold.isLetGo; });
}

void noteAnswered() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("answered %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  httplib::Server server;
  std::thread watcher = watchSignals(server);
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::string name = argc == 2 ? argv[1] : "";
  const Case chosen = caseNamed(name, "http://127.0.0.1:" + std::to_string(port) + "/pic/");
  if (chosen.configuration.empty()) {
    std::fprintf(stderr,
                 "usage: ostrel-hostile-server plain|bound|shared|silent|heavy|lying|notice|inflating|"
                 "inflating_bad_crc|costly|lookups|config\n");
    std::exit(2);
  }
  const std::string answer = encoded(chosen.configuration);
  server.Get("/Velbrook/config.php", [&](const httplib::Request&, httplib::Response& out) {
    if (chosen.isHeldBack) {
      waitToBeLetGo();
    }
    out.set_content(answer, "text/plain");
    noteAnswered();
  });
  std::atomic<int> picturesAsked = 0;
  server.Get("/pic/(.*)", [&chosen, &picturesAsked](const httplib::Request& in, httplib::Response& out) {
    ++picturesAsked;
    if (chosen.picture) {
      chosen.picture(in.matches[1], out);
    }
  });
  std::printf("%d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  watcher.join();
  std::printf("pictures %d\n", picturesAsked.load());
  return 0;
}
