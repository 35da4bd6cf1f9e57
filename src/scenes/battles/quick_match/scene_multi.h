#pragma once

#include <memory>

#include "engine/label.h"
#include "model/rules/quick_match.h"
#include "scenes/battles/ceremony/ceremony_scene.h"
#include "scenes/battles/quick_match/battle_floor.h"
#include "ui/button.h"
#include "ui/operator_box.h"
#include "ui/sound.h"

// The quick match: this player's squad and a matched opponent's, each on a floor of its own, fight the
// same kind of super zombie. This device decides both sides; nothing goes back to the opponent.
class Scene_Multi : public battles::CeremonyScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Multi();

  void update(float dt) override;

 protected:
  // Back to the tower, without a reward that was not taken.
  void leave() override;

 private:
  // The battle's cuts, each started by the one before.
  void multiInit();
  void multiInit_sub(bool isAway);
  void fcut2_drills();
  void fStartDrilling();
  void fcut3_boss();
  void fcut3_sub(bool isAway);
  void fcut4_soldiers();
  void fcut4b_Rematch();
  void fcut5_attack();
  void fcut6_battle();
  void fcut6_sub(bool isAway);
  void fRatioAnimEnd();
  void fcut7_end();
  void fShowOutcome();
  void fcut7_sub(bool isAway);

  void fInitBattleData();
  void runCut(float seconds, void (Scene_Multi::*cut)());

  void addBand(bool isAway);
  [[nodiscard]] std::string recordText(bool isAway) const;
  [[nodiscard]] quick_match::BattleFloor& floorOf(bool isAway) const;
  [[nodiscard]] float powerOf(bool isAway) const { return isAway ? awayPower : myPower; }
  [[nodiscard]] float bossHpOf(bool isAway) const { return isAway ? battle.awayBossHp : battle.myBossHp; }
  [[nodiscard]] bool winsRoll(bool isAway) const { return isAway ? battle.isAwayWin : battle.isMyWin; }

  // The result popup and its buttons.
  void popup_Result(bool isWin, int streak);
  void addLostContent(engine::Node& content);
  void addWonContent(engine::Node& content, int streak);
  void fSetisMultiFinTrue();
  static void fShowMedAd();
  void Callback_popupYes(ui::Button& button);
  void Callback_popupNo();
  void Callback_popupMaxStreakOK();
  void Callback_popupLostOK();
  [[nodiscard]] bool mayPressPopup();

  // The battle's 480 by 800 layout, in the middle of the window.
  engine::Node& stage;
  // The opponent as sent, checked once; this player as they are now.
  const rules::MatchSide awaySide;
  const rules::MatchSide mySide;
  const float awayPower;
  const float myPower;
  rules::MatchDraw battle;

  bool isRematch = false;
  bool isDrilling = false;
  bool isPopupPressed = false;

  quick_match::BattleFloor* awayFloor = nullptr;
  quick_match::BattleFloor* myFloor = nullptr;
  ui::OperatorBox* operatorBox = nullptr;
  engine::Label* awayRecord = nullptr;
  engine::Label* myRecord = nullptr;
  ui::LoopingSound gunLoopSound;
};
