#include "online/exchanges.h"
#include "support/crafted_pictures.h"

namespace {

// Banners whose pictures lie about their format or size, end too soon, or cost a decoder far more than they
// look: each by its name, three times over, and one honest banner among them.
const std::map<std::string, std::string>& lyingPictures() {
  static const std::map<std::string, std::string> pictures = [] {
    const std::string jpeg = crafted::jpeg({1600, 960});
    const std::string png = crafted::png({1600, 960});
    return std::map<std::string, std::string>{
        {"png_on_jpeg.png", crafted::pngHeaderOn(jpeg)},
        {"jpeg_on_png.jpg", crafted::jpegHeaderOn(png)},
        {"drawing.jpg", crafted::jpegHeaderOn(crafted::drawing(6000))},
        {"hidden_frame.jpg", crafted::jpegHiddenFrame({16000, 16000}, {2, 2})},
        {"false_chunk.png", crafted::pngFalseFirstChunk({1700, 1700})},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3)},
        {"scans.jpg", crafted::progressiveJpeg(crafted::noisy({1600, 960}), 101)},
        {"repeated_scan.jpg", crafted::jpegOfRepeatedScans({1600, 960}, 20000)},
    };
  }();
  return pictures;
}

constexpr int kCopies = 3;

class LyingPictures : public Exchanges {
 protected:
  LyingPictures() {
    std::string banners = bannerOf("honest.png");
    for (int copy = 0; copy < kCopies; ++copy) {
      for (const auto& [name, file] : lyingPictures()) {
        banners += "," + bannerOf(std::to_string(copy) + name);
      }
    }
    config.body = encoded(R"({"androad":[)" + banners + "]}");
    picture = [](const std::string& name, Response& out) {
      out.body = name == "honest.png" ? pngOf({4, 4}) : lyingPictures().at(name.substr(1));
    };
    routes.set_keep_alive_max_count(1);  // or the server's threads would be taken by idle connections
  }

  std::string bannerOf(const std::string& name) {
    return R"({"adlink":"a","adimgurl":")" + server->url("/pic/" + name) + R"("})";
  }
};

TEST_F(LyingPictures, AreRefusedAwayFromTheFramesWithoutTakingMemoryOrHoldingTheCloseUp) {
  static_cast<void>(peakMegabytesSinceLastAsked());
  const Start start = watchStart(5s);
  ASSERT_TRUE(start.splash);
  EXPECT_LT(*start.splash, 4s);
  EXPECT_LT(start.longestFrame, 100ms);
  EXPECT_LT(peakMegabytesSinceLastAsked(), kMostMegabytes);
  EXPECT_EQ(picturesServed, 1 + kCopies * std::ssize(lyingPictures()));
  EXPECT_EQ(picturedBanners(), std::vector<std::size_t>{0});
  EXPECT_EQ(cachedFiles(), std::set<std::string>{"honest.png"});
  EXPECT_LT(timeToClose(), 2s);
}

}  // namespace
