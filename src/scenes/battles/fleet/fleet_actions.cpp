/*
 * Answers the taps of the fleet screen. A purchase is first put to the rules: a returned shortfall
 * opens the top-up offer and ends the tap, otherwise the screen is rebuilt from g_Data and a
 * ceremony is added, whose closing brings a toast. The ceremonies read the new level or formation
 * from g_Data, so they must come after the purchase. A sortie leaves for its own screen or, when
 * refused, opens the supply popup, where the wait can be paid off.
 */
#include <fmt/format.h>

#include "model/numbers.h"
#include "model/rules/sortie.h"
#include "scenes/battles/fleet/fleet_ceremonies.h"
#include "scenes/battles/fleet/fleet_looks.h"
#include "scenes/battles/fleet/scene_ship.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/popup.h"

using fleet::shownShip;
using rules::FleetUnit;

namespace {

constexpr int TAG_ADD_FIGHTER_CEREM = 211;
constexpr int TAG_FIGHTER_LVUP_CEREM = 221;
constexpr int TAG_SHIP_LVUP_CEREM = 231;
constexpr int TAG_SUPPLY_POPUP = 241;

std::string writeTimeLeft(std::int64_t seconds) {
  return fmt::format("{}\n{}", tr(Text::EstimatedTime), raid::supplyLeft(seconds));
}

}  // namespace

void Scene_Ship::Callback_ShipUp(Button& button) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::upgrade(g_Data, shownShip(), FleetUnit::Ship)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  // This removes the tapped button along with the list's rows, so nothing after it may use
  // `button`.
  refreshShip();
  add<fleet::Ceremony_LvupShip>().tag(TAG_SHIP_LVUP_CEREM).onClosed([this] { Callback_CeremLUPShip(); });
}

void Scene_Ship::Callback_FighterUp(Button& button) {
  ui::lockForASecond(button);
  if (const auto shortfall = rules::upgrade(g_Data, shownShip(), FleetUnit::Fighter)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  // The list is rebuilt too, because the in-use mark and the upgrade button each move on by one
  // row.
  refreshFighters(true);
  add<fleet::Ceremony_LvupFighter>().tag(TAG_FIGHTER_LVUP_CEREM).onClosed([this] {
    Callback_CeremLUPFighter();
  });
}

void Scene_Ship::Callback_FighterInc(Button& button) {
  ui::lockForASecond(button);
  // addFighterOffer builds no button for a complete formation; this check keeps a leftover tap
  // from reaching the purchase.
  if (rules::isFormationComplete(g_Data, shownShip())) {
    return;
  }
  if (const auto shortfall = rules::addFighter(g_Data, shownShip())) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  // The rows take their marks, powers and prices from the level, not from the number of fighters,
  // so the list can stay.
  refreshFighters(false);
  add<fleet::Ceremony_AddFighter>().tag(TAG_ADD_FIGHTER_CEREM).onClosed([this] {
    Callback_CeremAddFighter();
  });
}

// Costs nothing but the ship's time; whether it wins is decided here, and its ceremony only shows it.
void Scene_Ship::Callback_Sortie(Button& button) {
  ui::lockForASecond(button);
  if (!rules::scramble(g_Data)) {
    popup_Supplying();
    return;
  }
  recordLeaving(Screen::Sortie);
  ui::goTo(Screen::Sortie);
}

void Scene_Ship::popup_Supplying() {
  const int ship = shownShip();
  auto& popup = add<ui::Popup>(engine::kOpaque).tag(TAG_SUPPLY_POPUP);
  popup.onTapOrBackKey([this] { Callback_PopupBtn(); });
  popup.add<Label>(tr(Format::FleetNumber, ship + 1), 24).anchor(Anchor::TopCentre).at(240, 668);

  auto& flying = popup.add<Sprite>(fleet::pictureOf(FleetUnit::Ship, g_Data.raidShipLv[ship])).at(240, 500);
  flying.scale(2).run(raid::bobbing(2, 20));
  // As a child of the ship it bobs along and takes on the ship's scale: 0.6 of 2 draws it at 1.2.
  flying.add<Sprite>(fleet::pictureOf(FleetUnit::Fighter, g_Data.raidFitrLv[ship])).scale(0.6F).at(120, 96);

  const float power = rules::shipAttack(g_Data, ship) + rules::fighterAttack(g_Data, ship);
  popup.add<Label>(fmt::format("{}:", tr(Text::TotalPower)), 18).color(Colors::Olive).at(240, 350);
  popup.add<Label>(withCommas(wholePart(power)), 18).at(240, 304);
  popup.add<Label>(writeTimeLeft(rules::supplyLeft(g_Data, ship)), 18).anchor(Anchor::TopCentre).at(240, 248);
  ui::addTapToContinue(popup, {240, 88});

  popup.add<Button>("btn_popup_shop.png").at(240, 164).onTap(this, &Scene_Ship::Callback_FinishNow);
  popup.add<Sprite>("icon_cube.png").scale(0.7F).at(212, 174);
  popup.add<Label>(std::to_string(rules::supplyFinishPrice(g_Data, ship)), 18)
      .anchor(Anchor::Left)
      .at(230, 174);
  popup.add<Label>(tr(Text::FinishNow), 18).shrinkToFit(170).at(240, 152);
}

// Not locked: a second tap finds the popup gone.
void Scene_Ship::Callback_FinishNow() {
  // On a shortfall the popup stays open, and its price can be tapped again.
  if (const auto shortfall = rules::finishSupplyNow(g_Data, shownShip())) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  ui::play(Sound::Click);
  // Rebuilt for the header, whose scramble button glows by the ship's state. The panels show
  // nothing of the supply and are left alone.
  layerShipList.removeChildren();
  fInitShipTab();
  Callback_PopupBtn();
}

void Scene_Ship::Callback_PopupBtn() {
  // Found by its tag, so that a tap, the back key and a paid finish can share this without keeping
  // a pointer.
  removeChild(TAG_SUPPLY_POPUP);
}

void Scene_Ship::Callback_CeremAddFighter() {
  ui::fMessageToast(*this, Text::FighterAdded);
}

void Scene_Ship::Callback_CeremLUPFighter() {
  ui::fMessageToast(*this, Text::FighterReplaced);
}

void Scene_Ship::Callback_CeremLUPShip() {
  ui::fMessageToast(*this, Text::BattleshipReplaced);
}
