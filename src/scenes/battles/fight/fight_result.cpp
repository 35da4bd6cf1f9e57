// The end of a fight: its result, the retry after a loss and the way back to the tower.

#include <fmt/format.h>

#include "bridge/requests.h"
#include "model/rules/fight.h"
#include "model/rules/tutorial.h"
#include "scenes/battles/fight/cerem_boss.h"
#include "scenes/battles/fight/fight_tags.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace {

using namespace fight;

}  // namespace

// Clears the stage and shows the outcome. The sound and the fast-forward end first, so the result
// plays at normal speed, and from showResult() on a tap leaves the screen.
void Cerem_Boss::Ceremony_BF5() {
  gunfire_.stop();
  showResult();
  // The last stage left the strip at single scale and x 0. Both are set at once here, without an
  // action, in the same step as the flash.
  strip_->scale(2 * g_Game_Rate_X).x(strip_->x() - across(240));
  ui::addFlash(*this);
  removeChild(TAG_TITLE);
  boss_->remove();
  for (const auto& member : squad_) {
    if (member) {
      member->remove();
    }
  }
  if (supportArms_) {
    supportArms_->remove();
  }
  // The odds and their sign are children of the operator's box, so removing them from the scene by
  // tag would not find them as it does the title.
  operator_->removeChild(TAG_ODDS);
  operator_->removeChild(TAG_ODDS_PERCENT);

  if (rules::isFightWon(g_Data)) {
    showWin();
  } else {
    showLoss();
  }
  // Kept so that the super DNA lesson can take the line away.
  tapToContinue_ = ui::addTapToContinue(*this, {g_Game_Center_X, 50});
}

// Only displays the winnings that g_Data holds for this fight; nothing is credited here.
void Cerem_Boss::showWin() {
  battles::addResultTitle(*this, tr(Text::Success), 50, Colors::Green, {g_Game_Center_X, 694});
  operator_->show(ui::OperatorFace::Pleased).say(tr(Text::SuperZombieDefeated));
  battles::playResultMusic(Music::Won);
  const battles::ResultLine lines[] = {
      {"icon_money_big.png", 1, tr(Text::Money), g_Data.bfMoney},
      {"icon_super_dna.png", 1, tr(Text::SuperDna), g_Data.bfSdna},
  };
  for (int row = 0; row < 2; ++row) {
    // Rows are 50 apart going down: the money at y 514 and the super DNA at 464.
    const Vec2 centre{g_Game_Center_X, 514 - 50 * static_cast<float>(row)};
    battles::addResultRow(*this, lines[row], row, centre, g_Game_Width).tag(TAG_RESULT_ROW + row);
  }
  // A giant's bonus icon moves up from y 100 to 370, below the two rows. For other foes there is
  // none.
  if (giantBonus_) {
    giantBonus_->run(easeExpoOut(moveTo(0.5F, {g_Game_Center_X, 370})));
  }
}

void Cerem_Boss::showLoss() {
  battles::addResultTitle(*this, tr(Text::Escaped), 50, Colors::Grey, {g_Game_Center_X, 694});
  operator_->show(ui::OperatorFace::Calm).say(tr(Text::SuperZombieLost));
  battles::playResultMusic(Music::Lost);
  addRetryOffer();
}

void Cerem_Boss::addRetryOffer() {
  rules::offerRetry(g_Data);
  battles::addRetryQuestion(*this, tr(Text::TrackQuestion), {g_Game_Center_X, 480});
  const std::int64_t price = rules::retryPrice(g_Data, rules::RetryPayment::Cubes).amount;
  // Both retry buttons share one callback, which tells them apart by tag, so the tracker's tag
  // decides how the retry is paid.
  battles::addCubeRetryButton(*this, {g_Game_Center_X, 380}, price)
      .tag(TAG_CUBE_RETRY)
      .onTap(this, &Cerem_Boss::Callback_Retry);
  // Without a tracker in stock, cubes are the only way to pay offered.
  if (g_Data.itemBChaserCnt >= 1) {
    auto& tracker = add<Button>("btn(84x64).png").at(g_Game_Width - 80, 380).tag(TAG_TRACKER_RETRY);
    tracker.add<Sprite>("item_tracker.png").anchor(Anchor::Left).at(10, 32);
    tracker.add<Label>(fmt::format("{}", g_Data.itemBChaserCnt), 20).anchor(Anchor::Right).at(69, 32);
    tracker.onTap(this, &Cerem_Boss::Callback_Retry);
  }
  sendEventJNI("CONTENT", "BOSS", "RETRYBTN");
}

