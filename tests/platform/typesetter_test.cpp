#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "platform/pixels.h"
#include "platform/text/pango_typesetter.h"
#include "support/all_descriptors_in_use.h"

namespace {

using engine::Align;
using engine::TextImage;
using engine::TextStyle;

constexpr TextStyle kPlain{.fontSize = 20};
constexpr float kPitch = 23.44F;

// From where to where, in points across the text's box, there is ink below the given height.
std::pair<float, float> inkSpan(const TextImage& text, float below = -100) {
  const auto [width, height] = text.image.size;
  const float pointsPerPixel = text.area.width / static_cast<float>(width);
  std::pair<float, float> span(1e9F, -1e9F);
  for (int pixel = 0; pixel < width * height; ++pixel) {
    const auto point =
        engine::Vec2(text.area.x, text.area.y) + engine::Vec2(pixel % width, pixel / width) * pointsPerPixel;
    if (point.y > below && text.image.pixels[pixel * platform::kBytesPerPixel + 3] > 64) {
      span = {std::min(span.first, point.x), std::max(span.second, point.x + pointsPerPixel)};
    }
  }
  return span;
}

class TypesetterTest : public testing::Test {
 protected:
  float widthOf(std::string_view text) { return typesetter.measure(text, kPlain).width; }
  std::vector<std::uint8_t> pixelsOf(std::string_view text) {
    return typesetter.render(text, kPlain, 2).image.pixels;
  }

  platform::PangoTypesetter typesetter;
};

TEST_F(TypesetterTest, EveryScriptHasItsOwnGlyphsAndTheSameLinePitch) {
  // A font that lacks a character draws a box with its number.
  const float boxWidth = widthOf("\U000F0000");
  for (const std::string letter : {"A", "한", "あ", "漢", "Я", "ก", "ệ", "ع"}) {
    EXPECT_FLOAT_EQ(typesetter.measure(letter + "\n" + letter, kPlain).height, 2 * kPitch) << letter;
    EXPECT_GT(widthOf(letter), 5) << letter;
    EXPECT_NE(widthOf(letter), boxWidth) << letter;
  }
}

TEST_F(TypesetterTest, TextFillsTheSameBoxAtEveryScale) {
  const float width = widthOf("Highest floor 1000");
  EXPECT_NEAR(width, 168, 5);
  for (const float scale : {1.0F, 1.35F, 4.0F}) {
    const TextImage text = typesetter.render("Highest floor 1000", kPlain, scale);
    EXPECT_NEAR(text.image.size.width, text.area.width * scale, 0.01);
    EXPECT_NEAR(inkSpan(text).first, 1.5, 1) << scale;
    EXPECT_NEAR(inkSpan(text).second, width - 1, 1) << scale;
  }
}

TEST_F(TypesetterTest, LeftAndRightAreVisualInEitherDirection) {
  for (const std::string text : {"a long first line\nend", "مرحبا بكم في المختبر\nلعب"}) {
    const auto lastLine = [&](Align align) {
      return inkSpan(typesetter.render(text, {20, align}, 1), kPitch + 8);
    };
    EXPECT_LT(lastLine(Align::Left).first, 3) << text;
    EXPECT_GT(lastLine(Align::Right).second, widthOf(text) - 3) << text;
    const auto [left, right] = lastLine(Align::Centre);
    EXPECT_NEAR(left + right, widthOf(text), 3) << text;
  }
}

TEST_F(TypesetterTest, ArabicRunsFromTheRightWhileItsDigitsRunFromTheLeft) {
  // An override sets what is inside it from left to right, exactly as written.
  EXPECT_EQ(pixelsOf("ع12"), pixelsOf("\u202D12ع\u202C"));
  EXPECT_NE(pixelsOf("ع12"), pixelsOf("\u202D21ع\u202C"));
}

TEST_F(TypesetterTest, TheLanguagePicksTheRegionalFormOfACharacter) {
  typesetter.setLanguage("ja");
  const auto japanese = pixelsOf("直骨");
  typesetter.setLanguage("zh_CN");
  const auto simplified = pixelsOf("直骨");
  typesetter.setLanguage("zh_TW");
  EXPECT_NE(simplified, japanese);
  EXPECT_NE(pixelsOf("直骨"), simplified);
}

TEST_F(TypesetterTest, WrapsAndCutsOnlyWhenAsked) {
  const std::string text = "one two three four\nfive";
  EXPECT_FLOAT_EQ(typesetter.measure(text, kPlain).height, 2 * kPitch);
  const engine::Size wrapped = typesetter.measure(text, {.fontSize = 20, .wrapWidth = 100});
  EXPECT_EQ(wrapped.width, 100);
  EXPECT_FLOAT_EQ(wrapped.height, 3 * kPitch);
  const engine::Size cut = typesetter.measure(text, {.fontSize = 20, .cutWidth = 100});
  EXPECT_NEAR(cut.width, 90, 10);
  EXPECT_FLOAT_EQ(cut.height, kPitch);
}

TEST_F(TypesetterTest, BlanksAndMarkupAreJustText) {
  EXPECT_GT(widthOf("  x"), widthOf("x") + 5);
  EXPECT_GT(widthOf("<b>x</b>"), 4 * widthOf("x"));
  EXPECT_TRUE(pixelsOf(" \n ").empty());
}

TEST_F(TypesetterTest, SurvivesBrokenAndHugeTexts) {
  for (const std::string& text :
       {std::string("a\xFF\xC3\0z", 5), std::string(1000000, 'W'), "a" + std::string(5000, '\n') + "z"}) {
    EXPECT_GT(widthOf(text), 0);
    const engine::PixelSize size = typesetter.render(text, kPlain, 3).image.size;
    EXPECT_GT(std::min(size.width, size.height), 0);
    EXPECT_LE(std::max(size.width, size.height), platform::kMaxImageSide);
  }
}

// A font first needed while every file descriptor is in use draws boxes then, and its glyphs once files can
// be opened again. Each thread has a font map of its own, so another one draws the text as it should be.
TEST_F(TypesetterTest, AFontThatCouldNotBeOpenedIsOpenedAgainOnceFilesCanBe) {
  static_cast<void>(pixelsOf("Title"));  // as the first screen does, before any download
  std::vector<std::uint8_t> during;
  {
    const AllDescriptorsInUse exhausted;
    during = pixelsOf("漢字");
  }
  std::vector<std::uint8_t> sound;
  std::thread([&sound] {
    sound = platform::PangoTypesetter().render("漢字", kPlain, 2).image.pixels;
  }).join();
  EXPECT_NE(during, sound);
  EXPECT_EQ(pixelsOf("漢字"), sound);
}

}  // namespace
