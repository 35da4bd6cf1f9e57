/*
 * Runs the checks of a new day one after another: the promise gift, then the daily bonus, then the
 * move to the tower. Each step receives the next as a callback of what it shows, or calls it
 * directly when there is nothing to show. The rules functions decide what is due and change
 * g_Data; this scene only presents their answer.
 */
#include "scenes/frontend/daily/daily_scene.h"

#include "model/rules/daily_bonus.h"
#include "model/rules/promise.h"
#include "scenes/frontend/daily/daily_map.h"
#include "scenes/frontend/dialog.h"
#include "scenes/shop/promise_popups.h"

namespace {

void leaveForTower() {
  ui::goTo(Screen::Main, 0.2F);
}

}  // namespace

std::unique_ptr<engine::Scene> Cerem_Daily::createScene() {
  return std::make_unique<Cerem_Daily>();
}

Cerem_Daily::Cerem_Daily() : GameScene(SCENE_CEREM_DAILY) {
  listenToBackKey(false);
  ui::preloadPictures({"UI_etc.plist", "UI_3.plist", "daily.plist"});
  // Today's day is stored before the checks are scheduled, so that it is in place in g_Data when
  // they run.
  g_Data.todayYday = static_cast<int>(g_Data.getPresentYdayWithYearsFromDevice());
  after(0.05F, [this] { checkKatiePromise(); });
}

void Cerem_Daily::checkKatiePromise() {
  switch (rules::collectPromiseGift(g_Data)) {
    case rules::PromiseVisit::NothingDue: checkDailyBonus(); break;
    case rules::PromiseVisit::DayUnknown: popup_NeedInternet(); break;
    case rules::PromiseVisit::GiftPaid: add<popupKateGive>(0.5F, [this] { checkDailyBonus(); }); break;
  }
}

void Cerem_Daily::checkDailyBonus() {
  // An empty result means that no bonus is due. Otherwise it holds the day that the map stamps,
  // and the tower waits until the map is closed.
  if (const auto day = rules::claimDailyBonus(g_Data)) {
    add<frontend::DailyMap>(*day).onClosed(leaveForTower);
  } else {
    leaveForTower();
  }
}

void Cerem_Daily::popup_NeedInternet() {
  ui::play(Sound::No);
  auto& dialog = add<frontend::Dialog>();
  // The negative z puts the picture beneath the panel, which is made slightly see-through so that
  // it shows.
  dialog.add<Sprite>("katy_popup.png").at(g_Game_Center_X, 523).z(-1);
  dialog.panel().opacity(230);

  const auto daysLeft = static_cast<int>(rules::promiseDaysLeft(g_Data));
  dialog.addText(tr(Text::InternetFailure), 18, 574).color(Colors::Yellow);
  dialog.addText("[" + tr(Text::KatiesPromise) + "]", 18, 539).color(Colors::Green);
  dialog.addText(tr(Format::DaysRemaining, daysLeft), 18, 514).color(Colors::Green);
  dialog.addText(tr(Text::DailyCubeNeedsInternet), 18, 464);
  const auto Callback_needInternetPopupOK = [this, &dialog] {
    dialog.dismiss();
    checkDailyBonus();
  };
  dialog.addButton(Text::Ok, {0, 360}).onTap(Callback_needInternetPopupOK);
}
