/*
 * Fills the raid's bottom panel from g_Data and handles its buttons, along with the ceremony for a
 * new ship and the first raid's tutorial. A ship's picture, supply bar and button are not kept in
 * members: each carries a base tag plus the ship's index, by which refreshSupply finds the pieces
 * and Callback_Ship learns which ship was tapped. Buying a ship clears the panel and builds it
 * again before the ceremony plays. Throughout, raidShipCnt serves as the index of the newest ship,
 * so the fleet holds one more than it says.
 */
#include <array>

#include "model/rules/raid.h"
#include "model/rules/tutorial.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/raid/scene_raid.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/popup.h"

// The bottom panel: the player's country and score, and the five places of the fleet.
namespace {

constexpr int TAG_MEDAL_COUNT = 231;
// The bases for ships, buttons and bars lie ten apart, so that adding an index from 0 to 4 cannot
// run into the next group.
constexpr int TAG_SHIP = 401;
constexpr int TAG_FIGHTER = 1;
constexpr int TAG_SLOT_BUTTON = 411;
constexpr int TAG_SUPPLY_BAR = 421;
constexpr int TAG_BAR_FILL = 11;
constexpr int TAG_BAR_TIME = 12;
// These repeat the numbers of the bar's parts, but are looked up under the tutorial popup and not
// under a supply bar.
constexpr int TAG_TUTO_CREW = 12;
constexpr int TAG_TUTO_TEXT = 11;

constexpr std::array<Vec2, kRaidShipCount> kSlots{
    {{0, -30}, {160, -30}, {-160, -150}, {0, -150}, {160, -150}}};
// Where each ship stands in the ceremony of a new one, from the centre of the screen.
constexpr std::array<Vec2, kRaidShipCount> kParade{{{-80, 10}, {80, 10}, {-160, 150}, {0, 150}, {160, 150}}};

constexpr Color kSupplyGreen{0, 97, 14};
// The player's card: the count stands clear of its word, and the name inside the card's border.
constexpr float kWinGap = 5;
constexpr float kCountryNameWidth = 106;
constexpr float kDimmed = 128;

constexpr float kShipBobRate = 1.5F;

}  // namespace

void Scene_Raid::init_mystat() {
  ui::addPicture(layerMyStat, "bg_me.png");
  const t_raid_country& country = raid::playerCountry(g_Data);
  auto& kills = layerMyStat.add<Label>(std::to_string(g_Data.raidMyKillCnt), 34).anchor(Anchor::BottomLeft);
  kills.at(10, 177);
  // The word follows the number's drawn width: a count 60 wide puts it at 60 + 10 + 5 = 75.
  layerMyStat.add<Label>("WIN", 18).anchor(Anchor::BottomLeft).at(kills.width() + 10 + kWinGap, 181);
  layerMyStat.add<Sprite>(raid::flagPicture(country)).anchor(Anchor::Left).at(10, 231);
  layerMyStat.add<Label>(std::string(country.name), 18)
      .shrinkToFit(kCountryNameWidth)
      .color(Colors::Black)
      .anchor(Anchor::Left)
      .at(44, 231);
  layerMyStat.add<Sprite>("icon_medal.png").scale(0.5F).anchor(Anchor::Left).at(10, 136);
  layerMyStat.add<Label>(std::to_string(g_Data.raidMyMedalCnt), 18)
      .color(Colors::Black)
      .anchor(Anchor::Left)
      .at(42, 138)
      .tag(TAG_MEDAL_COUNT);
  // The bound is inclusive because raidShipCnt is an index: at 1, slots 0 and 1 hold ships and the
  // add button takes slot 2.
  for (int slot = 0; slot <= g_Data.raidShipCnt; ++slot) {
    addShipSlot(slot);
  }
  // With all five ships raidShipCnt is 4, and a button for slot 5 would read past the end of
  // kSlots.
  if (!rules::isFleetComplete(g_Data)) {
    addAddShipButton(g_Data.raidShipCnt + 1);
  }
}

