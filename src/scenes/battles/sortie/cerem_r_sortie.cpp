/*
 * Plays a sortie whose outcome already stands in g_Data, as a chain of timed stages. The
 * constructor sets up the map, boss and crew panel, and the end of each action sequence calls the
 * next stage: fSeq2_toFleet about 1.5 seconds in, fSeq3_launchFighters at 2.5, fSeq4_Attack at 5.5
 * and fSeq5_BossHit at 8.5. The closing veil then leads to fSeq6_Result. Nodes that later stages
 * need are kept in Ref members, and the smoke runs beside the chain on its own timer.
 */
#include "scenes/battles/sortie/cerem_r_sortie.h"

#include <array>

#include <fmt/format.h>

#include "actors/effects.h"
#include "model/rules/fleet.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/sortie/sortie_tags.h"
#include "ui/kit.h"

// The number is padded to three digits: reward 3 gives icon_reward_raid_003.png.
std::string raidRewardIcon(int reward) {
  return fmt::format("icon_reward_raid_{:03}.png", reward);
}

namespace {

using namespace sortie;

constexpr Vec2 kBossPlace{240, 386};
constexpr Vec2 kShieldCentre{128, 128};

FrameNames raidRewardIcons() {
  FrameNames icons;
  for (int reward = 1; reward <= kRaidRewardCount; ++reward) {
    icons.push_back(raidRewardIcon(reward));
  }
  return icons;
}

std::string bossName() {
  return tr(g_Data.raidBosses[g_Data.raidBossIdx].nameTextId);
}

// Must not exceed kMaxFighters + 1, the size of the tables of places it indexes in
// fSeq3_launchFighters and fFighterAttack.
int fighterCount() {
  return rules::formationSize(g_Data, g_Data.sortieShipIdx);
}

std::string fighterPicture() {
  return raid::fighterPicture(g_Data.raidFitrLv[g_Data.sortieShipIdx]);
}

}  // namespace

std::unique_ptr<engine::Scene> Cerem_R_Sortie::createScene() {
  return std::make_unique<Cerem_R_Sortie>();
}

