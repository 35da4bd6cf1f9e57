#pragma once

#include <initializer_list>

#include "engine/action.h"
#include "engine/platform.h"

// The sound rule: an effect starts only while effects are switched on and no phone call is in progress,
// and music only while music is switched on. Stopping is never held back.
namespace ui {

enum class Sound {
  AlertOnce,
  Back,
  BombCount,
  Boom,
  BoosterNormal,
  BossAlert,
  BossDetector,
  BossStudy,
  BulletHit,
  CarKnock,
  Carrier,
  Click,
  Drilling,
  Explosion,
  EyeBlink,
  Glow,
  GunLoop,
  HeavyLanding,
  LaserLoop,
  LaserStart,
  Mech1,
  Mech2,
  Missile,
  Money,
  MutantRoar,
  MutantStep,
  No,
  Noise,
  PistolCock,
  PistolFire,
  RobotPart,
  RobotStart,
  Roll,
  Rotate,
  Shine,
  SirenLoop,
  Slash,
  Splash,
  SurvivorDoor,
  SurvivorScream,
  VillainLaugh,
  Zombie,
};

enum class Music { Title, Game, Won, Lost };

void play(Sound sound);
// For the few places that heed only the switch.
void playDespiteCall(Sound sound);
// Playing as a step of a sequence.
[[nodiscard]] engine::Action playing(Sound sound);
void preload(std::initializer_list<Sound> sounds);
void stopAllSounds();

// An effect that loops until it is stopped, at the latest when its owner goes.
class LoopingSound {
 public:
  LoopingSound() = default;
  LoopingSound(const LoopingSound&) = delete;
  LoopingSound& operator=(const LoopingSound&) = delete;
  ~LoopingSound() { stop(); }

  // Takes the place of what it was playing.
  void start(Sound sound);
  void stop();

 private:
  engine::SoundId id_ = 0;
};

void playMusicOnce(Music music);
void loopMusic(Music music);
void stopMusic();
[[nodiscard]] bool isMusicPlaying();
// Starts the game's tune unless music is playing already or a phone call is in progress.
void keepGameMusicGoing();

}  // namespace ui
