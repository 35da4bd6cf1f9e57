#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/battles/ceremony/ceremony_scene.h"
#include "ui/operator_box.h"

// The icon of each reward, from 1, that breaking a shield for the first time may bring.
inline constexpr int kRaidRewardCount = 9;
[[nodiscard]] std::string raidRewardIcon(int reward);

// One raid sortie as the fleet screen resolved it: the raid boss behind its shield, the ship and its
// fighters, their attack, the odds and the result. A failed sortie offers an emergency supply for
// Quantum Cubes against the weakened shield; a tap on the result goes back to the raid hub.
class Cerem_R_Sortie : public battles::CeremonyScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Cerem_R_Sortie();

 private:
  void addWorldMap();
  void addRewardIcon();
  void addTitle();
  void addBoss();
  void addShield(engine::Sprite& boss);
  void addCrewPanel();
  void crewSays(int crewIcon, std::string_view words);

  // The stages, each started by the last step of the one before.
  void fSeq2_toFleet();
  void fSeq3_launchFighters();
  void fSeq4_Attack();
  void fSeq5_BossHit();
  void fSeq6_Result();
  void fRatioAnimEnd();
  void fBossUFOHit();
  void fFighterAttack();
  void updateSmoke();

  void showSuccess();
  void showFailure();
  void Callback_Retry(ui::Button& button);
  void Callback_Invite();
  void leave() override;

  engine::Ref<engine::Sprite> map_;
  engine::Ref<engine::Sprite> boss_;
  engine::Ref<engine::Sprite> ship_;
  engine::Ref<engine::Node> fighterGroup_;
  engine::Ref<engine::Node> blasts_;  // the explosions on the shield, which go with the boss
  engine::Ref<engine::Sprite> rewardIcon_;
  engine::Ref<ui::OperatorBox> panel_;
  engine::Ref<battles::OddsNumber> odds_;
  std::vector<engine::Ref<engine::Sprite>> fighters_;
};