void Scene_Raid::addShipSlot(int ship) {
  const Vec2 slot = kSlots[ship];
  const bool isReady = g_Data.raidShipStat[ship] == ShipState::Ready;
  auto& picture = layerMyStat.add<Sprite>(raid::shipPicture(g_Data.raidShipLv[ship])).tag(TAG_SHIP + ship);
  picture.at(slot.x + 240, slot.y + 221).opacity(isReady ? engine::kOpaque : kDimmed);
  auto& fighter = picture.add<Sprite>(raid::fighterPicture(g_Data.raidFitrLv[ship])).scale(0.6F).at(120, 96);
  fighter.tag(TAG_FIGHTER).opacity(picture.opacity());
  picture.run(raid::bobbing(ui::scatter(100) / 100 + 1, 5, kShipBobRate));
  auto& bar = layerMyStat.add<Sprite>(Size{90, 20}).color(Colors::Black).opacity(kDimmed);
  bar.at(slot.x + 245, slot.y + 180).visible(!isReady).tag(TAG_SUPPLY_BAR + ship);
  // Anchored at its left end, so that refreshSupply can shrink it by scaleX and have it grow
  // rightwards as supply comes in.
  bar.add<Sprite>(Size{90, 20}).color(kSupplyGreen).anchor(Anchor::BottomLeft).tag(TAG_BAR_FILL);
  bar.add<Label>("00:00", 18).at(45, 10).tag(TAG_BAR_TIME);
  auto& button = layerMyStat.add<Button>(Size{100, 70}).showsPress().anchor(Anchor::BottomLeft);
  button.at(slot.x + 184, slot.y + 177).tag(TAG_SLOT_BUTTON + ship).onTap(this, &Scene_Raid::Callback_Ship);
}

void Scene_Raid::addAddShipButton(int slot) {
  const Vec2 centre{kSlots[slot].x + 240, kSlots[slot].y + 210};
  auto& button = layerMyStat.add<Button>("btn_add_ship.png").at(centre).tag(TAG_SLOT_BUTTON + slot);
  button.add<Label>(std::to_string(rules::nextShipPrice(g_Data)), 16).anchor(Anchor::Right).at(126, 19);
  button.onTap(this, &Scene_Raid::Callback_AddShip);
}

// Brings one slot up to date with its supply clock. A slot without a ship has no picture or bar
// under these tags and is left alone.
void Scene_Raid::refreshSupply(int ship) {
  auto* picture = layerMyStat.find<Sprite>(TAG_SHIP + ship);
  auto* bar = layerMyStat.find<Sprite>(TAG_SUPPLY_BAR + ship);
  if (picture == nullptr || bar == nullptr) {
    return;
  }
  const rules::SupplyClock clock = rules::updateSupply(g_Data, ship);
  // The fighter on deck is dimmed with its ship.
  const float shown = clock.isReady ? engine::kOpaque : kDimmed;
  picture->opacity(shown);
  if (auto* fighter = picture->find<Sprite>(TAG_FIGHTER)) {
    fighter->opacity(shown);
  }
  bar->visible(!clock.isReady);
  // A zero duration would divide by zero below. By now the dimming and the bar's visibility are
  // already set.
  if (clock.duration == 0) {
    return;
  }
  const double share = static_cast<double>(clock.elapsed) / clock.duration;
  // With 30 of 120 elapsed, the fill is scaled to 0.25 and the label is given the remaining 90. A
  // negative elapsed time gives an empty bar, since a negative scale would mirror it.
  bar->find<Sprite>(TAG_BAR_FILL)->scaleX(share > 0 ? static_cast<float>(share) : 0);
  bar->find<Label>(TAG_BAR_TIME)->text(raid::supplyLeft(clock.duration - clock.elapsed));
}

void Scene_Raid::Callback_Ship(Button& button) {
  g_Data.sortieShipIdx = button.tag() - TAG_SLOT_BUTTON;
  button.enabled(false);
  leaveTo(Screen::Ship);
}

void Scene_Raid::Callback_AddShip(Button& button) {
  ui::lockForASecond(button);
  // A result here means the purchase failed, and holds what is lacking for the top-up offer.
  if (const auto shortfall = rules::addShip(g_Data)) {
    shop::offerTopUp(*this, *shortfall);
    return;
  }
  // The tapped button goes with the rest of the panel, so it must not be used from here on.
  layerMyStat.removeChildren();
  init_mystat();
  Ceremony_AddShip();
}

