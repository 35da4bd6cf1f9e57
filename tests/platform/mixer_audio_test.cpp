#include "platform/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/files/package_folder.h"
#include "support/all_descriptors_in_use.h"
#include "support/temp_folder.h"

namespace {

using platform::MixerAudio;

// Half a minute of silence at 8000 Hz in 8 bits: longer than any test.
std::string silentWave() {
  using namespace std::string_literals;
  return "RIFF\x24\0\4\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\4\0"s +
         std::string(0x40000, '\x80');
}

class MixerAudioTest : public testing::Test {
 protected:
  MixerAudioTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder.write("a.wav", silentWave());
    folder.write("b.wav", silentWave());
    folder.write("broken.wav", "RIFF");
  }

  static int effectsPlaying() { return Mix_Playing(-1); }

  TempFolder folder;
  platform::PackageFolder package{folder.path()};
};

TEST_F(MixerAudioTest, AnIdStopsItsOwnPlayingAndNoLaterOne) {
  MixerAudio audio(package);
  const auto first = audio.playEffect("a.wav", true);
  audio.playEffect("a.wav", true);
  EXPECT_EQ(effectsPlaying(), 2);
  audio.stopEffect(first);
  EXPECT_EQ(effectsPlaying(), 1);

  audio.playEffect("b.wav", false);
  for (const engine::SoundId stale : {first, 0U, 999U}) {
    audio.stopEffect(stale);
  }
  EXPECT_EQ(effectsPlaying(), 2);
}

TEST_F(MixerAudioTest, WhenChannelsRunOutLoopsAreKept) {
  MixerAudio audio(package);
  for (int loop = 1; loop < MixerAudio::kChannels; ++loop) {
    audio.playEffect("a.wav", true);
  }
  const auto once = audio.playEffect("b.wav", false);
  const auto newest = audio.playEffect("a.wav", true);
  audio.stopEffect(once);
  EXPECT_EQ(effectsPlaying(), MixerAudio::kChannels);
  audio.stopEffect(newest);
  EXPECT_EQ(effectsPlaying(), MixerAudio::kChannels - 1);
}

TEST_F(MixerAudioTest, ABurstOfOneEffectDoesNotPileUp) {
  MixerAudio audio(package);
  for (int copy = 0; copy < 20; ++copy) {
    audio.playEffect("a.wav", false);
  }
  EXPECT_THAT(effectsPlaying(), testing::AllOf(testing::Ge(1), testing::Lt(10)));
}

TEST_F(MixerAudioTest, ResumingStartsOnlyPausedMusic) {
  MixerAudio audio(package);
  audio.playMusic("a.wav", true);
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());

  audio.pauseMusic();
  audio.playMusic("b.wav", false);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(MixerAudioTest, ReportsWhatItCannotPlay) {
  MixerAudio audio(package);
  audio.playEffect("broken.wav", false);
  audio.playMusic("absent.mp3", true);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_THAT(package.missing(), testing::ElementsAre("absent.mp3", "broken.wav"));
}

TEST_F(MixerAudioTest, AnEffectThatCouldNotBeOpenedIsOpenedAgainWhenNextPlayed) {
  MixerAudio audio(package);
  {
    const AllDescriptorsInUse exhausted;
    audio.playEffect("a.wav", true);
  }
  EXPECT_EQ(effectsPlaying(), 0);
  audio.playEffect("a.wav", true);
  EXPECT_EQ(effectsPlaying(), 1);
  EXPECT_TRUE(package.missing().empty());
}

TEST_F(MixerAudioTest, WithoutADeviceAllIsSilentAndNothingIsMissing) {
  ::setenv("SDL_AUDIODRIVER", "none", 1);
  MixerAudio audio(package);
  const auto id = audio.playEffect("a.wav", true);
  EXPECT_NE(id, 0U);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopEffect(id);
  audio.stopAllEffects();
  audio.playMusic("a.wav", true);
  audio.pauseMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_TRUE(package.missing().empty());
}

}  // namespace
