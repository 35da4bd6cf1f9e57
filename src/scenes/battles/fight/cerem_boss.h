#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/boss.h"
#include "actors/squad.h"
#include "scenes/battles/ceremony/ceremony_scene.h"
#include "ui/operator_box.h"

// The icon of each bonus, from 0, that beating a giant may bring.
inline constexpr int kGiantBonusCount = 9;
[[nodiscard]] std::string giantBonusIcon(int bonus);

// The squad's fight with a super zombie, as the tower decided and paid it: the alarm, the squad, the
// attack, the odds and the result. A lost fight offers to track the injured zombie down again, for
// Quantum Cubes or a tracker; a tap on the result goes back to the tower.
class Cerem_Boss : public battles::CeremonyScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Cerem_Boss();

 private:
  // The five stages, each started by the last step of the one before.
  void Ceremony_BossFight(int floor);
  void Ceremony_BF2();
  void Ceremony_BF3();
  void Ceremony_BF4();
  void Ceremony_BF5();
  void Cerem_ratioAnimEnd();

  void addGiantBonus();
  void addTitle();
  void addStage(int floor);
  void addSquad();

  void showWin();
  void showLoss();
  void addRetryOffer();
  void Callback_Retry(ui::Button& button);

  void leave() override;
  void TUTO_SDNAFirst();
  void goToTower();

  engine::Ref<engine::Sprite> strip_;
  engine::Ref<actors::Boss> boss_;
  engine::Ref<actors::SupportArms> supportArms_;
  std::vector<engine::Ref<actors::SquadMember>> squad_;
  engine::Ref<ui::OperatorBox> operator_;
  engine::Ref<battles::OddsNumber> odds_;
  engine::Ref<engine::Sprite> giantBonus_;
  engine::Ref<engine::Label> tapToContinue_;
  ui::LoopingSound gunfire_;
};
