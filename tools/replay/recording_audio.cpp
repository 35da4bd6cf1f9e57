/*
 * Plays nothing but keeps count of what was started, which effects loop and which music is on.
 */
#include "replay/recording_audio.h"

namespace replay {

engine::SoundId RecordingAudio::playEffect(const std::string& name, bool loop) {
  record(name);
  // One-shot effects use up an id too, so stopping one finds no loop to erase.
  ++lastId_;
  if (loop) {
    loops_.emplace(lastId_, name);
  }
  return lastId_;
}

void RecordingAudio::playMusic(const std::string& name, bool /*loop*/) {
  record(name);
  music_ = name;
  isMusicPaused_ = false;
}

std::vector<std::string> RecordingAudio::loopingEffects() const {
  std::vector<std::string> names;
  for (const auto& [id, name] : loops_) {
    names.push_back(name);
  }
  return names;
}

void RecordingAudio::checkPackaged(const std::string& name) {
  if (!package_.holds(name)) {
    package_.reportMissing(name);
  }
}

void RecordingAudio::record(const std::string& name) {
  // A new name starts at 0, so the package is asked on its first start only.
  if (++played_[name] == 1) {
    checkPackaged(name);
  }
}

}  // namespace replay
