/*
 * Sells crew levels for medals. The list is built from g_Data, one row per crew member, and a
 * row's index serves as its Crew value, its icon and portrait number and, added to a base, its
 * button's tag. A tap has the rules raise the level; on success the list is cleared and built
 * again, and a ceremony plays in two stages, the second started by the portrait's last action.
 */
#include "scenes/battles/raid/scene_medalshop.h"

#include <fmt/format.h>

#include "model/rules/raid.h"
#include "scenes/battles/looks/raid_looks.h"
#include "ui/kit.h"
#include "ui/popup.h"

namespace {

constexpr int TAG_CREW_BUTTON = 201;
constexpr int TAG_CEREM_CREW = 13;
constexpr float kRowPitch = 115;

// The cast checks nothing, so a row has to lie within the crew count before it gets here.
[[nodiscard]] Crew crewOf(int row) {
  return static_cast<Crew>(row);
}

// What a level gives, as the shop words it: seconds off the supply, or a share of attack or medals.
Text effectName(Crew crew) {
  switch (crew) {
    case Crew::SupplyTime: return Text::ReducedTime;
    case Crew::MedalBonus: return Text::Add;
    default: return Text::Ap;
  }
}

// The form is known only at run time, so fmt::runtime is needed to get past fmt's compile-time
// check, and it must take one value. With "+{}%", 15 gives "+15%"; supply time ignores the form
// and gives "15 sec".
std::string effectValue(Crew crew, int value, const char* percentForm) {
  return crew == Crew::SupplyTime ? fmt::format("{} sec", value)
                                  : fmt::format(fmt::runtime(percentForm), value);
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Medalshop::createScene() {
  // The sheets are loaded before the scene is made, because its constructor already adds pictures.
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "all_icons.plist", "people_icon.plist",
                       "missions.plist", "raid_ui.plist", "raid_icons.plist", "raid_crew.plist"});
  ui::preload({Sound::Click, Sound::Back, Sound::No, Sound::BoosterNormal, Sound::Shine});
  return std::make_unique<Scene_Medalshop>();
}

Scene_Medalshop::Scene_Medalshop()
    : FacilityScene({.number = SCENE_SHOP,
                     .panel = "panelComm.png",
                     .panelDepth = 196,
                     .title = Text::MedalShop,
                     .closesTo = Screen::Raid,
                     .fixedLayout = true}),
      layerCrews(addList(92)) {
  auto& tab = ui::addPicture(*this, "tab_m_off.png", {25, 604}).tag(101);
  tab.add<Label>(tr(Text::Crew), 20).shrinkToFit(120).at(65, 22);
  auto& box = add<Sprite>("bg_cube.png").anchor(Anchor::Left).at(267, 681).tag(351);
  box.add<Sprite>("icon_medal.png").scale(0.5F).anchor(Anchor::Left).at(5, 15.5F);
  medalCount_ = &box.add<Label>("0", 18).shrinkToFit(100).anchor(Anchor::Right).at(139, 15).tag(11);
  setBackKeyOrder({TAG_CREW_LVUP_CEREM});
  fInitCrewsTab();
  // Comes after medalCount_ is set, since updateUI writes through that pointer; the "0" in the
  // label only holds the place until then.
  startRefreshing();
}

// Going back to the raid records the medal shop's own number; any other way out records
// SCENE_SHOP, the number this scene is constructed with.
void Scene_Medalshop::recordLeaving(Screen next) {
  g_Data.prevSceneNo = next == Screen::Raid ? SCENE_MEDALSHOP : SCENE_SHOP;
}

void Scene_Medalshop::updateUI() {
  FacilityScene::updateUI();
  medalCount_->text(withCommas(g_Data.raidMyMedalCnt));
}

void Scene_Medalshop::fInitCrewsTab() {
  auto& header = ui::addPicture(layerCrews, "list(432x74).png").anchor(Anchor::TopLeft).at(24, 563);
  ui::addPicture(header, "tuto_raid.png");
  header.add<Label>(tr(Text::CrewHeadline), 26).shrinkToFit(300).anchor(Anchor::BottomRight).at(422, 65);
  header.add<Label>(tr(Text::CrewSlogan), 16)
      .align(Align::Right)
      .color(Colors::Cyan)
      .anchor(Anchor::TopRight)
      .at(422, 53);
  // Rows go down by the pitch: the first at 483, the second at 368, the third at 253. Nothing here
  // clears old rows, so a rebuild has to empty the list first.
  for (int crew = 0; crew < kRaidCrewCount; ++crew) {
    addCrewRow(crew, 483 - kRowPitch * static_cast<float>(crew));
  }
}

