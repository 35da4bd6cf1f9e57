/*
 * Fills the specialists tab and carries out the draws. Both gacha buttons lead to fActualGacha,
 * which asks the rules for a draw and branches on the answer: a hire rebuilds the list and starts
 * a ceremony, a shortfall offers a top-up or a hint, and an empty grade gives a toast. The rules
 * work on g_Data, and the list is built from g_Data.spelTbl, so it has to be rebuilt after a
 * successful draw to show it.
 */
#include <array>

#include <fmt/core.h>

#include "scenes/shop/gacha_header.h"
#include "scenes/shop/scene_shop.h"
#include "scenes/shop/specialist_ceremonies.h"
#include "scenes/shop/specialist_looks.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/list_header.h"

namespace {

// Indexed by the grade number in rules::EmptyGrade, so the order has to follow normal, high, rare.
constexpr std::array kEmptyGradeErrors{"ERROR:NO_NORMAL_SPEL_AVAIL", "ERROR:NO_HIGH_SPEL_AVAIL",
                                       "ERROR:NO_RARE_SPEL_AVAIL"};

struct ListItem {
  std::string icon;
  SpecialistGrade grade;
  std::string name;
  std::string description;
};

ListItem itemOf(Specialist who) {
  const t_specialist& specialist = g_Data.spelTbl[who];
  return {shop::iconOf(specialist), specialist.grade,
          fmt::format("[Lv.{}] {}", specialist.spelLv, tr(specialist.nameTextId)),
          tr(specialist.effectTextId) + "\n" + shop::effectText(who, specialist.spelLv)};
}

void fInitSpeTab_CreateListItem(ui::ScrollList& list, int rowNumber, const ListItem& item) {
  // Row 0 is the place of the list's header; each further row hangs one pitch lower.
  const float top = shop::listTop() - ui::kRowPitch * static_cast<float>(rowNumber);
  Sprite& row = list.addRow(top, "list_specialist(432x74).png");
  row.add<Sprite>(item.icon).anchor(Anchor::BottomCentre).at(37, 5);
  // One star for the high grade and two for the rare.
  float x = 75;
  for (int star = 0; star < item.grade; ++star, x += 16) {
    ui::addPicture(row, item.grade == SPEL_GRADE_RARE ? "icon_rare.png" : "icon_uncommon.png", {x, 53});
  }
  // The name starts after the stars, and its room shrinks to match: x is 75 for normal, 91 for
  // high and 107 for rare, leaving 349, 333 or 317.
  auto& name = row.add<Label>(item.name, 16).shrinkToFit(424 - x).anchor(Anchor::BottomLeft).at(x, 51);
  name.color(shop::gradeColor(item.grade, Colors::Olive));
  row.add<Label>(item.description, 18)
      .align(Align::Left)
      .shrinkToFit(349)
      .anchor(Anchor::BottomLeft)
      .at(75, 4);
}

}  // namespace

void Scene_Shop::fInitSpecialistsTab() {
  // This runs in the constructor and again after each successful draw; without the removal the new
  // rows would lie on top of the old ones.
  layerSpecialists.removeChildren();
  ui::addListHeader(layerSpecialists, shop::listTop(), "tuto_specialist.png",
                    {{Text::SpecialistHeadline, 32, Anchor::BottomRight, {426, 32}, Colors::Yellow, 250},
                     {Text::SpecialistSlogan, 18, Anchor::TopRight, {426, 31}, Colors::White, 250}});
  int rows = 1;
  for (int index = 0; index < kSpecialistCount; ++index) {
    if (g_Data.spelTbl[index].spelisOpen) {
      fInitSpeTab_CreateListItem(layerSpecialists, rows++, itemOf(static_cast<Specialist>(index)));
    }
  }
  // The row of question marks closes the list even when everybody is hired.
  fInitSpeTab_CreateListItem(layerSpecialists, rows++,
                             {"icon_normal.png", SPEL_GRADE_NORMAL, "??", tr(Text::Skill) + " :\n???"});
  // rows now counts the header and the last row too. With five hired it is 7, and the extent is
  // eight pitches less 416, one pitch more than the rows take.
  layerSpecialists.setMaxY(across(ui::kRowPitch) * static_cast<float>(rows + 1) - 416);
}

void Scene_Shop::Callback_NormalGacha(Button& button) {
  fActualGacha(button, rules::Draw::Normal);
}

void Scene_Shop::Callback_HighGacha(Button& button) {
  fActualGacha(button, rules::Draw::High);
}

void Scene_Shop::fActualGacha(Button& button, rules::Draw draw) {
  // Locked before the draw, so that a quick second tap cannot pay for another one.
  ui::lockForASecond(button);
  const rules::DrawResult result = rules::drawSpecialist(g_Data, draw);
  if (const auto* drawn = std::get_if<rules::Drawn>(&result)) {
    fInitSpecialistsTab();
    gachaHeader_.refresh();
    Ceremony_Specialist(*drawn);
  } else if (const auto* shortfall = std::get_if<rules::Shortfall>(&result)) {
    // For super DNA this only plays the refusal sound, and the hint below takes the place of a
    // small shop.
    shop::offerTopUp(*this, *shortfall);
    if (shortfall->currency == rules::Currency::SuperDna) {
      popup_needMoreSDNA();
    }
  } else {
    // std::get throws if the result holds anything else, so a new kind of DrawResult needs its own
    // branch above.
    ui::fMessageToast(*this, kEmptyGradeErrors[std::get<rules::EmptyGrade>(result).grade]);
  }
}

void Scene_Shop::Ceremony_Specialist(const rules::Drawn& drawn) {
  auto& hire = add<shop::HireCeremony>(drawn);
  if (drawn.isLevelUp) {
    // The level-up waits until the hire is closed. By then the draw's result, a local of
    // fActualGacha, is gone, so who is copied into the callback.
    hire.onClosed([this, who = drawn.who] { add<shop::LevelUpCeremony>(who); });
  }
}

// No shop sells super DNA, so this says where it is found.
void Scene_Shop::popup_needMoreSDNA() {
  const float cx = g_Game_Center_X;
  auto& popup = add<ui::Popup>();
  popup.add<Sprite>("popup_normal.png").at(cx, 469);
  popup.add<Label>(tr(Text::NotEnoughDna), 18).shrinkToFit(326).anchor(Anchor::Left).at(cx - 188, 572);
  popup.add<Sprite>("icon_help_012.png").at(cx, 469).run(blink(0.8F, 6));
  popup.add<Label>(tr(Text::DnaHint), 18)
      .shrinkToFit(380)
      .color(Colors::Green)
      .anchor(Anchor::BottomCentre)
      .at(cx, 360);
  // The captured reference is to the popup node itself, not to a local of this method, so it still
  // holds when the tap comes.
  popup.addCloseButton({cx + 146, 543}, [&popup] {
    ui::play(Sound::Back);
    popup.remove();
  });
}
