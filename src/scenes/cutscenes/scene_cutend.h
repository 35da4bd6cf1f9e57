#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "scenes/cutscenes/film_scene.h"

// The film that ends the story, without a word. On the thousandth floor down Jack sets the bomb at the
// main core and is shot; Alice sobs over him, the villain walks in laughing, and her grief turns her into
// a mutant whose red eye hunts him down in the dark. Jack comes to, shakes Alice awake, and the two escape
// up a hook line while the bomb counts down; the floor blows up, and the credits roll. Played for the
// first time, it opens the endless mode.
class Scene_CutEnd : public cutscenes::FilmScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_CutEnd();

 private:
  void addMainCore();
  void addCast();
  void fSndAlert();
  // Single sounds of the story that its steps may use.
  void fSndEyeBlink();
  void fSndSet();
  void fSndLaser();
  void fSndSlash();

  // The story, phase by phase.
  void fSeq00_Arrival();
  void fSeq01_ShowUp();
  void aliceComesIn();
  void fSeq02_JackShot();
  void fSeq03_VillanAppear();
  void fSeq04_AliceAngry();
  void fSeq05_AliceChange();
  void fSeq06_VillenDie();
  void fSeq07_JackWake();
  void fSeq08_AliceWake();
  void fSeq09_Escape();
  void fBombTimer(engine::Node& strip);
  void floorExplosion();
  void fSeq10_CreditRoll();
  void fFadeOutAndClose();

  // Poses and effects that several phases use.
  void fPlayerWalk();
  void fAliceWalk();
  void fVillenWalk();
  void fVillenLOL();
  void fStopWalk(engine::Node& character);
  void fStopChange();
  void fCameraShake();
  void fCameraCenter();
  void fExclamationMark(engine::Node& character);
  void fWhiteOut();
  void fGunFire();
  void fRedScreen();

  [[nodiscard]] engine::Sprite& cast(int tag) const;

  engine::Layer& worldLayer;
  std::string floorTexture = "bg_005(480x128).png";
  int bombCount = 10;
  bool crySoundOn = false;
};
