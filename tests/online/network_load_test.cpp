#include <cstdint>
#include <string_view>

#include "online/exchanges.h"

namespace {

using httplib::DataSink;
using std::chrono::steady_clock;

std::uint32_t crcOf(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xEDB88320U;
  std::uint32_t crc = ~0U;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1U) ^ (kPolynomial & (0U - (crc & 1U)));
    }
  }
  return ~crc;
}

std::string bigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24U), static_cast<char>(number >> 16U), static_cast<char>(number >> 8U),
          static_cast<char>(number)};
}

// A 2 by 2 PNG file of just under the size that a download may be: a private chunk that readers skip
// fills it up. Its bytes cost the network, not the memory of a picture.
const std::string& nearlyTheLimitPng() {
  static const std::string png = [] {
    std::string small = pngOf({2, 2});
    constexpr std::size_t kChunkFrame = 12;
    constexpr std::size_t kUnder = 1024;
    const std::size_t filler = platform::HttpLimits().bodyBytes - small.size() - kChunkFrame - kUnder;
    const std::string kindAndData = "prVt" + std::string(filler, 'x');
    const std::string chunk = bigEndian(filler) + kindAndData + bigEndian(crcOf(kindAndData));
    return small.insert(small.size() - kChunkFrame, chunk);  // before the closing chunk
  }();
  return png;
}

// However much a server sends or withholds, the start keeps its pace, its memory and its files, and the
// game, its client of the network included, closes at once.
class NetworkLoad : public Exchanges {
 protected:
  void expectAnEasyStartAndClose(std::chrono::milliseconds span) {
    expectAnEasyStart(span);
    const auto began = steady_clock::now();
    EXPECT_LT(timeToClose(), 2s);
    http.reset();
    EXPECT_LT(steady_clock::now() - began, 2s);
  }
};

TEST_F(NetworkLoad, TensOfThousandsOfBannersThatNeverAnswerHoldNeitherTheGameNorItsClosing) {
  constexpr int kBanners = 40'000;
  serveBanners(numberedNames("", kBanners));
  ASSERT_LT(config.body.size(), platform::HttpLimits().bodyBytes);
  routes.set_keep_alive_max_count(1);
  picture = [this](const std::string&, Response&) { hanging.wait(); };  // released when the test ends
  expectAnEasyStartAndClose(6s);
  EXPECT_EQ(g_Data.adBanners.size(), std::size_t{kBanners});
  EXPECT_GT(picturesServed, 0);
  EXPECT_LE(picturesServed, static_cast<int>(platform::HttpLimits().transfersAtOnce));
}

TEST_F(NetworkLoad, HundredsOfPicturesJustUnderTheDownloadLimitKeepEveryFrameShort) {
  constexpr int kBanners = 300;
  serveBanners(numberedNames("", kBanners));
  ASSERT_GT(nearlyTheLimitPng().size(), platform::HttpLimits().bodyBytes - 2048);
  picture = [](const std::string&, Response& out) {  // the one file, copied by no server thread
    const std::string& png = nearlyTheLimitPng();
    out.set_content_provider(png.size(), "image/png",
                             [&png](std::size_t offset, std::size_t length, DataSink& sink) {
                               return sink.write(png.data() + offset, std::min(length, png.size() - offset));
                             });
  };
  expectAnEasyStartAndClose(kSlowdown * 8s);
  EXPECT_EQ(picturesServed, kBanners);
}

}  // namespace
