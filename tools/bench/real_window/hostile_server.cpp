// A configuration server on this machine that answers as a careless or hostile one might, for measuring
// what the real game does with it. It prints the port it listens on, then serves until it is ended.
//
//   ostrel-hostile-server CASE
//
// CASE is one of: bound (200 banners of the largest picture a banner may have), shared (1000 banners of one
// such picture), silent (40,000 banners whose pictures are never sent), heavy (300 banners of pictures
// just under the size of an answer), lying (ten of each picture that lies about its format, size or scans, or
// costs far more than it looks), notice (a notice of 366,000 short lines).

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <httplib.h>
#include <pthread.h>

#include "platform/files/picture_codec.h"
#include "support/crafted_pictures.h"
#include "util/base64.h"

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kAnswerLimit = std::size_t{4} << 20U;

std::atomic<bool> stopping = false;

std::string encoded(const std::string& text) {
  return base64_encode(text.data(), static_cast<std::uint32_t>(text.size()));
}

// A white picture of that size, as PNG.
std::string pngOf(engine::PixelSize size) {
  const engine::Image image{size, std::vector<std::uint8_t>(4U * size.width * size.height, 255)};
  return platform::PictureCodec().encode(image, "picture.png").value_or("");
}

std::string bannersOf(int count, const std::function<std::string(int)>& address) {
  std::string banners;
  for (int banner = 0; banner < count; ++banner) {
    banners +=
        std::string(banners.empty() ? "" : ",") + R"({"adlink":"a","adimgurl":")" + address(banner) + R"("})";
  }
  return R"({"androad":[)" + banners + "]}";
}

struct Case {
  std::string configuration;
  std::function<void(const std::string& name, httplib::Response&)> picture;
};

Case caseNamed(const std::string& name, const std::string& pictures) {
  const std::function<std::string(int)> numbered = [pictures](int banner) {
    return pictures + std::to_string(banner) + ".png";
  };
  if (name == "bound" || name == "shared") {
    static const std::string largest = pngOf({960, 1600});
    const std::function<std::string(int)> one = [pictures](int) { return pictures + "shared.png"; };
    return {bannersOf(name == "bound" ? 200 : 1000, name == "bound" ? numbered : one),
            [](const std::string&, httplib::Response& out) { out.set_content(largest, "image/png"); }};
  }
  if (name == "silent") {
    return {bannersOf(40'000, numbered), [](const std::string&, httplib::Response&) {
              for (int tenth = 0; tenth < 300 && !stopping; ++tenth) {
                std::this_thread::sleep_for(100ms);
              }
            }};
  }
  if (name == "heavy") {
    static const std::string padded = [] {
      std::string png = pngOf({2, 2});
      png.resize(kAnswerLimit - 1024, '\0');
      return png;
    }();
    return {bannersOf(300, numbered),
            [](const std::string&, httplib::Response& out) { out.set_content(padded, "image/png"); }};
  }
  if (name == "lying") {
    std::vector<std::string> names;
    for (int copy = 0; copy < 10; ++copy) {
      for (const auto& [lie, bytes] : crafted::lies()) {
        names.push_back(std::to_string(copy) + lie);
      }
    }
    return {bannersOf(static_cast<int>(names.size()), [&](int banner) { return pictures + names[banner]; }),
            [](const std::string& asked, httplib::Response& out) {
              const auto lie = crafted::lies().find(asked.substr(1));
              if (lie != crafted::lies().end()) {
                out.set_content(lie->second, "image/jpeg");
              }
            }};
  }
  if (name == "notice") {
    std::string notice;
    for (int line = 0; line < 366'000; ++line) {
      notice += "ab\\n";
    }
    return {R"({"notice_on_andro":true,"notice_En":")" + notice + R"("})", {}};
  }
  return {};
}

// Ends the server on SIGTERM or SIGINT, which only this thread receives.
std::thread stopOnSignal(httplib::Server& server) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::thread([&server, signals] {
    int signal = 0;
    sigwait(&signals, &signal);
    stopping = true;
    server.stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  httplib::Server server;
  std::thread stopper = stopOnSignal(server);
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::string name = argc == 2 ? argv[1] : "";
  const Case served = caseNamed(name, "http://127.0.0.1:" + std::to_string(port) + "/pic/");
  if (served.configuration.empty()) {
    std::fprintf(stderr, "usage: ostrel-hostile-server bound|shared|silent|heavy|lying|notice\n");
    std::exit(2);
  }
  const std::string answer = encoded(served.configuration);
  server.Get("/Velbrook/config.php", [&answer](const httplib::Request&, httplib::Response& out) {
    out.set_content(answer, "text/plain");
  });
  server.Get("/pic/(.*)", [&served](const httplib::Request& in, httplib::Response& out) {
    if (served.picture) {
      served.picture(in.matches[1], out);
    }
  });
  std::printf("%d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  stopper.join();
  return 0;
}
