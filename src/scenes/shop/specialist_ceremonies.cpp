/*
 * Plays the two animations that follow a draw, as chains of timed steps. HireCeremony opens a
 * screen, lets Cerem_SpeChange reschedule itself through random faces, and ends in Cerem_Spe2 with
 * the specialist held in drawn_. LevelUpCeremony moves two copies of one icon together and then
 * shows the new level in Cerem_SpeLvUp2. Both final steps call reveal() and read names, grades and
 * effects from g_Data.spelTbl, so the table has to hold the result of the draw by then.
 */
#include "scenes/shop/specialist_ceremonies.h"

#include <fmt/core.h>

#include "scenes/shop/specialist_looks.h"
#include "ui/kit.h"

namespace shop {
namespace {

// 36 steps of 0.07 s make about 2.5 s of roulette, after the 0.6 s that the constructor waits.
constexpr int kRouletteSteps = 36;
constexpr float kRouletteStepSeconds = 0.07F;
constexpr float kIconY = 450;

Label& addLine(Node& card, std::string_view words, float fontSize, Color color, float y) {
  return card.add<Label>(words, fontSize).shrinkToFit(440).color(color).at(g_Game_Center_X, y);
}

void addGradeBadge(Node& card, SpecialistGrade grade, float y) {
  if (grade != SPEL_GRADE_NORMAL) {
    addLine(card, gradeBadge(grade), 18, gradeColor(grade, Colors::White), y).run(forever(blink(1, 4)));
  }
}

// Rolls the grade first and a specialist within it second, so a grade's chance to appear does not
// depend on how many specialists it has. Whether they are hired plays no part.
const t_specialist& anySpecialist() {
  const auto grade = static_cast<SpecialistGrade>(ui::roll(SPEL_GRADE_RARE + 1));
  return g_Data.spelTbl[rules::specialistOf(grade, ui::roll(rules::specialistCount(grade)))];
}

}  // namespace

HireCeremony::HireCeremony(const rules::Drawn& drawn) : drawn_(drawn) {
  const float cx = g_Game_Center_X;
  ui::play(Sound::SurvivorDoor);
  // The sprite starts as a dot, widens to a thin line in 0.2 s and opens to full height in another
  // 0.2 s, so it stands open before the first face appears at 0.6 s.
  add<Sprite>("sceen_sl.png")
      .at(cx, 450)
      .scale(0.05F)
      .run(sequence(scaleTo(0.2F, 1, 0.05F), scaleTo(0.2F, 1)));
  // A little above the screen's middle, so that the grade's badge clears the feet.
  icon_ = &add<Sprite>().scale(2).at(cx, kIconY + 16);
  rouletteName_ = &add<Label>("", 18).shrinkToFit(280).anchor(Anchor::BottomCentre).at(cx, 340);
  after(0.6F, [this] { Cerem_SpeChange(); });
}

void HireCeremony::Cerem_SpeChange() {
  ui::play(Sound::Roll);
  // The count is checked before it is raised, so 36 faces are shown and the 37th call reveals the
  // result. That last call still plays the roll sound.
  if (rouletteSteps == kRouletteSteps) {
    Cerem_Spe2();
    return;
  }
  ++rouletteSteps;
  const t_specialist& shown = anySpecialist();
  const std::string badge = gradeBadge(shown.grade);
  icon_->frame(iconOf(shown));
  // The normal grade has an empty badge; without this test its name would start with a blank line.
  rouletteName_->text(badge + (badge.empty() ? "" : "\n") + tr(shown.nameTextId));
  rouletteName_->color(gradeColor(shown.grade, Colors::White));
  after(kRouletteStepSeconds, [this] { Cerem_SpeChange(); });
}

void HireCeremony::Cerem_Spe2() {
  const t_specialist& hired = g_Data.spelTbl[drawn_.who];
  ui::play(Sound::Shine);
  reveal();
  icon_->frame(iconOf(hired));
  // The result gets separate lines for badge, level and name in the same area, so the running name
  // has to go. The icon is kept and only changes its picture.
  rouletteName_->visible(false);
  addLine(*this, tr(Text::HireCompleted), 24, Colors::Yellow, 628);
  addGradeBadge(*this, hired.grade, 386);
  addLine(*this, fmt::format("Lv.{}\n{}", drawn_.levels, tr(hired.nameTextId)), 18,
          gradeColor(hired.grade, Colors::White), 356);
  addLine(*this, tr(hired.effectTextId) + " " + effectText(drawn_.who, 1), 18, Colors::Yellow, 260);
}

LevelUpCeremony::LevelUpCeremony(Specialist who) : who_(who) {
  Cerem_SpecialistLevelUp();
}

void LevelUpCeremony::Cerem_SpecialistLevelUp() {
  constexpr float kWait = 0.8F;
  constexpr float kOrbitSeconds = 2;
  constexpr float kRadius = 240;
  const float cx = g_Game_Center_X;
  const std::string icon = iconOf(g_Data.spelTbl[who_]);

  auto& original = add<Sprite>(icon).scale(2).at(cx, 900);
  // The drop and the two bounces take 0.6 s, so the original rests before the double sets off at
  // 0.8 s.
  original.run(sequence(moveTo(0.2F, {cx, kIconY}), jumpBy(0.2F, {}, 50), jumpBy(0.2F, {}, 10)));

  // The double turns against the pivot that carries it, and so stays upright.
  auto& pivot = add<Node>().at(cx, kIconY).z(1).run(sequence(delay(kWait), rotateBy(kOrbitSeconds, 720)));
  // Fading in for 0.1 s and moving for 1.9 s fill the 2 s of the orbit exactly. The double starts
  // 240 from the pivot and reaches it, where the original stands, as the second full turn ends.
  const Action spiralIn = sequence(fadeIn(0.1F), moveBy(kOrbitSeconds - 0.1F, {-kRadius, 0}));
  pivot.add<Sprite>(icon)
      .scale(2)
      .at(kRadius, 0)
      .opacity(0)
      .run(sequence(delay(kWait), ui::playing(Sound::Rotate), spawn(rotateBy(kOrbitSeconds, -720), spiralIn),
                    hide()));
  // Fires at 2.8 s, when the double has arrived and is hidden.
  after(kWait + kOrbitSeconds, [this] { Cerem_SpeLvUp2(); });
}

void LevelUpCeremony::Cerem_SpeLvUp2() {
  const t_specialist& raised = g_Data.spelTbl[who_];
  ui::play(Sound::Shine);
  reveal();
  addLine(*this, tr(Text::LevelUp), 28, Colors::Yellow, 628)
      .run(ui::alternating(0.1F, Colors::Magenta, Colors::Yellow));
  addLine(*this, fmt::format("Lv.{}", raised.spelLv), 48, Colors::White, 570);
  addGradeBadge(*this, raised.grade, 372);
  addLine(*this, tr(raised.nameTextId), 18, gradeColor(raised.grade, Colors::Olive), 326);
  addLine(*this, tr(raised.effectTextId), 18, Colors::Yellow, 260);
  addLine(*this, effectText(who_, raised.spelLv), 48, Colors::Yellow, 223);
}

}  // namespace shop
