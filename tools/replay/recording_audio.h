#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/files/package_folder.h"

namespace replay {

// Notes what would be heard, and reports the sounds that the package lacks.
class RecordingAudio : public engine::Audio {
 public:
  explicit RecordingAudio(platform::PackageFolder& package) : package_(package) {}

  void preloadEffect(const std::string& name) override { checkPackaged(name); }
  engine::SoundId playEffect(const std::string& name, bool loop) override;
  void stopEffect(engine::SoundId id) override { loops_.erase(id); }
  void stopAllEffects() override { loops_.clear(); }
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}

  void playMusic(const std::string& name, bool loop) override;
  void stopMusic() override { music_.clear(); }
  void pauseMusic() override { isMusicPaused_ = true; }
  void resumeMusic() override { isMusicPaused_ = false; }
  [[nodiscard]] bool isMusicPlaying() const override { return !music_.empty() && !isMusicPaused_; }

  // How often each effect and piece of music was started.
  [[nodiscard]] const std::map<std::string, int>& played() const { return played_; }
  void forget() { played_.clear(); }

  [[nodiscard]] std::vector<std::string> loopingEffects() const;
  // Empty in silence. A piece never ends by itself.
  [[nodiscard]] std::string music() const { return isMusicPlaying() ? music_ : ""; }

 private:
  void checkPackaged(const std::string& name);
  void record(const std::string& name);

  platform::PackageFolder& package_;
  std::map<std::string, int> played_;
  std::map<engine::SoundId, std::string> loops_;
  engine::SoundId lastId_ = 0;
  std::string music_;
  bool isMusicPaused_ = false;
};

}  // namespace replay
