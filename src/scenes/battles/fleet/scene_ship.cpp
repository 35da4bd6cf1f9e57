/*
 * Builds the fleet screen and rebuilds parts of it after a purchase. Two tabs each pair a panel of
 * readouts with a scrolling list of levels, and a separate node holds the button that adds a
 * fighter. The init functions only add nodes, reading all figures afresh from g_Data, so a refresh
 * must empty a layer before calling them again. Panels and lists themselves live as long as the
 * scene; only their contents are replaced, which keeps the member references and the tabs' links
 * to the lists good.
 */
#include "scenes/battles/fleet/scene_ship.h"

#include <fmt/format.h>

#include "model/numbers.h"
#include "model/rules/sortie.h"
#include "scenes/battles/fleet/fleet_looks.h"
#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"
#include "ui/list_header.h"

using fleet::shownShip;
using rules::FleetUnit;

namespace {

// The chosen value is also kept in g_Data.shipTab, which has the same 16-bit type.
enum Tab : std::int16_t { kShipTab, kFighterTab };

// The panels lie above the lists, so rows that scroll up pass beneath them.
constexpr int kPanelZ = -1;
constexpr int kListZ = -2;
constexpr float kListTop = 438;
constexpr float kListMaxY = 552;
// Also bounds the row's text: a line that starts at x 83 may be 265 - 3 - 83 = 179 wide before it
// is shrunk.
constexpr Vec2 kRowButtonCorner{265, 6};
// Shared by the add button and the plate that takes its place once the formation is complete.
constexpr Vec2 kOfferCorner{300, 490};

// The panel's readouts: captions on the left, values on the right.
void addCaption(Node& panel, std::string_view caption, float y) {
  panel.add<Label>(caption, 18).shrinkToFit(205).color(Colors::Olive).anchor(Anchor::BottomLeft).at(247, y);
}

void addValue(Node& panel, float power, float y) {
  panel.add<Label>(withCommas(wholePart(power)), 18).anchor(Anchor::BottomRight).at(452, y);
}

void addPanelGround(Node& panel, const char* picture) {
  ui::addPicture(panel, picture);
  panel.add<Label>(tr(Format::FleetNumber, shownShip() + 1), 18).anchor(Anchor::BottomLeft).at(28, 670);
  ui::addPicture(panel, "panelWW.png");
}

Label& addRowLine(Node& row, std::string_view text, Vec2 corner) {
  return row.add<Label>(text, 18)
      .shrinkToFit(kRowButtonCorner.x - 3 - corner.x)
      .anchor(Anchor::BottomLeft)
      .at(corner);
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Ship::createScene() {
  // The sheets are loaded first, since the constructor already creates sprites.
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "raid_ui.plist", "raid_icons.plist",
                       "raid_mech.plist"});
  return std::make_unique<Scene_Ship>();
}

Scene_Ship::Scene_Ship()
    : FacilityScene({.number = SCENE_SHIP, .panelDepth = 358, .closesTo = Screen::Raid, .fixedLayout = true}),
      layerShipPanel(add<Layer>().z(kPanelZ)),
      layerFighterPanel(add<Layer>().z(kPanelZ)),
      layerShipList(addList(kListMaxY).z(kListZ)),
      layerFighterList(addList(kListMaxY).z(kListZ)),
      fighterOffer_(add<Node>()),
      tabs_(add<ui::Tabs>([this](int tab) { fChangeTab(tab); })) {
  // The tabs and both panels are filled before fChangeTab picks the first tab. That call comes
  // after the filling because it hides the fighter side, which would otherwise show together with
  // the ship's.
  addTabs();
  init_shipPanel();
  init_fighterPanel();
  fInitShipTab();
  fInitFighterTab();
  fChangeTab(kShipTab);
  startRefreshing(FirstRefresh::Counted);
}

void Scene_Ship::addTabs() {
  tabs_.addTab(kShipTab, layerShipList, {27, 443}, tr(Text::Battleship), 18);
  tabs_.addTab(kFighterTab, layerFighterList, {170, 443}, tr(Text::Fighter), 18);
}

void Scene_Ship::fChangeTab(int tab) {
  tabs_.select(tab);
  layerShipPanel.visible(tab == kShipTab);
  layerFighterPanel.visible(tab == kFighterTab);
  // The offer is not a child of the fighter panel, so it has to be hidden and shown along with it.
  fighterOffer_.visible(tab == kFighterTab);
  g_Data.shipTab = static_cast<std::int16_t>(tab);
}

