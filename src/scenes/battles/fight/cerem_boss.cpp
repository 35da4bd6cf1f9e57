/*
 * Plays out a fight whose odds and outcome already stand in g_Data, which must be filled in before
 * the scene is made. The constructor starts the first stage, and each further stage is called by
 * the last action on strip_, so stopping the strip's actions would halt the fight. The boss, the
 * squad and the support arms are children of the strip and move with it. At normal speed the
 * stages begin at 0, 1.5, 3.5, 5.5 and 10.7 seconds.
 */
#include "scenes/battles/fight/cerem_boss.h"

#include <fmt/format.h>

#include "actors/floor_ground.h"
#include "model/rules/fight.h"
#include "scenes/battles/fight/fight_tags.h"
#include "ui/kit.h"

// Bonuses count from 0 but pictures from 1: bonus 0 is icon_reward_001.png and bonus 8 is
// icon_reward_009.png.
std::string giantBonusIcon(int bonus) {
  return fmt::format("icon_reward_{:03}.png", bonus + 1);
}

namespace {

using namespace fight;

FrameNames giantBonusIcons() {
  FrameNames icons;
  for (int bonus = 0; bonus < kGiantBonusCount; ++bonus) {
    icons.push_back(giantBonusIcon(bonus));
  }
  return icons;
}

float squadPower() {
  return g_Data.getSoldierPowerWithSpecialistBonus(true);
}

// The floor strip is shown twice as large, so that half of it fills the window.
float halfStrip() {
  return across(480);
}

}  // namespace

std::unique_ptr<engine::Scene> Cerem_Boss::createScene() {
  return std::make_unique<Cerem_Boss>();
}

Cerem_Boss::Cerem_Boss() : CeremonyScene(SCENE_CEREM_BOSS) {
  // Comes before the first stage, which builds its sprites from these sheets at once.
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "soldiers.plist", "zombies.plist",
                       "effects.plist", "building.plist"});
  Ceremony_BossFight(g_Data.bfFloor);
}

// addStage() has to come before addSquad(), which puts its figures on strip_. operator_ is set
// last, yet well before Ceremony_BF2() speaks through it 1.5 seconds later.
void Cerem_Boss::Ceremony_BossFight(int floor) {
  ui::play(Sound::BossAlert);
  addSpeedSign(TAG_SPEED_ICON, TAG_SPEED_LABEL);
  if (g_Data.bfIsGiant) {
    addGiantBonus();
  }
  addTitle();
  addStage(floor);
  addSquad();
  const std::string words = tr(Format::SuperZombieAppeared, g_Data.bfBossIdx + 1, g_Data.bfBossPower);
  operator_ = add<ui::OperatorBox>(ui::OperatorFace::Calm, words).at(g_Game_Center_X, 222).tag(TAG_OPERATOR);
}

void Cerem_Boss::addGiantBonus() {
  auto& icon =
      add<Sprite>(giantBonusIcon(g_Data.bfGiantBonus)).at(g_Game_Center_X, 100).z(8).tag(TAG_GIANT_BONUS);
  // Only a first try spins through the kinds. On a retry the icon shows its bonus from the start,
  // and Cerem_ratioAnimEnd() tests the same flag so that it settles only an icon that spun.
  if (g_Data.bfFirstTry) {
    battles::spinBonus(icon, giantBonusIcons());
  }
  icon.add<Label>(tr(Text::GiantZombieBonus), 18)
      .anchor(Anchor::BottomCentre)
      .at(32, 77)
      .run(ui::alternating(0.1F, Colors::Magenta, Colors::Yellow));
  giantBonus_ = icon;
}

void Cerem_Boss::addTitle() {
  // The blanks stand in for missing words, so an ordinary first fight has an empty-looking first
  // line and the name stays on the second.
  const std::string injured = g_Data.bfIsRetry ? tr(Text::Injured) : " ";
  const std::string giant = g_Data.bfIsGiant ? tr(Text::Giant) : " ";
  const std::string name = tr(rules::bossOfFight(g_Data).nameTextId);
  // A retry counts as a foe met again, so an injured giant is titled in grey, not orange.
  const Color color = battles::titleColor(g_Data.bfIsRetry, g_Data.bfIsGiant);
  add<Label>(fmt::format("{}{}\n{}", injured, giant, name), 24)
      .shrinkToFit(g_Game_Width - 20)
      .color(color)
      .at(g_Game_Center_X, 670)
      .tag(TAG_TITLE);
}

