/*
 * Fills the research list, one row for each floor boss, and carries out the research. A boss not
 * yet met shows where it can be found; one already met shows its name and either a research button
 * or, at the highest level, a MAX plate. A successful tap clears the list and builds it again from
 * g_Data, so that levels, prices and glows agree with the money left. Then a ceremony runs in two
 * steps, the second called by the last action of the first.
 */
#include <fmt/format.h>

#include "actors/boss.h"
#include "model/rules/research.h"
#include "scenes/facilities/command_centre/scene_comm_center.h"
#include "ui/kit.h"
#include "ui/list_header.h"
#include "ui/popup.h"

namespace {

constexpr int TAG_RESEARCH_CEREMONY = 901;
constexpr Vec2 kButtonCorner{235, 6};
// From 75, where the lines start, this reaches 232 and leaves 3 before the button at 235.
constexpr float kRoomBeforeButton = 157;

Label& addLine(Node& row, std::string_view text, float fontSize, Vec2 corner) {
  return row.add<Label>(text, fontSize).shrinkToFit(kRoomBeforeButton).anchor(Anchor::BottomLeft).at(corner);
}

Label& addButtonLine(Node& button, std::string_view text, Vec2 anchor, Vec2 place, float room) {
  return button.add<Label>(text, 16).shrinkToFit(room).anchor(anchor).at(place);
}

// Takes the first of the boss's pictures, so there must be at least one.
std::string pictureOf(int boss) {
  return actors::bossPictures({.index = boss}).front();
}

}  // namespace

// Bosses count from 0 and the pictures from 1, with three digits: boss 0 has "icon_sz_001.png".
std::string superZombieIcon(int boss) {
  return fmt::format("icon_sz_{:03}.png", boss + 1);
}

void Scene_CommCenter::fInitBoStudyTab() {
  ui::addListHeader(researchLayer, slotTop(0), "tuto_zombie.png",
                    {{Text::ResearchHeadline, 22, Anchor::BottomLeft, {12, 44}, Colors::Yellow, 270},
                     {Text::ResearchSlogan, 16, Anchor::TopLeft, {12, 44}, Colors::White, 270}});
  for (int boss = 0; boss < kFloorBossCount; ++boss) {
    addResearchRow(boss);
  }
}

void Scene_CommCenter::addResearchRow(int boss) {
  const t_superzombie& zombie = g_Data.bossTbl[boss];
  // Decides the whole look of the row: picture, title, colours and whether there is anything to
  // tap.
  const bool isMet = zombie.bosscanResrch;
  Sprite& row = researchLayer.addRow(slotTop(boss + 1));
  const std::string picture = isMet ? superZombieIcon(boss) : "icon_normal.png";
  row.add<Sprite>(picture).anchor(Anchor::BottomCentre).at(37, 5);
  const std::string title =
      isMet ? tr(zombie.nameTextId)
            : fmt::format("{} : {}~{}F", tr(Text::SuperZombieLocation), zombie.firstFlr, zombie.lastFlr);
  addLine(row, title, 16, {75, 47}).color(Colors::Olive);
  addLine(row, fmt::format("{} : {}", tr(Text::ResearchLevel), zombie.bossresrchLv), 18, {75, 27})
      .color(isMet ? Colors::White : Colors::Olive);
  row.add<Sprite>("icon_super_dna_s.png").anchor(Anchor::BottomLeft).at(75, 4);
  // The number starts at 108, which is 33 to the right of the other lines, so its room is cut by
  // 33 and the right edge stays at 232.
  row.add<Label>(std::to_string(rules::superDnaPerCatch(zombie)), 18)
      .shrinkToFit(kRoomBeforeButton - 33)
      .color(isMet ? Colors::Green : Colors::Olive)
      .anchor(Anchor::BottomLeft)
      .at(108, 5);
  if (!isMet) {
    return;
  }
  // No next step means that the research is complete.
  if (rules::nextResearchStep(g_Data, boss) == nullptr) {
    Sprite& plate = ui::addPicture(row, "btn_normal_3_select.png", {235, 5});
    // 330 and 37 are measured in the row, but the label hangs on the plate, so the plate's own
    // corner is taken off: 330 - 235 = 95 and 37 - 5 = 32.
    plate.add<Label>("MAX", 20).color(Colors::Orange).at(330 - plate.x(), 37 - plate.y());
  } else {
    addResearchButton(row, boss);
  }
}