void Scene_Ship::init_shipPanel() {
  const int ship = shownShip();
  addPanelGround(layerShipPanel, "panelMech.png");
  const std::string picture = fleet::pictureOf(FleetUnit::Ship, g_Data.raidShipLv[ship]);
  auto& flying = layerShipPanel.add<Sprite>(picture).at(126, 573);
  flying.run(raid::bobbing(3, 10));
  // The same picture is laid over the ship as its child, so the pulse follows the bobbing.
  ui::addPicture(flying, picture).run(ui::pulsing());

  // The total is the sum of the two powers listed below it: a ship of 300 with fighters of 120
  // shows 420, then 300 and 120.
  const float shipPower = rules::shipAttack(g_Data, ship);
  const float fighterPower = rules::fighterAttack(g_Data, ship);
  addCaption(layerShipPanel, fmt::format("{}:", tr(Text::TotalPower)), 631);
  addValue(layerShipPanel, shipPower + fighterPower, 607);
  addCaption(layerShipPanel, tr(g_Data.raidShipTbl[g_Data.raidShipLv[ship]].nameTextId), 575);
  addCaption(layerShipPanel, fmt::format("{}:", tr(Text::Power)), 551);
  addValue(layerShipPanel, shipPower, 551);
  addCaption(layerShipPanel, tr(g_Data.raidFitrTbl[g_Data.raidFitrLv[ship]].nameTextId), 520);
  addCaption(layerShipPanel, fmt::format("{}:", tr(Text::Power)), 496);
  addValue(layerShipPanel, fighterPower, 496);
}

void Scene_Ship::init_fighterPanel() {
  const int ship = shownShip();
  addPanelGround(layerFighterPanel, "panelUnit.png");
  addFormation(layerFighterPanel);
  const std::string name = tr(g_Data.raidFitrTbl[g_Data.raidFitrLv[ship]].nameTextId);
  layerFighterPanel.add<Label>(name, 18).color(Colors::Olive).anchor(Anchor::BottomLeft).at(246, 630);
  layerFighterPanel.add<Label>(tr(Text::Ap), 18).color(Colors::Olive).anchor(Anchor::BottomLeft).at(246, 596);
  // One fighter's attack, unlike the ship panel, which shows what all the ship's fighters add.
  layerFighterPanel.add<Label>(withCommas(wholePart(rules::oneFighterAttack(g_Data, ship))), 18)
      .anchor(Anchor::BottomRight)
      .at(450, 567);
  addFighterOffer(layerFighterPanel);
}

void Scene_Ship::addFormation(Node& panel) {
  const std::string picture = fleet::pictureOf(FleetUnit::Fighter, g_Data.raidFitrLv[shownShip()]);
  // The size counts the leader, so even a ship without bought fighters draws slot 0. Slot 1 lands
  // at {126 - 7, 573 - 50} = {119, 523}.
  for (int slot = 0; slot < rules::formationSize(g_Data, shownShip()); ++slot) {
    const fleet::FormationPlace& place = fleet::formationPlace(slot);
    auto& fighter = panel.add<Sprite>(picture).at(Vec2{126, 573} + place.offset);
    fighter.scale(place.scale).z(place.z).run(fleet::fighterBobbing());
  }
}

// The add button lies over the panel's touch catcher, so that it can be tapped.
void Scene_Ship::addFighterOffer(Node& panel) {
  // Emptying the fighter panel does not reach this node. Without this line each refresh would
  // leave the old button and price under the new ones.
  fighterOffer_.removeChildren();
  const int ship = shownShip();
  auto& count = panel.add<Label>(std::to_string(rules::formationSize(g_Data, ship)), 32).at(266, 523);
  // The count and the completed plate go into the panel, and the offer node stays empty, so there
  // is nothing left to tap.
  if (rules::isFormationComplete(g_Data, ship)) {
    count.color(Colors::Orange);
    ui::addPicture(panel, "btn_normal_select.png", kOfferCorner);
    panel.add<Label>(tr(Text::FleetCompleted), 18)
        .shrinkToFit(140)
        .color(Colors::Orange)
        .anchor(Anchor::BottomCentre)
        .at(382, 509);
    return;
  }
  auto& button = fighterOffer_.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(kOfferCorner);
  // The glow only tells that nothing is short. The tap is wired either way, because
  // Callback_FighterInc answers a shortfall with the top-up offer.
  button.glowsIf(!rules::checkAddFighter(g_Data, ship)).onTap(this, &Scene_Ship::Callback_FighterInc);
  button.add<Sprite>("icon_money.png").at(20, 18);
  fighterOffer_.add<Label>(withCommas(rules::fighterPrice(g_Data, ship)), 18)
      .anchor(Anchor::Right)
      .at(450, 508);
  fighterOffer_.add<Label>(tr(Text::Add), 18).shrinkToFit(148).anchor(Anchor::BottomCentre).at(382, 525);
}

