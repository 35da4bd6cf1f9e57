#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform.h"

struct Mix_Chunk;

namespace platform {

// The package's effects and music through SDL_mixer. Without a sound device it stays silent.
class MixerAudio : public engine::Audio {
 public:
  static constexpr int kChannels = 32;

  explicit MixerAudio(engine::Package& package);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  void preloadEffect(const std::string& name) override;
  // When every channel is busy, the oldest effect that does not loop gives way. Copies of an effect that
  // start in the same instant would only add up and distort, so just the first is heard.
  engine::SoundId playEffect(const std::string& name, bool loop) override;
  void stopEffect(engine::SoundId id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;

  void playMusic(const std::string& name, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  [[nodiscard]] bool isMusicPlaying() const override;

 private:
  struct Music;
  using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  struct Playing {
    engine::SoundId id = 0;
    bool loops = false;
    const Mix_Chunk* chunk = nullptr;
    std::uint64_t startMilliseconds = 0;
  };

  [[nodiscard]] Mix_Chunk* effect(const std::string& name);
  [[nodiscard]] bool hasJustStarted(const Mix_Chunk& chunk) const;
  [[nodiscard]] int channelToUse() const;

  engine::Package& package_;
  bool hasDevice_;
  std::unordered_map<std::string, Effect> effects_;
  std::array<Playing, kChannels> channels_;  // what each played last
  std::unique_ptr<Music> music_;
  engine::SoundId lastId_ = 0;
};

}  // namespace platform
