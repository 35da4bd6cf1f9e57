#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "scenes/cutscenes/film_scene.h"

// The film that opens the story, without a word. On the surface above the research centre people flee
// from zombies; the squad's vehicle drives in, Jack and a soldier shoot the zombies down and unload the
// robot, which goes down the lift and drills open the first floor's gate. The floor is cleared, its
// survivors run out, a zombie sample flies to the vehicle, and as more zombies come the camera plunges
// through the floors to the main core a thousand floors down. Each phase starts the next one.
class Scene_Cut01 : public cutscenes::FilmScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Cut01();

 private:
  void update(float dt) override;

  // The set as the film begins.
  void addSurface();
  void addFirstFloor();
  void addFloorsBelow();
  void addRobot();
  void addFleeingSurvivors();
  // Somebody from the research centre, running on the spot until told where to. A lane further back
  // is higher up and drawn behind.
  engine::Sprite& addSurvivor(engine::Vec2 feet, int lane, bool facesRight);
  void addSquad();

  // The story, phase by phase.
  void fSeq01_Arrival();
  void fSeq02_Killzombie();
  void fSeq03_moving();
  void fSeq04_under();
  void fSeq05_drilling();
  void fSeq06_floorclear();
  void fSeq07_sampleget();
  void fSeq08_closing();
  void fSeq09_scrolldown();
  void fSeq10_Maincore();

  // Jack's and the soldier's poses.
  void fPlayerStand();
  void fPlayerPoint();
  void fPlayerShoot();
  void fPlayerKnock();
  void fPlayerMove();
  void fSoldierStand();
  void fSoldierShoot();
  void fSoldierMove();

  // The zombies of one fight, tags 510 to 512.
  void addZombie(int rank, float x, float ground, bool facesLeft);
  void hitZombiesFrom(float seconds);
  void killZombies();
  void fScreenTremble();
  void Ceremony_FloorCleared();

  [[nodiscard]] engine::Sprite& jack() const;
  [[nodiscard]] engine::Sprite& soldier() const;
  [[nodiscard]] engine::Sprite& robot() const;

  engine::Layer& worldLayer;
  std::string floorTexture = "bg_001(480x128).png";
  bool isDrilling = false;
};