void Scene_Ship::fInitShipTab() {
  Sprite& header = ui::addListHeader(layerShipList, kListTop, "tuto_ship.png", {});
  auto& scramble = header.add<Button>("btn_gacha_cube.png").anchor(Anchor::BottomLeft).at(232, 6);
  // The button is there in every state and glows only for a ready ship; while it is supplying, a
  // tap leads to the popup with the time left.
  scramble.glowsIf(g_Data.raidShipStat[shownShip()] == ShipState::Ready);
  scramble.caption(tr(Text::Scramble), 18, {99, 32}).onTap(this, &Scene_Ship::Callback_Sortie);
  addLevelRows(layerShipList, FleetUnit::Ship);
}

void Scene_Ship::fInitFighterTab() {
  ui::addListHeader(layerFighterList, kListTop, "tuto_fighter.png",
                    {{Text::ConsiderItDone, 18, Anchor::BottomRight, {426, 41}, Colors::White, 250},
                     {Text::ReadyToGo, 28, Anchor::TopRight, {426, 41}, Colors::Yellow, 250}});
  addLevelRows(layerFighterList, FleetUnit::Fighter);
}

void Scene_Ship::addLevelRows(ui::ScrollList& list, FleetUnit unit) {
  for (int level = 1; level <= kTopLevel; ++level) {
    addLevelRow(list, unit, level);
  }
}

void Scene_Ship::addLevelRow(ui::ScrollList& list, FleetUnit unit, int level) {
  const t_raid_unit& row = rules::unitRow(g_Data, unit, level);
  const int current = rules::unitLevel(g_Data, shownShip(), unit);
  // The header sits at kListTop, so level 1 comes one pitch below it and each further level one
  // pitch lower.
  Sprite& plate = list.addRow(kListTop - ui::kRowPitch * static_cast<float>(level));
  plate.add<Sprite>(fleet::iconOf(unit, level)).at(37, 37);
  addRowLine(plate, tr(row.nameTextId), {83, 40}).color(Colors::Olive);
  // Rounded to a whole number and padded to three places: 42.4 becomes " 42".
  const std::string power = level <= current + 1 ? fmt::format("{:3.0f}", row.attack) : "???";
  addRowLine(plate, fmt::format("{} : {}", tr(Text::Power), power), {83, 18});
  if (level == current) {
    ui::addPicture(plate, "btn_normal_select.png", kRowButtonCorner);
    plate.add<Label>(tr(Text::InUse), 20).shrinkToFit(140).color(Colors::Orange).at(344, 37);
  } else if (level == current + 1) {
    auto& button = plate.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(kRowButtonCorner);
    button.glowsIf(!rules::checkUpgrade(g_Data, shownShip(), unit));
    button.add<Sprite>("icon_money.png").at(20, 18);
    button.add<Label>(withCommas(row.price), 20).shrinkToFit(110).anchor(Anchor::BottomRight).at(153, 6);
    button.add<Label>(tr(Text::Upgrade), 20).shrinkToFit(100).anchor(Anchor::BottomLeft).at(52, 32);
    // Both callbacks buy for the shown ship and take no level, which is why only the row after the
    // current one may carry this button.
    button.onTap(this,
                 unit == FleetUnit::Ship ? &Scene_Ship::Callback_ShipUp : &Scene_Ship::Callback_FighterUp);
  }
}

void Scene_Ship::refreshShip() {
  // The fighter panel shows nothing that depends on the ship's level, so it is not rebuilt.
  layerShipPanel.removeChildren();
  init_shipPanel();
  layerShipList.removeChildren();
  fInitShipTab();
}

// Fighters count in the ship panel's total as well.
void Scene_Ship::refreshFighters(bool withList) {
  layerFighterPanel.removeChildren();
  init_fighterPanel();
  // Needed when the fighters' level has changed; a new fighter of the same level leaves the rows
  // as they are.
  if (withList) {
    layerFighterList.removeChildren();
    fInitFighterTab();
  }
  layerShipPanel.removeChildren();
  init_shipPanel();
}
