#include <array>

#include <gmock/gmock.h>

#include "platform/video/offscreen_renderer.h"

namespace {

using engine::Blend;
using Pixel = std::array<int, 4>;

MATCHER_P(IsAbout, wanted, "") {
  return std::equal(arg.begin(), arg.end(), wanted.begin(),
                    [](int one, int other) { return std::abs(one - other) <= 1; });
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() { renderer.beginFrame(); }

  // Covers the frame with one texel.
  void cover(std::vector<std::uint8_t> texel, Blend blend = Blend::Normal, std::uint8_t tint = 255) {
    const auto corner = [tint](float x, float y) {
      return engine::Vertex{x * 99, y * 99, tint, tint, tint, tint, x, y};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    renderer.drawQuads(*renderer.createTexture({{1, 1}, std::move(texel)}), blend, quad);
  }

  Pixel pixelAt(int x, int y) {
    const engine::Image frame = renderer.readFrame();
    const auto pixel = frame.pixels.begin() + (y * frame.size.width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  platform::OffscreenRenderer renderer{{8, 8}};
};

TEST_F(RendererTest, BlendsPremultipliedColours) {
  cover({0, 0, 200, 255});
  cover({128, 0, 0, 128});
  EXPECT_THAT(pixelAt(4, 4), IsAbout(Pixel{128, 0, 100, 255}));
  cover({0, 255, 0, 255}, Blend::Normal, 128);
  EXPECT_THAT(pixelAt(4, 4), IsAbout(Pixel{64, 128, 50, 255}));
}

TEST_F(RendererTest, GlowAddsLightAndBlackAddsNothing) {
  cover({100, 100, 100, 255});
  cover({0, 128, 255, 255}, Blend::Glow);
  EXPECT_THAT(pixelAt(4, 4), IsAbout(Pixel{100, 178, 255, 255}));
}

TEST_F(RendererTest, ClipCountsFromTheTopAndEndsWithItsFrame) {
  const Pixel black{0, 0, 0, 255};
  const Pixel red{255, 0, 0, 255};
  renderer.clip({1, 0, 3, 2});
  cover({255, 0, 0, 255});
  EXPECT_EQ(pixelAt(1, 0), red);
  EXPECT_EQ(pixelAt(3, 1), red);
  EXPECT_EQ(pixelAt(4, 1), black);
  EXPECT_EQ(pixelAt(3, 2), black);

  renderer.resize({20, 30});
  renderer.beginFrame();
  EXPECT_EQ(pixelAt(1, 0), black);
  cover({255, 0, 0, 255});
  EXPECT_EQ(pixelAt(19, 29), red);
}

}  // namespace
