// Listens to the baked sounds through the decoder that the game plays them with.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kRate = 44100;
constexpr std::size_t kMillisecond = kRate / 1000;
constexpr std::size_t kChannels = 2;

using Samples = std::span<const float>;

float peak(Samples samples) {
  const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
  return std::max(-*lowest, *highest);
}

/// The RMS level in decibels below full scale.
double level(Samples samples) {
  double energy = 1e-12;
  for (const float sample : samples) {
    energy += sample * sample;
  }
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double loudestLevel(Samples samples) {
  const std::size_t window = std::min(100 * kMillisecond, samples.size());
  double loudest = level(samples.first(window));
  for (std::size_t start = window; start + window <= samples.size(); start += window) {
    loudest = std::max(loudest, level(samples.subspan(start, window)));
  }
  return loudest;
}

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
      names.push_back(source.stem().string() + (source.extension() == ".abc" ? ".mp3" : ".wav"));
    }
  }
  return names;
}

class BakedSounds : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  /// The left channel of a packaged sound; empty when it cannot be read.
  static std::vector<float> decode(const std::string& name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((SOUND_PACKAGE "/" + name).c_str()), Mix_FreeChunk);
    std::vector<float> left(chunk ? chunk->alen / sizeof(float) / kChannels : 0);
    for (std::size_t i = 0; i < left.size(); ++i) {
      left[i] = reinterpret_cast<const float*>(chunk->abuf)[i * kChannels];
    }
    return left;
  }
};

TEST_F(BakedSounds, NoneIsFaintOrBlaringOrClipped) {
  const auto names = bakedNames();
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto sound = decode(name);
    ASSERT_GT(sound.size(), 30 * kMillisecond);
    EXPECT_LT(peak(sound), 0.9F);
    EXPECT_GT(loudestLevel(sound), -30);
    EXPECT_LT(loudestLevel(sound), -9);
  }
}

TEST_F(BakedSounds, LoopsKeepTheirLengthAndJoinWithoutGapOrClick) {
  const struct {
    const char* name;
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
    EXPECT_GT(level(end), level(sound) - 20);
    EXPECT_GT(level(sound.first(10 * kMillisecond)), level(sound) - 20);
    EXPECT_LE(std::abs(sound.front() - sound.back()), 2 * steepestStep(end));
  }
}

}  // namespace