// Locks the button before anything is paid. Any tag other than the tracker's means payment in
// cubes.
void Cerem_Boss::Callback_Retry(Button& button) {
  ui::lockForASecond(button);
  const bool withTracker = button.tag() == TAG_TRACKER_RETRY;
  // The stock is checked again at the tap, since the button only proves that there was a tracker
  // when it was made.
  if (withTracker && g_Data.itemBChaserCnt < 1) {
    return;
  }
  const auto payment = withTracker ? rules::RetryPayment::Tracker : rules::RetryPayment::Cubes;
  // A value here is what the player lacks: the top-up is offered and the scene doesn't change. An
  // empty result means that the retry goes ahead, and the fight's screen is opened anew.
  if (const auto shortfall = rules::retryFight(g_Data, payment)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::goTo(Screen::BossFight);
}

// The first win goes through the lesson, which calls goToTower() itself when closed. A loss, or a
// win after the lesson has been seen, goes there directly.
void Cerem_Boss::leave() {
  ui::play(Sound::Back);
  if (!g_Data.tutorial[Tutorial::FirstSuperDna] && rules::isFightWon(g_Data)) {
    TUTO_SDNAFirst();
    return;
  }
  goToTower();
}

// Both ways out end here, so the roll for an ad is made once the player really goes, not when the
// lesson opens.
void Cerem_Boss::goToTower() {
  if (rules::rollAdAfterFight(g_Data)) {
    showIntersAdJNI();
  }
  ui::stopMusic();
  ui::goTo(Screen::Main);
}

// Once, after the first won fight: what super DNA is for.
void Cerem_Boss::TUTO_SDNAFirst() {
  // The lesson says where to tap; the result's own line would blink through its veil.
  if (tapToContinue_) {
    tapToContinue_->remove();
  }
  // The lesson starts as a veil that darkens over half a second while the icon is already on its
  // way.
  auto& lesson = add<ui::Ceremony>(0).tag(TAG_SUPER_DNA_LESSON);
  lesson.run(fadeTo(0.5F, 220));
  // Holds the lesson by reference, which works because the action that calls it runs on the
  // lesson's own child and can't outlast it. The inner helper is used only within this call.
  const auto TUTO_FirstSDNA2 = [&lesson] {
    lesson.reveal();
    const auto line = [&lesson](Text words, float fontSize, float y) -> Label& {
      return lesson.add<Label>(tr(words), fontSize).shrinkToFit(g_Game_Width - 24).at(g_Game_Center_X, y);
    };
    line(Text::ItemFound, 24, 628).color(Colors::Yellow);
    line(Text::SuperDna, 20, 356);
    line(Text::HelpSuperDna, 20, 256).color(Colors::Green);
  };
  // The icon drops from y 900 to 450 in a second and comes to rest between the heading at 628 and
  // the name at 356, which appear only then.
  lesson.add<Sprite>("icon_super_dna.png")
      .scale(2)
      .at(g_Game_Center_X, 900)
      .run(sequence(easeExpoOut(moveBy(1, {0, -450})), call(TUTO_FirstSDNA2)));
  lesson.onClosed([this] {
    // Marked on closing rather than on opening, so a lesson that was never closed comes up again
    // after the next win.
    rules::markShown(g_Data, Tutorial::FirstSuperDna);
    ui::play(Sound::Back);
    goToTower();
  });
}
