#include <gmock/gmock.h>

#include "platform/files/formats.h"
#include "platform/files/jpeg_markers.h"
#include "platform/files/picture_codec.h"
#include "support/crafted_pictures.h"
#include "support/process_measures.h"

namespace {

using engine::PixelSize;

// What a banner may be.
constexpr engine::ImageBounds kBanner{.longestSide = 1600, .mostPixels = 960 * 1600, .mostScans = 100};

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
