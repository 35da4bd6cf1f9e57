#pragma once

#include <vector>

#include "actors/boss.h"
#include "actors/robot.h"
#include "actors/squad.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "model/rules/quick_match.h"

namespace quick_match {

// One side's floor of the tower in a quick match, drawn the same for this player and the opponent. It
// stands at twice its size, so that half of it fills the window's width; each cut of the battle slides
// it to the half that matters. Whatever stands on it is its child.
class BattleFloor : public engine::Chained<BattleFloor> {
 public:
  BattleFloor(const rules::MatchSide& side, float bottom);

  // The cuts of the battle, in order.
  void fcut2_sub();
  // The laser joins the drill, which has been turning since the floor was built.
  void startDrilling();
  void fcut3_sub(const actors::BossLook& look);
  void fcut4_sub();
  void fcut4b_sub();
  void fcut5_sub();
  void fcut6_sub();
  void fcut7_sub();

  void throwSparks();
  [[nodiscard]] bool hasBoss() const { return static_cast<bool>(boss_); }

 private:
  void addVehicle();
  void addRobot();
  void addLaser();
  void slideBy(float seconds, float distance);

  rules::MatchSide side_;
  std::vector<actors::SquadMember*> squad_;
  engine::Ref<actors::SupportArms> supportArms_;
  engine::Ref<engine::Sprite> vehicle_;
  engine::Ref<engine::Sprite> vehicleShadow_;
  engine::Ref<actors::Robot> robot_;
  engine::Ref<engine::Sprite> laserCannon_;
  engine::Ref<engine::Node> laserBeam_;
  engine::Ref<engine::Sprite> gate_;
  engine::Ref<actors::Boss> boss_;
};

}  // namespace quick_match
