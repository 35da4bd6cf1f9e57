#pragma once

#include <memory>

#include "ui/game_scene.h"
#include "ui/kit.h"

// The first screen. It loads the save, asks for the remote configuration, shows either the terms of
// service or the maker's splash, settles the consent that the European Economic Area requires, and opens
// the title.
class Scene_First : public ui::GameScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_First();

  // Reads the save and fills the text catalogue in its language.
  static void loadGame();

  void update(float dt) override;

 private:
  // Each stage is passed once, so there is one consent dialog and one way out.
  enum class Stage { FirstFrame, Configuration, Terms, Splash, Consent, ConsentDialog };

  void onBack() override;

  void FUC_OPEN_ACCESS_TERMS();
  void TransactionScene();
  void FUC_STEP_FOR_GDPR();
  void FUC_PENDING_FOR_CHECKING_STATUS_EEAUSER_CONSENT();
  void FUC_OPEN_CONSENT_DIALOG();

  Stage stage_ = Stage::FirstFrame;
  Ref<> terms_;
};