void Scene_Medalshop::addCrewRow(int row, float top) {
  const Crew crew = crewOf(row);
  const t_raid_crew& record = g_Data.raidCrews[crew];
  auto& plate = layerCrews.addRow(top, "list_booster.png");
  plate.add<Label>(fmt::format("{}:", tr(effectName(crew))), 16)
      .shrinkToFit(120)
      .color(Colors::Olive)
      .anchor(Anchor::BottomLeft)
      .at(80, 42);
  // The total gained so far: level 3 at 5 per level shows 15. The button's bracketed figure is the
  // gain of one more level.
  plate.add<Label>(effectValue(crew, record.raidCrewLv * record.shownPerLv, "+{}%"), 16)
      .color(Colors::Yellow)
      .anchor(Anchor::BottomRight)
      .at(253, 42);
  // At the top level a plain picture takes the button's place, so there is nothing to tap and no
  // price to ask for.
  if (rules::isCrewAtTop(g_Data, crew)) {
    ui::addPicture(plate, "btn_normal_select.png", {265, 37});
    plate.add<Label>(tr(Text::UpgradeCompleted), 20).color(Colors::Orange).at(344, 68);
  } else {
    auto& button = plate.add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(265, 37);
    button.tag(TAG_CREW_BUTTON + row).onTap(this, &Scene_Medalshop::Callback_CrewUp);
    button.add<Sprite>("icon_medal.png").scale(0.4F).anchor(Anchor::BottomLeft).at(12, 7);
    button.add<Label>(withCommas(rules::crewLevelPrice(g_Data, crew)), 20)
        .shrinkToFit(110)
        .anchor(Anchor::BottomRight)
        .at(153, 6);
    button.add<Label>(tr(Text::Upgrade), 16).shrinkToFit(90).anchor(Anchor::BottomLeft).at(12, 34);
    const std::string step = crew == Crew::SupplyTime ? fmt::format("[{}s]", record.shownPerLv)
                                                      : fmt::format("[+{}%]", record.shownPerLv);
    button.add<Label>(step, 16).color(Colors::Yellow).anchor(Anchor::BottomRight).at(153, 34);
  }
  ui::addPicture(plate, raid::crewIcon(row), {6, 36});
  plate.add<Label>(tr(record.nameTextId), 18).shrinkToFit(180).anchor(Anchor::BottomLeft).at(80, 72);
  plate.add<Label>(tr(record.descTextId), 16)
      .shrinkToFit(250)
      .color(Colors::Olive)
      .anchor(Anchor::BottomLeft)
      .at(10, 8);
}

void Scene_Medalshop::Callback_CrewUp(Button& button) {
  ui::lockForASecond(button);
  const int row = button.tag() - TAG_CREW_BUTTON;
  // Keeps a tag outside the button range from becoming an index into raidCrews.
  if (row < 0 || row >= kRaidCrewCount) {
    return;
  }
  // A true result means the level was not raised, the reverse of what the name suggests.
  if (rules::raiseCrewLevel(g_Data, crewOf(row))) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughMedals);
    return;
  }
  // The tapped button disappears with the list, which is why the row was read from its tag
  // beforehand. The rebuild brings the new total and price, or the completed mark.
  layerCrews.removeChildren();
  fInitCrewsTab();
  Ceremony_LvUpCrews(row);
}

void Scene_Medalshop::Ceremony_LvUpCrews(int crew) {
  // Kept for Cerem_LUCrew2, which runs later and is handed only the ceremony.
  ceremCrewIdx = crew;
  ui::play(Sound::BoosterNormal);
  auto& ceremony = add<ui::Ceremony>().tag(TAG_CREW_LVUP_CEREM);
  ceremony.onClosed([this] { ui::fMessageToast(*this, Text::CrewUpgraded); });
  auto& portrait = ceremony.add<Sprite>(raid::crewPortrait(crew)).at(240, 450).opacity(0).tag(TAG_CEREM_CREW);
  // Seven half-second fades make the portrait flicker dimly for 3.5 seconds; then it turns fully
  // opaque at once and the second stage begins.
  portrait.run(sequence(fadeTo(0.5F, 25), fadeTo(0.5F, 102), fadeTo(0.5F, 25), fadeTo(0.5F, 102),
                        fadeTo(0.5F, 25), fadeTo(0.5F, 102), fadeTo(0.5F, 25), fadeTo(0, 255),
                        call([this, &ceremony] { Cerem_LUCrew2(ceremony); })));
}

void Scene_Medalshop::Cerem_LUCrew2(ui::Ceremony& ceremony) {
  ui::play(Sound::Shine);
  ceremony.reveal(ui::kLayoutMiddleX);
  const Crew crew = crewOf(ceremCrewIdx);
  const t_raid_crew& record = g_Data.raidCrews[crew];
  ceremony.add<Label>(tr(Text::UpgradeSucceeded), 24).color(Colors::Yellow).at(240, 628);
  ceremony.add<Label>(tr(effectName(crew)), 18).color(Colors::Yellow).at(240, 266);
  // The level was raised before the ceremony began, so this is the new total and not the step just
  // bought.
  ceremony.add<Label>(effectValue(crew, record.shownPerLv * record.raidCrewLv, "{}%"), 48)
      .color(Colors::Yellow)
      .at(240, 220);
}