void Cerem_Boss::addStage(int floor) {
  auto& strip = add<actors::FloorGround>(floor).anchor({0, 0.4F}).tag(TAG_STRIP);
  // The strip swings between two places: it starts half a strip to the left, slides to x 0 to show
  // the boss, goes back in Ceremony_BF2() and returns to 0 in Ceremony_BF4(). Each move is
  // relative, so changing one shifts all the later ones.
  strip.scale(2 * g_Game_Rate_X).at(-halfStrip(), 400);
  strip.run(
      sequence(easeExpoOut(moveBy(0.5F, {halfStrip(), 0})), delay(1), call([this] { Ceremony_BF2(); })));
  strip_ = strip;

  auto& gate = actors::addLiftGate(strip);
  gate.add<Label>("DANGER", 10).color(Colors::Red).at(26, 10).run(forever(blink(0.2F, 1)));

  const actors::BossLook look{.index = g_Data.bfBossIdx,
                              .isHyper = g_Data.bfIsHBoss,
                              .isGiant = g_Data.bfIsGiant,
                              .isInjured = g_Data.bfIsRetry};
  boss_ = strip.add<actors::Boss>(look).tag(TAG_BOSS).breathe();
}

void Cerem_Boss::addSquad() {
  // Below level 1 supportArms_ stays empty, and the later stages check for that.
  if (g_Data.cashSArmsLvl >= 1) {
    g_Data.isSArmsShown = true;
    supportArms_ = strip_->add<actors::SupportArms>().tag(TAG_SUPPORT_ARMS);
  }
  int slot = 0;
  for (actors::SquadMember* member : actors::addSquad(*strip_, actors::SquadLook::ofPlayer())) {
    // Members get consecutive tags from TAG_SQUAD on, in the order in which they were added.
    squad_.emplace_back(member->tag(TAG_SQUAD + slot++).breathe());
  }
}

void Cerem_Boss::Ceremony_BF2() {
  ui::play(Sound::RobotPart);
  strip_->run(
      sequence(easeExpoOut(moveBy(0.5F, {-halfStrip(), 0})), delay(1.5F), call([this] { Ceremony_BF3(); })));
  operator_->say(tr(Format::SquadsReady, squadPower()));
  if (supportArms_) {
    ui::play(Sound::BossDetector);
    // Ends whatever the arms were doing before they land, so that two sets of actions don't run on
    // them together.
    supportArms_->stopActions();
    supportArms_->run(sequence(delay(0.2F), actors::SupportArms::landing()));
  }
}

void Cerem_Boss::Ceremony_BF3() {
  // The loop sounds through this stage and the next, until Ceremony_BF5() stops it.
  gunfire_.start(Sound::GunLoop);
  strip_->run(sequence(delay(2), call([this] { Ceremony_BF4(); })));
  operator_->show(ui::OperatorFace::Alarmed).say(tr(Text::Attack), 50);
  for (const auto& member : squad_) {
    member->openFire(actors::Pace::Battle);
  }
  if (supportArms_) {
    supportArms_->stopActions();
    supportArms_->openFire();
  }
}

// The strip moves for 0.2 seconds, then shrinks from double to single scale over 5. That adds up
// to the veil's 5.2 seconds, so the veil is at its whitest when the result comes. A change to
// either length needs the same change to the other.
void Cerem_Boss::Ceremony_BF4() {
  strip_->run(sequence(easeExpoOut(moveBy(0.2F, {halfStrip(), 0})), scaleTo(5, g_Game_Rate_X),
                       call([this] { Ceremony_BF5(); })));
  operator_->say(fmt::format("{} :", tr(Text::Odds)));
  odds_ = battles::OddsNumber::addTo(*operator_, TAG_ODDS, TAG_ODDS_PERCENT);
  // The odds roll for 2 seconds and then have 3.2 left to be read before the result removes them.
  after(2, [this] { Cerem_ratioAnimEnd(); });
  battles::addClosingVeil(*this, ui::windowSize(), 9);
  boss_->advanceUnderFire();
}

// Ends the rolling of odds and bonus together. giantBonus_ is empty unless the foe is a giant.
void Cerem_Boss::Cerem_ratioAnimEnd() {
  if (odds_) {
    odds_->settle(g_Data.bfWinRatio);
  }
  if (giantBonus_ && g_Data.bfFirstTry) {
    battles::settleBonus(*giantBonus_, giantBonusIcon(g_Data.bfGiantBonus));
  }
}
