/*
 * Takes the player from launch to the title as a state machine kept in stage_. The constructor
 * loads the save and sends the configuration request, then either opens the terms or leaves
 * update() to poll g_Data.netBusy and start the splash. Both routes meet in FUC_STEP_FOR_GDPR,
 * which goes straight to the title or first waits for the consent status and asks.
 */
#include "scenes/frontend/boot/boot_scene.h"

#include "bridge/requests.h"
#include "engine/director.h"
#include "model/rules/settings.h"
#include "online/configuration.h"
#include "scenes/frontend/boot/consent_dialog.h"
#include "scenes/frontend/boot/terms_popup.h"
#include "text/catalogue.h"

namespace {

// Heard whatever the effects switch says.
void fWavCI() {
  engine::director().audio().playEffect("s_ci.wav", false);
}

void GoToTitle() {
  GameStartWithUserConsentJNI();
  ui::goTo(Screen::Title);
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_First::createScene() {
  return std::make_unique<Scene_First>();
}

Scene_First::Scene_First() {
  loadGame();
  online::configReq();
  // The save must be loaded by now, because the check reads g_Data.
  if (rules::mustAcceptTerms(g_Data)) {
    FUC_OPEN_ACCESS_TERMS();
  }
}

void Scene_First::loadGame() {
  g_Data.load(g_Data.isacessterms);
  g_Data.load(g_Data.gdprUserConsent);
  g_Data.loadGameLocal();
  g_TEXT.textsetting(g_Data.confLang);
}

// The wait for the configuration has no limit of its own: the request gives up after a few seconds.
void Scene_First::update(float /*dt*/) {
  // The first update only moves the stage on, so the splash starts on the second at the earliest.
  // Stage::Terms matches neither branch, which keeps the splash from starting behind the terms.
  if (stage_ == Stage::FirstFrame) {
    stage_ = Stage::Configuration;
  } else if (stage_ == Stage::Configuration && !g_Data.netBusy) {
    TransactionScene();
  }
}

void Scene_First::onBack() {
  if (stage_ == Stage::ConsentDialog) {
    ui::stopMusic();
    ui::quitGame();
  }
}

// Whoever accepts the terms waits neither for the configuration nor for the splash.
void Scene_First::FUC_OPEN_ACCESS_TERMS() {
  stage_ = Stage::Terms;
  terms_ = add<frontend::TermsPopup>([this] {
    // The popup calls again if a button is unticked and ticked once more, for instance while the
    // consent status is pending. The stage lets only the first call through.
    if (stage_ == Stage::Terms) {
      g_Data.set(g_Data.isacessterms, true);
      FUC_STEP_FOR_GDPR();
    }
  });
}

void Scene_First::TransactionScene() {
  stage_ = Stage::Splash;
  const auto fCIFinished = [this] { FUC_STEP_FOR_GDPR(); };
  add<Sprite>("ci.jpg")
      .scale(g_Game_isFat ? g_Game_Rate_X : g_Game_Rate_Y)
      .at(ui::windowCentre())
      .run(sequence(delay(0.5F), call(fWavCI), delay(2.1F), call(fCIFinished)));
  ui::preloadPictures({"title.plist", "UI_etc.plist", "cars.plist"});
}

void Scene_First::FUC_STEP_FOR_GDPR() {
  stage_ = Stage::Consent;
  g_Data.isEEAUser = checkingEEAUserJNI();
  if (g_Data.isEEAUser && !g_Data.gdprUserConsent) {
    FUC_PENDING_FOR_CHECKING_STATUS_EEAUSER_CONSENT();
  } else {
    GoToTitle();
  }
}

void Scene_First::FUC_PENDING_FOR_CHECKING_STATUS_EEAUSER_CONSENT() {
  // Looks again every 0.1 seconds while the status is pending, and reads needConsentPopup only
  // once it has settled.
  if (g_Data.isConsentPending) {
    after(0.1F, [this] { FUC_PENDING_FOR_CHECKING_STATUS_EEAUSER_CONSENT(); });
  } else if (g_Data.needConsentPopup) {
    FUC_OPEN_CONSENT_DIALOG();
  } else {
    GoToTitle();
  }
}

void Scene_First::FUC_OPEN_CONSENT_DIALOG() {
  stage_ = Stage::ConsentDialog;
  // Set only on the route through the terms; after the splash there is nothing to remove.
  if (terms_) {
    terms_->remove();
  }
  add<frontend::ConsentDialog>([] {
    g_Data.set(g_Data.gdprUserConsent, true);
    GoToTitle();
  });
}
