/*
 * Plays effects and music through the director's audio, after checking the player's settings.
 * Effects need the sound setting on and, unless played despite a call, no phone call in progress,
 * while music depends on its own setting. These checks apply at the moment of starting, so a
 * changed flag does not by itself silence what is already running. A looping effect is tracked by
 * the id it got when started, and its LoopingSound needs that id to stop it.
 */
#include "ui/sound.h"

#include "engine/director.h"
#include "model/game_data.h"

namespace ui {
namespace {

const char* fileOf(Sound sound) {
  switch (sound) {
    case Sound::AlertOnce: return "S_alertonce.wav";
    case Sound::Back: return "S_back.wav";
    case Sound::BombCount: return "S_bombcount.wav";
    case Sound::Boom: return "S_boom.wav";
    case Sound::BoosterNormal: return "S_boosternormal.wav";
    case Sound::BossAlert: return "S_BOSS_ALERT.wav";
    case Sound::BossDetector: return "S_bossdetector.wav";
    case Sound::BossStudy: return "S_bossstudy.wav";
    case Sound::BulletHit: return "S_bullethit.wav";
    case Sound::CarKnock: return "S_carknock.wav";
    case Sound::Carrier: return "S_carrier.wav";
    case Sound::Click: return "S_click.wav";
    case Sound::Drilling: return "S_drilling.wav";
    case Sound::Explosion: return "S_expl.wav";
    case Sound::EyeBlink: return "S_eyeblink.wav";
    case Sound::Glow: return "S_glow.wav";
    case Sound::GunLoop: return "S_gunLoop.wav";
    case Sound::HeavyLanding: return "S_heavylanding.wav";
    case Sound::LaserLoop: return "S_laserloop.wav";
    case Sound::LaserStart: return "S_laserstart.wav";
    case Sound::Mech1: return "S_mech1.wav";
    case Sound::Mech2: return "S_mech2.wav";
    case Sound::Missile: return "S_missile.wav";
    case Sound::Money: return "S_money.wav";
    case Sound::MutantRoar: return "S_mutantroar.wav";
    case Sound::MutantStep: return "S_mutantstep.wav";
    case Sound::No: return "S_no.wav";
    case Sound::Noise: return "S_noise.wav";
    case Sound::PistolCock: return "S_pistolcock.wav";
    case Sound::PistolFire: return "S_pistolfire.wav";
    case Sound::RobotPart: return "S_robopart.wav";
    case Sound::RobotStart: return "S_robotstart.wav";
    case Sound::Roll: return "S_roll.wav";
    case Sound::Rotate: return "S_rotate.wav";
    case Sound::Shine: return "S_shine.wav";
    case Sound::SirenLoop: return "S_sirenLoop.wav";
    case Sound::Slash: return "S_slash.wav";
    case Sound::Splash: return "s_ci.wav";
    case Sound::SurvivorDoor: return "S_survDoor.wav";
    case Sound::SurvivorScream: return "S_surviscream.wav";
    case Sound::VillainLaugh: return "S_villenlaugh.wav";
    case Sound::Zombie: return "S_zombie.wav";
  }
  return "";
}

const char* fileOf(Music music) {
  switch (music) {
    case Music::Title: return "M_title.mp3";
    case Music::Game: return "M_game.mp3";
    // The two result tunes have the S_ prefix of the effects but are played as music, so the music
    // setting governs them.
    case Music::Won: return "S_RESULT01.mp3";
    case Music::Lost: return "S_RESULT_FAIL.mp3";
  }
  return "";
}

engine::Audio& audio() {
  return engine::director().audio();
}

bool mayStartEffect() {
  return g_Data.isSoundON && !g_Data.isPhoneCalled;
}

void startMusic(Music music, bool loop) {
  if (g_Data.isMusicON) {
    audio().playMusic(fileOf(music), loop);
  }
}

}  // namespace

void play(Sound sound) {
  if (mayStartEffect()) {
    audio().playEffect(fileOf(sound), false);
  }
}

void playDespiteCall(Sound sound) {
  // Leaves out the phone call test of mayStartEffect() but still respects the sound setting.
  if (g_Data.isSoundON) {
    audio().playEffect(fileOf(sound), false);
  }
}

engine::Action playing(Sound sound) {
  // play() runs when the action reaches this step, so the flags are read then and not when the
  // sequence is built.
  return engine::call([sound] { play(sound); });
}

void preload(std::initializer_list<Sound> sounds) {
  for (const Sound sound : sounds) {
    // Loads whatever the sound setting is, so the effects are ready if it is switched on later.
    audio().preloadEffect(fileOf(sound));
  }
}

void stopAllSounds() {
  audio().stopAllEffects();
}

void LoopingSound::start(Sound sound) {
  // One id is kept, so a running loop has to end first; otherwise its id would be overwritten and
  // this object could no longer stop it. If the new effect may not start, the id stays 0.
  stop();
  if (mayStartEffect()) {
    id_ = audio().playEffect(fileOf(sound), true);
  }
}

void LoopingSound::stop() {
  if (id_ != 0) {
    // The id is set to 0 as it is handed over, so a second stop() does nothing.
    audio().stopEffect(std::exchange(id_, 0));
  }
}

void playMusicOnce(Music music) {
  startMusic(music, false);
}

void loopMusic(Music music) {
  startMusic(music, true);
}

void stopMusic() {
  audio().stopMusic();
}

bool isMusicPlaying() {
  return audio().isMusicPlaying();
}

void keepGameMusicGoing() {
  // The call is tested here because startMusic() looks only at the music setting. Music that is
  // already playing is left alone, even if it is another tune.
  if (!g_Data.isPhoneCalled && !isMusicPlaying()) {
    loopMusic(Music::Game);
  }
}

}  // namespace ui