void Scene_Raid::Ceremony_AddShip() {
  auto& ceremony = add<ui::Ceremony>().tag(TAG_ADD_SHIP_CEREM);
  ceremony.onClosed([this] { ui::fMessageToast(*this, Text::FleetAdded); });
  // The purchase has already raised the count, so this is the new ship's index; the label below
  // adds 1 to show its number.
  const int newest = g_Data.raidShipCnt;
  for (int ship = 0; ship <= newest; ++ship) {
    const Vec2 place = kParade[ship];
    auto& picture = ceremony.add<Sprite>(raid::shipPicture(g_Data.raidShipLv[ship])).flipX().scale(1.5F);
    picture.tag(TAG_SHIP + ship).run(raid::bobbing(ui::scatter(100) / 100 + 0.5F, 5, kShipBobRate));
    if (ship < newest) {
      picture.at(place.x + 240, place.y + 400).opacity(kDimmed);
      continue;
    }
    // The new ship starts 240 right of its place and 120 above it, and the move brings it home:
    // for index 1, from (560, 530) to (320, 410), in line with the others.
    picture.at(place.x + 480, place.y + 520).opacity(0);
    picture.run(spawn(
        fadeIn(0.5F),
        sequence(
            easeIn(moveBy(1, {-240, -120}), 2), call([&ceremony, newest] {
              ui::play(Sound::Shine);
              ceremony.reveal(ui::kLayoutMiddleX);
              ceremony.add<Label>(tr(Text::SuccessfullyAdded), 24).color(Colors::Yellow).at(240, 628);
              ceremony.add<Label>(tr(Format::FleetNumber, newest + 1), 36).color(Colors::Yellow).at(240, 286);
            }))));
  }
}

void Scene_Raid::TUTO_RaidFirst() {
  auto& tutorial = add<ui::Popup>(0).tag(TAG_RAID_TUTO);
  tutorial.run(fadeTo(0.5F, 200));
  tutorial.onTapOrBackKey([this] { Callback_tutoBtn(); });
  ui::addPicture(tutorial, raid::crewPortrait(3), {-256, 85})
      .tag(TAG_TUTO_CREW)
      .run(sequence(delay(0.5F), moveTo(0.2F, {0, 85})));
  // The text starts beyond the right edge of the 480-wide layout and slides 480 left, to its
  // middle at 240.
  tutorial.add<Label>(tr(Text::RaidIntro1), 20)
      .shrinkToFit(460)
      .color(Colors::Yellow)
      .at(720, 500)
      .tag(TAG_TUTO_TEXT)
      .run(sequence(delay(0.5F), moveBy(0.2F, {-480, 0})));
  tutorial.add<Label>(tr(Text::ZombieWorldWar), 24).at(240, 700);
  tutoStep = 0;
}

void Scene_Raid::Callback_tutoBtn() {
  auto* tutorial = find<ui::Popup>(TAG_RAID_TUTO);
  if (tutorial == nullptr) {
    return;
  }
  // The first tap changes the speaker and the text, the second closes the tutorial, and further
  // taps do nothing.
  switch (tutoStep++) {
    case 0: {
      if (auto* crew = tutorial->find<Sprite>(TAG_TUTO_CREW)) {
        // The old portrait gives up its tag while it slides out, so that the tag belongs to the
        // new one alone.
        crew->tag(0).run(sequence(moveTo(0.2F, {-256, 85}), removeSelf()));
      }
      ui::addPicture(*tutorial, raid::crewPortrait(0), {-256, 85})
          .tag(TAG_TUTO_CREW)
          .run(moveTo(0.2F, {0, 85}));
      tutorial->find<Label>(TAG_TUTO_TEXT)->text(tr(Text::RaidIntro2));
      break;
    }
    case 1:
      tutorial->remove();
      // Recorded only on the closing tap, so a tutorial abandoned halfway is not marked as shown
      // here.
      rules::markShown(g_Data, Tutorial::RaidIntro);
      break;
    default: break;
  }
}
