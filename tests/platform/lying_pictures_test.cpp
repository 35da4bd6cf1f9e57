#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "online/banners.h"
#include "platform/files/formats.h"
#include "platform/files/jpeg_markers.h"
#include "platform/files/picture_codec.h"
#include "support/crafted_pictures.h"
#include "support/process_measures.h"
#include "util/thread_time.h"

namespace {

using engine::PixelSize;
using namespace std::chrono_literals;

constexpr engine::ImageBounds kBanner = online::kBannerPictures;

// The decode's result, and the processor time that this thread spent on it.
std::pair<std::optional<engine::Image>, std::chrono::nanoseconds> decodeTimed(
    const std::string& file, const engine::ImageBounds& bounds, const std::stop_token& stop = {}) {
  const auto before = util::threadTime();
  auto image = platform::PictureCodec().decodeWithin(file, bounds, stop);
  return {std::move(image), util::threadTime() - before};
}

TEST(LyingPictures, AreRefusedWithoutDecodingThemPastTheBounds) {
  const auto& lies = crafted::lies();
  const platform::PictureCodec codec;
  static_cast<void>(peakMegabytesSinceLastAsked());
  const int before = peakMegabytesSinceLastAsked();  // what the process holds now
  for (const auto& [name, file] : lies) {
    EXPECT_FALSE(codec.decodeWithin(file, kBanner, {})) << name;
  }
  // A picture at the bounds holds 6 MiB, and its decoder twice as much.
  EXPECT_LT(peakMegabytesSinceLastAsked() - before, 32);
  EXPECT_FALSE(codec.measure(lies.at("hidden_frame.jpg")))
      << "the frame that the decoder would read is too large";
}

TEST(LyingPictures, ThoseJustInsideTheBoundsDecode) {
  const platform::PictureCodec codec;
  for (const auto& file : {crafted::png({1600, 960}), crafted::jpeg({960, 1600}),
                           crafted::progressiveJpeg(crafted::noisy({1600, 960}), 100),
                           crafted::progressiveJpeg(crafted::noisy({3, 2}), 2)}) {
    const auto image = codec.decodeWithin(file, kBanner, {});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, codec.measure(file));
  }
}

TEST(CostlyPictures, AreRefusedOrDecodedWithinTheirProcessorTime) {
  for (const auto& [name, file] : crafted::costly()) {
    const auto [image, spent] = decodeTimed(file, kBanner);
    EXPECT_LT(spent, kBanner.mostWork + 500ms) << name;
    if (image) {
      EXPECT_EQ(image->size, platform::PictureCodec().measure(file)) << name;
    }
  }
}

// Their rows come before the tail that inflates to gigabytes, so they show, and the tail is never inflated
// nor its CRC read: a decoder that went on would be cut off by the time of a picture, and give nothing.
TEST(CostlyPictures, APngIsReadNoFurtherThanItsLastRow) {
  for (const char* name : {"inflating.png", "inflating_bad_crc.png"}) {
    const auto image = platform::PictureCodec().decodeWithin(crafted::costly().at(name), kBanner, {});
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->pixels,
              platform::PictureCodec().decodeWithin(crafted::png({32, 32}), kBanner, {})->pixels)
        << name;
  }
}

// Those that cost much to decode, past a bound that no picture at the bounds could be decoded within.
TEST(CostlyPictures, GiveUpOnceTheyHaveTakenTheirProcessorTime) {
  engine::ImageBounds bounds = kBanner;
  bounds.mostWork = 1ms;
  for (const char* name : {"costly.jpg", "costly_cut.jpg", "slow_rows.png"}) {
    const auto [image, spent] = decodeTimed(crafted::costly().at(name), bounds);
    EXPECT_FALSE(image) << name;
    EXPECT_LT(spent, 250ms) << name;
  }
}

// As the game closes while a banner's picture is decoded aside: with no bound of time, only the stop ends it.
TEST(CostlyPictures, AStopFromAnotherThreadEndsTheirDecodeSoon) {
  engine::ImageBounds unbounded = kBanner;
  unbounded.mostWork = {};
  for (const char* name : {"costly.jpg", "slow_rows.png"}) {
    const std::string& file = crafted::costly().at(name);
    std::stop_source stop;
    auto decoding =
        std::async(std::launch::async, [&] { return decodeTimed(file, unbounded, stop.get_token()); });
    std::this_thread::sleep_for(20ms);
    stop.request_stop();
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(decoding.get().first) << name;
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms) << name;
    EXPECT_FALSE(decodeTimed(file, unbounded, stop.get_token()).first)
        << name << " with the stop asked before";
  }
}

TEST(LyingPictures, TheJpegWalkReadsTheFrameAndScansAsTheDecoderDoes) {
  // Restart markers and stuffed bytes in the coded data are no scans.
  EXPECT_EQ(platform::readJpegLayout(crafted::progressiveJpeg(crafted::noisy({640, 480}), 37), 1000)->scans,
            37);
  EXPECT_EQ(platform::readJpegLayout(crafted::progressiveJpeg(crafted::noisy({640, 480}), 37), 10)->scans,
            11);
  EXPECT_EQ(platform::jpegFrameSize(crafted::jpegHiddenFrame({700, 500}, {2, 2})), (PixelSize{700, 500}));
  // Fill bytes before a marker, and a lone marker before the frame.
  const std::string small = crafted::jpeg({5, 4});
  EXPECT_EQ(platform::jpegFrameSize("\xFF\xD8\xFF\xFF\xFF\x01" + small.substr(2)), (PixelSize{5, 4}));
  for (const std::string& broken : {small.substr(0, 30), std::string("\xFF\xD8\x00", 3) + small.substr(2),
                                    std::string("\xFF\xD8\xFF\xC4\x00\x01", 6) + small.substr(2)}) {
    EXPECT_FALSE(platform::jpegFrameSize(broken)) << broken.size();
  }
}

TEST(LyingPictures, EachDecoderChecksTheMeasuredSizeAndItsOwnMemory) {
  const std::string png = crafted::png({64, 48});
  const std::string jpeg = crafted::progressiveJpeg(crafted::noisy({1600, 960}), 10);
  const platform::DecodingLimits fair{.size = {64, 48}, .workBytes = 1 << 20, .mostScans = 100};
  EXPECT_TRUE(platform::decodePng(png, fair));
  EXPECT_FALSE(platform::decodePng(png, {.size = {64, 47}, .workBytes = 1 << 20, .mostScans = 100}));
  EXPECT_FALSE(platform::decodePng(png, {.size = {64, 48}, .workBytes = 10000, .mostScans = 100}));

  // A progressive picture keeps two bytes for each sample: 1600 x 960 of brightness and a quarter of that
  // for each colour, 4.6 MB.
  const platform::DecodingLimits banner{.size = {1600, 960}, .workBytes = 6 << 20, .mostScans = 100};
  EXPECT_TRUE(platform::decodeJpeg(jpeg, banner));
  EXPECT_FALSE(platform::decodeJpeg(jpeg, {.size = {1600, 959}, .workBytes = 6 << 20, .mostScans = 100}));
  EXPECT_FALSE(platform::decodeJpeg(jpeg, {.size = {1600, 960}, .workBytes = 4 << 20, .mostScans = 100}));
  EXPECT_FALSE(platform::decodeJpeg(jpeg, {.size = {1600, 960}, .workBytes = 6 << 20, .mostScans = 9}));
}

}  // namespace
