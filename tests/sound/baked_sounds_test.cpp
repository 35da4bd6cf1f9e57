// Listens to the baked sounds through the decoder that the game plays them with.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/listening.h"

namespace {

using listening::kMillisecond;
using listening::kRate;
using listening::level;
using listening::Listening;
using listening::loudestLevel;
using listening::Samples;

// The greatest distance from zero on either side: samples from -0.7 to 0.5 give 0.7. There must be
// at least one sample, as both iterators are dereferenced.
float peak(Samples samples) {
  const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
  return std::max(-*lowest, *highest);
}

// The largest jump between neighbouring samples, or 0 when there are fewer than two.
float steepestStep(Samples samples) {
  float steepest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  }
  return steepest;
}

/// What each source is baked to.
std::vector<std::string> bakedNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOUND_SOURCES)) {
    const auto& source = entry.path();
    if (source.extension() == ".recipe" || source.extension() == ".abc") {
      // Only the stem is kept, so a source in a subfolder is looked for at the top of the package.
      names.push_back(source.stem().string() + (source.extension() == ".abc" ? ".mp3" : ".wav"));
    }
  }
  return names;
}

class BakedSounds : public Listening {
 protected:
  static std::vector<float> decode(const std::string& name) {
    return Listening::decode(SOUND_PACKAGE "/" + name);
  }
};

TEST_F(BakedSounds, NoneIsFaintOrBlaringOrClipped) {
  const auto names = bakedNames();
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto sound = decode(name);
    // Must come before peak, which cannot take an empty sound.
    ASSERT_GT(sound.size(), 30 * kMillisecond);
    EXPECT_LT(peak(sound), 0.9F);
    EXPECT_GT(loudestLevel(sound), -30);
    EXPECT_LT(loudestLevel(sound), -9);
  }
}

TEST_F(BakedSounds, LoopsKeepTheirLengthAndJoinWithoutGapOrClick) {
  const struct {
    const char* name;
    // The products are formed before the integer division, as 60 / 112 alone would be 0. The
    // music's 160 beats at 112 a minute last about 85.7 s.
    std::size_t length;
  } loops[] = {
      {"S_gunLoop.wav", kRate * 1200 / 1000},
      {"S_sirenLoop.wav", kRate * 2400 / 1000},
      {"M_game.mp3", kRate * 160 * 60 / 112},  // Any encoder padding would add to these 160 beats.
  };
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.name);
    const auto decoded = decode(loop.name);
    ASSERT_EQ(decoded.size(), loop.length);
    const Samples sound = decoded;
    const Samples end = sound.last(10 * kMillisecond);
    // Silence at either end would drop its ten milliseconds far below the level of the whole.
    EXPECT_GT(level(end), level(sound) - 20);
    EXPECT_GT(level(sound.first(10 * kMillisecond)), level(sound) - 20);
    // On repeat the first sample follows the last, so that jump may be at most twice the steepest
    // one in the final ten milliseconds: 0.1 where that is 0.05.
    EXPECT_LE(std::abs(sound.front() - sound.back()), 2 * steepestStep(end));
  }
}

}  // namespace
