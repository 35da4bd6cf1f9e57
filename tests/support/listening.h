#pragma once

// Listens to packaged sounds through the decoder that the game plays them with.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace listening {

constexpr std::size_t kRate = 44100;
constexpr std::size_t kMillisecond = kRate / 1000;
constexpr std::size_t kChannels = 2;

using Samples = std::span<const float>;

/// The RMS level in decibels below full scale.
inline double level(Samples samples) {
  double energy = 1e-12;
  for (const float sample : samples) {
    energy += sample * sample;
  }
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second.
inline double loudestLevel(Samples samples) {
  const std::size_t window = std::min(100 * kMillisecond, samples.size());
  double loudest = level(samples.first(window));
  for (std::size_t start = window; start + window <= samples.size(); start += window) {
    loudest = std::max(loudest, level(samples.subspan(start, window)));
  }
  return loudest;
}

/// Opens the mixer on the dummy device, at the rate and in the format that the game asks for.
class Listening : public testing::Test {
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

  /// The left channel of a sound file; empty when it is missing or cannot be decoded.
  static std::vector<float> decode(const std::string& path) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()),
                                                                     Mix_FreeChunk);
    std::vector<float> left(chunk ? chunk->alen / sizeof(float) / kChannels : 0);
    for (std::size_t i = 0; i < left.size(); ++i) {
      left[i] = reinterpret_cast<const float*>(chunk->abuf)[i * kChannels];
    }
    return left;
  }
};

}  // namespace listening