Cerem_R_Sortie::Cerem_R_Sortie() : CeremonyScene(SCENE_CEREM_R_SORTIE) {
  ui::preloadPictures(
      {"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "raid_ui.plist", "raid_mech.plist", "effects.plist"});
  ui::play(Sound::BossAlert);
  addWorldMap();
  addSpeedSign(TAG_SPEED_ICON, TAG_SPEED_LABEL);
  if (g_Data.sortieIsSpecial) {
    addRewardIcon();
  }
  add<Label>("DANGER", 24).color(Colors::Red).at(240, 640).tag(TAG_DANGER).run(forever(blink(0.2F, 1)));
  addTitle();
  addBoss();
  addCrewPanel();
  every(0.05F, [this] { updateSmoke(); });
}

void Cerem_R_Sortie::addWorldMap() {
  auto& map = add<Sprite>("worldmap.jpg").anchor(Anchor::BottomLeft).at(-522, 148).tag(TAG_MAP);
  map.color(Colors::Grey)
      .run(forever(sequence(easeInOut(moveTo(20, {0, 148}), 2), easeInOut(moveTo(20, {-522, 148}), 2))));
  map_ = map;
}

void Cerem_R_Sortie::addRewardIcon() {
  // sortieSpecialType counts from 0 and the icons from 1, hence the added 1. When sortieIsFirst is
  // set the icon spins through the whole set until fRatioAnimEnd settles it on this one.
  auto& icon = add<Sprite>(raidRewardIcon(g_Data.sortieSpecialType + 1)).anchor(Anchor::TopLeft).at(410, 220);
  icon.z(8).tag(TAG_REWARD_ICON);
  if (g_Data.sortieIsFirst) {
    battles::spinBonus(icon, raidRewardIcons());
  }
  rewardIcon_ = icon;
  add<Label>(tr(Text::StrongShieldBonus), 18)
      .align(Align::Right)
      .anchor(Anchor::TopRight)
      .at(405, 220)
      .run(ui::alternating(0.1F, Colors::Magenta, Colors::Yellow));
}

void Cerem_R_Sortie::addTitle() {
  // A blank stands in for a missing word, so the title keeps two rows and the boss's name stays on
  // the second.
  const std::string damaged = g_Data.sortieIsRetry ? tr(Text::Damaged) : " ";
  const std::string strong = g_Data.sortieIsSpecial ? tr(Text::Strong) : " ";
  const Color color = battles::titleColor(g_Data.sortieIsRetry, g_Data.sortieIsSpecial);
  add<Label>(fmt::format("{} {}\n{}", damaged, strong, bossName()), 24)
      .shrinkToFit(460)
      .color(color)
      .anchor(Anchor::BottomCentre)
      .at(240, 685)
      .tag(TAG_TITLE);
}

void Cerem_R_Sortie::addBoss() {
  auto& boss = add<Sprite>(raid::bossPicture(g_Data.raidBossIdx)).scale(1.5F).at(-240, 386).tag(TAG_BOSS);
  boss.run(raid::bobbing(2, 10));
  boss.run(sequence(easeExpoOut(moveTo(0.5F, kBossPlace)), delay(1), call([this] { fSeq2_toFleet(); })));
  boss.add<Sprite>(raid::bossGlowPicture(g_Data.raidBossIdx))
      .anchor(Anchor::BottomLeft)
      .scale(2)
      .opacity(128)
      .z(-1)
      .run(forever(sequence(fadeTo(2, 0), fadeTo(2, 128))));
  addShield(boss);
  boss_ = boss;
}

// Two copies turn against each other, one of them mirrored; a turn takes 2 seconds, or 10 with a
// dark tint on a retry. They start at scale 0 and open after 0.5 seconds, when the boss has
// arrived. As children of the boss they grow with it: 4 on a boss at 1.5 comes to 6.
void Cerem_R_Sortie::addShield(Sprite& boss) {
  const std::string picture = g_Data.sortieIsSpecial ? "eff_shield_02.png" : "eff_shield_01.png";
  const float secondsPerTurn = g_Data.sortieIsRetry ? 10 : 2;
  for (const float turn : {-360.0F, 360.0F}) {
    auto& shield = boss.add<Sprite>(picture).glow().at(kShieldCentre).scale(0);
    shield.flipX(turn < 0);
    if (g_Data.sortieIsRetry) {
      shield.color({64, 64, 64});
    }
    shield.run(forever(rotateBy(secondsPerTurn, turn)));
    shield.run(sequence(delay(0.5F), scaleTo(0.1F, 4)));
  }
}

void Cerem_R_Sortie::addCrewPanel() {
  const std::string words = fmt::format("{} : ???\n{} : {}\n{} : {}", tr(Text::Level), tr(Text::Target),
                                        bossName(), tr(Text::Defence), withCommas(g_Data.sortieBossHp));
  auto& panel = add<ui::OperatorBox>(ui::OperatorFace::Calm, words).at(240, 74).tag(TAG_PANEL);
  panel.portrait().scale(1.3F).tag(TAG_CREW_ICON);
  panel_ = panel;
  crewSays(4, words);
}

// crewIcon counts from 1 here and from 0 in raid::crewIcon, so crewSays(4, ...) shows icon 3.
// panel_ must be set before the first call.
void Cerem_R_Sortie::crewSays(int crewIcon, std::string_view words) {
  panel_->portrait().frame(raid::crewIcon(crewIcon - 1));
  panel_->say(words);
}

// Boss and ship shift 480 to the left in the same half second, from 240 to -240 and from 720 to
// 240, which looks like the view moving from one to the other.
void Cerem_R_Sortie::fSeq2_toFleet() {
  boss_->run(moveBy(0.5F, {-480, 0}));
  auto& ship = add<Sprite>(raid::shipPicture(g_Data.raidShipLv[g_Data.sortieShipIdx]));
  ship.scale(1.5F).flipX().at(720, 386).run(raid::bobbing(1, 10));
  ship.run(sequence(moveTo(0.5F, kBossPlace), delay(0.5F), call([this] { fSeq3_launchFighters(); })));
  ship_ = ship;
  crewSays(2, tr(Text::BattleshipReady));
}

void Cerem_R_Sortie::fSeq3_launchFighters() {
  constexpr std::array<float, kMaxFighters + 1> kX{420, 130, 300, 92, 98};
  constexpr std::array<float, kMaxFighters + 1> kY{504, 265, 540, 390, 522};
  for (int i = 0; i < fighterCount(); ++i) {
    ui::play(Sound::BossDetector);
    const auto step = static_cast<float>(i);
    // Starts 480 to the right of its resting place and 240 above it: fighter 0 goes from (540,
    // 744) to (60, 504). fSeq4_Attack repeats the same shift and takes it out of view to (-420,
    // 264).
    auto& fighter = add<Sprite>(fighterPicture()).at(960 - kX[i], kY[i] + 240).tag(TAG_FIGHTER + i);
    fighter.run(sequence(delay(0.5F + 0.2F * step), easeOut(moveBy(0.5F, {-480, -240}), 3)));
    const float bob = ui::scatter(100) / 100 + 0.5F;
    fighter.run(raid::bobbing(bob, 5));
    fighters_.emplace_back(fighter);
  }
  ship_->run(sequence(delay(3), call([this] { fSeq4_Attack(); })));
  crewSays(3, tr(Text::FightersReady));
}

void Cerem_R_Sortie::fSeq4_Attack() {
  for (const auto& fighter : fighters_) {
    fighter->run(easeIn(moveBy(0.5F, {-480, -240}), 3));
  }
  for (int i = 0; i < kMissileCount; ++i) {
    // Each waits on the ship, smoking, until its turn comes.
    auto& missile = add<Sprite>("rocket_02.png").at(ship_->position()).rotation(90).z(1).tag(TAG_MISSILE + i);
    // The rise and the run to the left are separate relative moves with different easing, which
    // bends the path into a curve. Missile 2 leaves after 1 second and removes itself at 2.
    missile.run(sequence(delay(0.5F * static_cast<float>(i)),
                         spawn(rotateBy(1, -90), sequence(easeIn(moveBy(1, {0, 240}), 3), removeSelf()),
                               sequence(ui::playing(Sound::Missile), easeExpoIn(moveBy(1, {-480, 0}))))));
  }
  ship_->run(sequence(delay(3), call([this] { fSeq5_BossHit(); })));
  crewSays(1, tr(Text::OpenFire));
}

void Cerem_R_Sortie::updateSmoke() {
  for (int tag = TAG_MISSILE; tag < TAG_MISSILE + kSmokingTags; ++tag) {
    // Looked up afresh at each tick, as a missile may not exist yet or may have removed itself.
    const Node* missile = find(tag);
    if (missile == nullptr) {
      continue;
    }
    const Vec2 shift{ui::scatter(6) - 3, ui::scatter(6) - 3};
    auto& puff = add<Sprite>("rocket_smog(32x32).png").at(missile->position() + shift).scale(0.2F);
    puff.rotation(180 + ui::scatter(90)).run(spawn(scaleTo(0.5F, 1), sequence(fadeOut(1), removeSelf())));
  }
}

void Cerem_R_Sortie::fSeq5_BossHit() {
  ship_->run(moveTo(0.5F, {720, 386}));
  boss_->run(sequence(moveTo(0.5F, kBossPlace), scaleTo(6, 3)));
  // fBossUFOHit draws into blasts_, so the node has to exist before the first hit.
  blasts_ = add<Node>().z(9);
  fBossUFOHit();
  fFighterAttack();
  crewSays(4, fmt::format("{} :", tr(Text::Odds)));
  odds_ = battles::OddsNumber::addTo(*panel_, TAG_ODDS, TAG_ODDS_PERCENT);
  after(2, [this] { fRatioAnimEnd(); });
  battles::addClosingVeil(*this, ui::kLayoutSize, ui::kPopupZ, [this] { fSeq6_Result(); });
}

void Cerem_R_Sortie::fBossUFOHit() {
  ui::play(Sound::Explosion);
  auto& hit = boss_->add<Sprite>("eff_shield_hit_01.png").glow().at(kShieldCentre).scale(4);
  hit.run(sequence(animate(frameNames("eff_shield_hit_{:02}.png", 2, 3), 0.05F), removeSelf()));
  const Vec2 shift{ui::scatter(240) - 120, ui::scatter(240) - 120};
  actors::fCreateBoom(*blasts_, boss_->position() + shift, 0);
  // Each hit books the next one on the boss node and not on the scene, as it needs boss_ and
  // blasts_, which fSeq6_Result removes.
  boss_->after(ui::scatter(30) / 100 + 0.1F, [this] { fBossUFOHit(); });
}

void Cerem_R_Sortie::fFighterAttack() {
  constexpr std::array<Vec2, kMaxFighters + 1> kOffsets{
      {{0, 0}, {144, -121}, {60, 18}, {165, -57}, {161, 9}}};
  auto& group = add<Node>().tag(TAG_FIGHTER_GROUP);
  for (int i = 0; i < fighterCount(); ++i) {
    group.add<Sprite>(fighterPicture()).scale(0.5F).at(kOffsets[i]);
  }
  // One round lasts 3 seconds: from (530, 600) to (-430, 300), then mirrored from (-50, 600) to
  // (910, 300). scale(1) at the start undoes the mirroring of the round before. The lambdas refer
  // to the very node that runs them, so they should not be moved to another node's actions.
  group.run(forever(sequence(call([&group] { group.scale(1).at(530, 600); }), delay(0.5F),
                             moveBy(1, {-960, -300}), delay(0.5F),
                             call([&group] { group.scaleX(-1).at(-50, 600); }), moveBy(1, {960, -300}))));
  fighterGroup_ = group;
}

void Cerem_R_Sortie::fRatioAnimEnd() {
  // Both are tested because either may be empty: odds_ if the result has already cleared the
  // panel, rewardIcon_ if the sortie is not special.
  if (odds_) {
    odds_->settle(g_Data.sortieChance);
  }
  if (rewardIcon_ && g_Data.sortieIsFirst) {
    battles::settleBonus(*rewardIcon_, raidRewardIcon(g_Data.sortieSpecialType + 1));
  }
}
