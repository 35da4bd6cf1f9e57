/*
 * Plays effects on a fixed set of mixer channels and one piece of music at a time. Effects are
 * loaded on first use and kept by name, while music is read anew for each play. A table records
 * what each channel last started, which serves to stop an effect by its id, to drop simultaneous
 * copies and to choose a channel to take over. If the device did not open, nothing is loaded, so
 * the table and the music stay empty.
 */
#include "platform/audio/mixer_audio.h"

#include <algorithm>
#include <tuple>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/c_handle.h"
#include "util/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr std::uint64_t kInstantMilliseconds = 10;

bool openDevice() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    util::logLine(std::string("playing without sound: ") + Mix_GetError());
    return false;
  }
  // The count must equal the size of channels_, which is indexed by the mixer's channel numbers.
  Mix_AllocateChannels(MixerAudio::kChannels);
  return true;
}

SDL_RWops* streamOver(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// Music is decoded while it plays, so its file stays in memory.
struct MixerAudio::Music {
  explicit Music(std::string bytes)
      : file(std::move(bytes)), handle(Mix_LoadMUS_RW(streamOver(file), SDL_TRUE)) {}

  // Declared before the handle so that it is filled first and destroyed last: the handle streams
  // from these bytes.
  std::string file;
  CHandle<Mix_Music, Mix_FreeMusic> handle;
};

MixerAudio::MixerAudio(engine::Package& package) : package_(package), hasDevice_(openDevice()) {}

MixerAudio::~MixerAudio() {
  // Music and chunks must be freed while the mixer is still open.
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::preloadEffect(const std::string& name) {
  if (!hasDevice_ || effects_.contains(name)) {
    return;
  }
  const engine::PackagedFile file = package_.open(name);
  if (file.mayComeLater) {
    return;  // asked for again when next played
  }
  Effect loaded(file.bytes ? Mix_LoadWAV_RW(streamOver(*file.bytes), SDL_TRUE) : nullptr, Mix_FreeChunk);
  if (!loaded) {
    package_.reportMissing(name);
  }
  // A failed load is stored as a null chunk, so later plays stay silent without opening the file
  // again.
  effects_.emplace(name, std::move(loaded));
}

Mix_Chunk* MixerAudio::effect(const std::string& name) {
  preloadEffect(name);
  const auto loaded = effects_.find(name);
  return loaded != effects_.end() ? loaded->second.get() : nullptr;
}

// A copy started at 1000 ms suppresses another at 1009 but not at 1010. A halted or finished one
// suppresses nothing.
bool MixerAudio::hasJustStarted(const Mix_Chunk& chunk) const {
  const std::uint64_t now = SDL_GetTicks64();
  for (int channel = 0; channel < kChannels; ++channel) {
    const Playing& last = channels_[channel];
    if (last.chunk == &chunk && now - last.startMilliseconds < kInstantMilliseconds &&
        Mix_Playing(channel) != 0) {
      return true;
    }
  }
  return false;
}

int MixerAudio::channelToUse() const {
  const int idle = Mix_GroupAvailable(kEveryChannel);
  if (idle >= 0) {
    return idle;
  }
  const auto leastMissed =
      std::min_element(channels_.begin(), channels_.end(), [](Playing one, Playing other) {
        // False sorts before true, so with ids 5 (looping), 7 and 9 the channel of 7 is taken; a
        // loop gives way only when all channels loop.
        return std::tie(one.loops, one.id) < std::tie(other.loops, other.id);
      });
  return static_cast<int>(leastMissed - channels_.begin());
}

engine::SoundId MixerAudio::playEffect(const std::string& name, bool loop) {
  // Ids start at 1, leaving 0 for channels never used. An id is returned even if nothing plays,
  // and stopping it then matches no channel.
  ++lastId_;
  Mix_Chunk* const chunk = effect(name);
  if (chunk != nullptr && (loop || !hasJustStarted(*chunk))) {
    const int channel = channelToUse();
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    channels_[channel] = {lastId_, loop, chunk, SDL_GetTicks64()};
  }
  return lastId_;
}

void MixerAudio::stopEffect(engine::SoundId id) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (id != 0 && channels_[channel].id == id) {
      Mix_HaltChannel(channel);
    }
  }
}

void MixerAudio::stopAllEffects() {
  if (hasDevice_) {
    Mix_HaltChannel(kEveryChannel);
  }
}

void MixerAudio::pauseAllEffects() {
  if (hasDevice_) {
    Mix_Pause(kEveryChannel);
  }
}

void MixerAudio::resumeAllEffects() {
  if (hasDevice_) {
    Mix_Resume(kEveryChannel);
  }
}

void MixerAudio::playMusic(const std::string& name, bool loop) {
  stopMusic();
  if (!hasDevice_) {
    return;
  }
  music_ = std::make_unique<Music>(package_.read(name).value_or(""));
  // Here 1 means play once, whereas Mix_PlayChannel counts extra repeats and takes 0 for that.
  if (!music_->handle || Mix_PlayMusic(music_->handle.get(), loop ? kForever : 1) != 0) {
    package_.reportMissing(name);
    stopMusic();
    return;
  }
  // The mixer would otherwise carry a pause over to the new piece.
  resumeMusic();
}

void MixerAudio::stopMusic() {
  music_.reset();
}

void MixerAudio::pauseMusic() {
  if (music_) {
    Mix_PauseMusic();
  }
}

void MixerAudio::resumeMusic() {
  if (music_) {
    Mix_ResumeMusic();
  }
}

bool MixerAudio::isMusicPlaying() const {
  // Paused music still counts as playing for Mix_PlayingMusic, hence the second test.
  return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

}  // namespace platform
