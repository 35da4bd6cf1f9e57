#include "app/design_size.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignSize, JustHoldsTheLayoutInTheFramesShape) {
  const std::pair<engine::PixelSize, engine::Size> cases[] = {
      {{480, 800}, {480, 800}},
      {{1080, 1920}, {480, 1920.0F / 1080 * 480}},
      {{1536, 2048}, {600, 800}},
      {{800, 1280}, {500, 800}},
      {{320, 480}, {800.0F / 480 * 320, 800}},
      {{240, 600}, {480, 1200}},
      {{400, 1000}, {480, 1200}},
      {{500, 800}, {500, 800}},
      {{1920, 1080}, {600, 800}},
      {{0, 0}, {480, 800}},
  };
  for (const auto& [frame, design] : cases) {
    EXPECT_EQ(app::chooseDesignSize(frame), design) << frame.width << " x " << frame.height;
  }
}

TEST(DesignSize, EveryFrameOfThreeToFiveIsExact) {
  for (int unit = 1; unit <= 1000; ++unit) {
    ASSERT_EQ(app::chooseDesignSize({3 * unit, 5 * unit}), engine::Size(480, 800)) << unit;
  }
}

}  // namespace
