// The end of a sortie: its result, the emergency supply after a failure and the way back to the hub.

#include <fmt/format.h>

#include "bridge/requests.h"
#include "model/rules/sortie.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/sortie/cerem_r_sortie.h"
#include "scenes/battles/sortie/sortie_tags.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"

namespace {

using namespace sortie;

}  // namespace

// Clears the stage and shows the outcome. The boss, the blasts, the fighters and their group are
// removed one by one, as each is a separate child of the scene; panel_ stays because both outcomes
// speak through it. sortieMedals decides between them: 0 means failure.
void Cerem_R_Sortie::fSeq6_Result() {
  showResult();
  removeChild(TAG_DANGER);
  removeChild(TAG_TITLE);
  if (fighterGroup_) {
    fighterGroup_->remove();
  }
  panel_->removeChild(TAG_ODDS);
  panel_->removeChild(TAG_ODDS_PERCENT);
  // The endless pan would go on moving the map, so it is stopped before the map is fitted to the
  // 480 width from the left edge.
  map_->stopActions();
  map_->scale(480 / raid::kWorldMapWidth).at(0, 306);
  ui::addFlash(*this, ui::kLayoutSize);  // over the stage alone, as the veil before it
  boss_->remove();
  blasts_->remove();
  for (const auto& fighter : fighters_) {
    if (fighter) {
      fighter->remove();
    }
  }
  if (g_Data.sortieMedals != 0) {
    showSuccess();
  } else {
    showFailure();
  }
}

void Cerem_R_Sortie::showSuccess() {
  const t_raid_country& country = raid::playerCountry(g_Data);
  add<Sprite>(raid::flagPicture(country)).anchor(Anchor::Right).at(240, 612);
  add<Label>("+1", 24).anchor(Anchor::Left).at(240, 612);
  add<Label>(country.name, 24).at(240, 585);

  const battles::ResultLine lines[] = {
      {"icon_money_big.png", 1, tr(Text::Money), g_Data.sortieMoney},
      {"icon_medal.png", 0.5F, "Medal", g_Data.sortieMedals},
  };
  // The rows stand 50 apart, at y 514 and 464. The bound has to match the number of entries in
  // lines.
  for (int row = 0; row < 2; ++row) {
    battles::addResultRow(*this, lines[row], row, {240, 514 - 50 * static_cast<float>(row)}, 480)
        .tag(TAG_RESULT_ROW + row);
  }
  auto& share = add<Button>("btn_big.png").at(240, 380).onTap(this, &Cerem_R_Sortie::Callback_Invite);
  share.add<Sprite>("btn_share.png").scale(0.7F).at(30, 30);
  share.add<Label>(tr(Text::InviteFriend), 20).shrinkToFit(125).anchor(Anchor::Right).at(180, 30);

  battles::playResultMusic(Music::Won);
  battles::addResultTitle(*this, tr(Text::Success), 60, Colors::Green, {240, 666});
  crewSays(4, tr(Text::TargetDamaged));
}

void Cerem_R_Sortie::showFailure() {
  // The offer is made on g_Data before the price is read from it and before there is a button to
  // take it up.
  rules::offerSortieRetry(g_Data);
  battles::addRetryQuestion(*this, tr(Text::SortieRetryQuestion), {240, 480});
  battles::addCubeRetryButton(*this, {240, 380}, rules::sortieRetryPrice(g_Data).amount)
      .onTap(this, &Cerem_R_Sortie::Callback_Retry);

  battles::playResultMusic(Music::Lost);
  battles::addResultTitle(*this, tr(Text::Retreat), 60, Colors::Grey, {240, 648});
  crewSays(4, tr(Text::ShieldHeld));
}

void Cerem_R_Sortie::Callback_Retry(Button& button) {
  ui::lockForASecond(button);
  // A value here is what the player lacks: the top-up is offered and the page stays, which is why
  // the button is locked only for a while. With no shortfall the Sortie screen opens.
  if (const auto shortfall = rules::retrySortie(g_Data)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::goTo(Screen::Sortie);
}

void Cerem_R_Sortie::Callback_Invite() {
  ui::play(Sound::Click);
  jniOpenShareVia();
  sendEventJNI("SOCIAL", "SHARE", "TITLE");
}

void Cerem_R_Sortie::leave() {
  ui::play(Sound::Back);
  // The result music was started on this page, so it is stopped before the hub opens.
  ui::stopMusic();
  ui::goTo(Screen::Raid);
}