void Scene_CommCenter::addResearchButton(Sprite& row, int boss) {
  const t_superzombie& zombie = g_Data.bossTbl[boss];
  // Dereferenced without a test, because addResearchRow comes here only when there is a next step.
  const t_research_step& step = *rules::nextResearchStep(g_Data, boss);
  auto& button = row.add<Button>("btn_normal_3.png").anchor(Anchor::BottomLeft).at(kButtonCorner);
  // Lit as the list is built; spending elsewhere on this screen only happens through this list.
  button.glowsIf(!rules::checkResearch(g_Data, boss));
  // Made before the caption because its width decides the caption's room. With a gain 40 wide, the
  // caption gets 125 and runs from 11 to 136 at most; the gain begins at 181 - 40 = 141, which
  // leaves a gap of 5.
  auto& gain =
      addButtonLine(button, fmt::format("[+{}]", zombie.sdnaBase), Anchor::BottomRight, {181, 35}, 60);
  gain.color(Colors::Green);
  button.add<Label>(tr(Text::Research), 18)
      .shrinkToFit(165 - gain.width())
      .anchor(Anchor::BottomLeft)
      .at(11, 35);
  // Catches made against catches needed. Ending at 67 with room for 56, it can't start left of 11;
  // the price beside it can't start left of 181 - 108 = 73.
  addButtonLine(button, fmt::format("{}/{}", zombie.bosskillCnt, step.kills), Anchor::BottomRight, {67, 8},
                56);
  addButtonLine(button, withCommas(step.cost), Anchor::BottomRight, {181, 8}, 108);
  button.onTap([this, boss](Button& pressed) { Callback_Research(pressed, boss); });
}

// Two refusals have a toast of their own, and any other would pass in silence. The list is rebuilt
// only when nothing was refused.
void Scene_CommCenter::Callback_Research(Button& button, int boss) {
  ui::lockForASecond(button);
  const auto refusal = rules::research(g_Data, boss);
  if (refusal == rules::ResearchRefusal::TooFewCatches) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::MustCatchMoreSuperZombies);
  } else if (refusal == rules::ResearchRefusal::TooLittleMoney) {
    // No shop is offered here: research is not for sale.
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughMoney);
  } else if (!refusal) {
    // The pressed button goes with the list, so nothing after this may use it.
    researchLayer.removeChildren();
    fInitBoStudyTab();
    Ceremony_BossStudy(boss);
  }
}

// The super zombie appears in a ring of fading echoes, and then the yield of its new level.
void Scene_CommCenter::Ceremony_BossStudy(int boss) {
  ui::play(Sound::BossStudy);
  auto& ceremony = add<ui::Ceremony>().tag(TAG_RESEARCH_CEREMONY);
  // The toast waits until the ceremony is closed, so that it doesn't cover the result.
  ceremony.onClosed([this] { ui::fMessageToast(*this, Text::ResearchCompleted); });
  const Vec2 centre{g_Game_Center_X, 450};
  // Fades in over 0.1 seconds and holds for 2, so the second step begins after 2.1 seconds.
  ceremony.add<Sprite>(pictureOf(boss))
      .scale(2)
      .at(centre)
      .opacity(0)
      .run(sequence(fadeIn(0.1F), delay(2), call([this, &ceremony, boss] { Ceremony_BS2(ceremony, boss); })));
  // The echoes start at 0, 0.6, 1.2 and 1.8 seconds, each growing from double to fourfold size
  // while it fades for half a second. The last is gone at 2.3, just after the result has appeared.
  for (int echo = 0; echo < 4; ++echo) {
    ceremony.add<Sprite>(pictureOf(boss))
        .scale(2)
        .at(centre)
        .run(sequence(delay(0.6F * static_cast<float>(echo)), spawn(fadeTo(0.5F, 0), scaleTo(0.5F, 4))));
  }
}

void Scene_CommCenter::Ceremony_BS2(ui::Ceremony& ceremony, int boss) {
  ui::play(Sound::Shine);
  ceremony.reveal();
  // Read after the research has gone through, so the level and the yield below are the new ones.
  const t_superzombie& zombie = g_Data.bossTbl[boss];
  const float cx = g_Game_Center_X;
  const float room = g_Game_Width - 24;
  ceremony.add<Label>(tr(Text::ZombieResearchCompleted), 24)
      .shrinkToFit(room)
      .color(Colors::Yellow)
      .at(cx, 628);
  ceremony.add<Label>(tr(zombie.nameTextId), 18).anchor(Anchor::TopCentre).at(cx, 320);
  ceremony.add<Label>(fmt::format("[{}:{}]", tr(Text::ResearchLevel), zombie.bossresrchLv), 18)
      .anchor(Anchor::TopCentre)
      .at(cx, 300);
  ceremony.add<Label>(tr(Text::DnaPerCatch), 18).shrinkToFit(room).color(Colors::Yellow).at(cx, 230);
  ceremony.add<Label>(std::to_string(rules::superDnaPerCatch(zombie)), 48).color(Colors::Yellow).at(cx, 180);
}
