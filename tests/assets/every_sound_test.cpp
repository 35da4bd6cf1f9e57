// Every sound and tune that the game's code names is in the package and makes itself heard.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "assets/source_names.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::size_t kTenthOfASecond = kRate / 10 * kChannels;

bool isSound(const std::string& name) {
  return name.ends_with(".wav") || name.ends_with(".mp3");
}

/// The RMS level, in decibels below full scale, of the loudest tenth of a second.
double loudestLevel(const std::vector<float>& samples) {
  double loudest = -200;
  for (std::size_t start = 0; start < samples.size(); start += kTenthOfASecond) {
    const std::size_t end = std::min(samples.size(), start + kTenthOfASecond);
    double energy = 1e-20;
    for (std::size_t i = start; i < end; ++i) {
      energy += double{samples[i]} * samples[i];
    }
    loudest = std::max(loudest, 10 * std::log10(energy / static_cast<double>(end - start)));
  }
  return loudest;
}

class EverySound : public testing::Test {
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

  /// Empty when the package lacks it or it cannot be decoded.
  static std::vector<float> decode(const std::string& name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((PACKAGE_FOLDER "/" + name).c_str()), Mix_FreeChunk);
    if (!chunk) {
      return {};
    }
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(float)};
  }
};

TEST_F(EverySound, IsPackagedAndNotSilence) {
  int sounds = 0;
  for (const std::string& name : assets::scanSources(SOURCE_FOLDER).fixed) {
    if (isSound(name)) {
      ++sounds;
      const auto samples = decode(name);
      ASSERT_FALSE(samples.empty()) << name << " is missing or cannot be decoded";
      EXPECT_GT(loudestLevel(samples), -40) << name << " is silence";
    }
  }
  EXPECT_GT(sounds, 40);
}

}  // namespace
