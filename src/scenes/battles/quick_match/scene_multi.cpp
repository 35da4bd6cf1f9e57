/*
 * Plays a quick match whose outcome is already drawn: the constructor fills battle from the two
 * powers and builds a floor for each side, and the timed cuts then act the draw out. Each cut
 * works on both floors and schedules what follows through runCut. The last one counts the result,
 * then opens the popup or, for a rematch, draws again and returns to the boss cut, leaving out the
 * drills. Both sides share the same methods, told apart by isAway, which picks the layout, the
 * floor, the power and the fields of the draw.
 */
#include "scenes/battles/quick_match/scene_multi.h"

#include <fmt/format.h>

#include "bridge/requests.h"
#include "model/rules/fight.h"
#include "scenes/battles/looks/raid_looks.h"
#include "scenes/battles/quick_match/ceremony_steps.h"
#include "ui/kit.h"

namespace {

using quick_match::BattleFloor;
using rules::MatchResult;

enum SceneTag {
  TAG_AWAY_FLOOR = 201,
  TAG_MY_FLOOR = 202,
  TAG_OPERATOR = 203,
  TAG_AWAY_ODDS = 204,
  TAG_MY_ODDS = 205,
  TAG_AWAY_RECORD = 206,
  TAG_MY_RECORD = 207,
  TAG_AWAY_BOSS_LABEL = 231,
  TAG_MY_BOSS_LABEL = 232,
};

constexpr float kNameWidth = 200;
constexpr Color kAwayBand{64, 64, 64};
constexpr Color kMyBand{0, 128, 0};
constexpr float kAwayBandY = 267;
constexpr float kMyBandY = 586;
// The heights fit together: the opponent's strip runs from 10 to 10 + 256 = 266, just below its
// band at 267, and this player's from 330 to 586, where the upper band begins. Change one and the
// others have to follow.
constexpr float kStripHeight = 256;
constexpr float kAwayFloorY = 10;
constexpr float kMyFloorY = 330;
constexpr int kEffectZ = 9;

// Where the two sides' pieces stand: the opponent below, this player above.
struct SideLayout {
  Color band;
  float bandY;
  float floorY;
  float oddsY;
  int floorTag;
  int oddsTag;
  int recordTag;
  int bossLabelTag;
};

constexpr SideLayout kAwayLayout{kAwayBand,      kAwayBandY,    kAwayFloorY,     240,
                                 TAG_AWAY_FLOOR, TAG_AWAY_ODDS, TAG_AWAY_RECORD, TAG_AWAY_BOSS_LABEL};
constexpr SideLayout kMyLayout{kMyBand,      kMyBandY,    kMyFloorY,     529,
                               TAG_MY_FLOOR, TAG_MY_ODDS, TAG_MY_RECORD, TAG_MY_BOSS_LABEL};

const SideLayout& layoutOf(bool isAway) {
  return isAway ? kAwayLayout : kMyLayout;
}

// The middle of a side's band, where its names stand.
float bandMiddle(bool isAway) {
  return layoutOf(isAway).bandY + (isAway ? 33 : 32);
}

// A name from another device, as one line of plain text.
std::string oneLine(std::string name) {
  for (char& c : name) {
    // Newlines, tabs and other control characters become spaces. Without the cast, the bytes of a
    // multi-byte UTF-8 character would be negative where char is signed, and would be blanked as
    // well.
    if (static_cast<unsigned char>(c) < ' ') {
      c = ' ';
    }
  }
  return name;
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Multi::createScene() {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "cars.plist", "robots.plist",
                       "soldiers.plist", "zombies.plist", "effects.plist", "building.plist"});
  return std::make_unique<Scene_Multi>();
}

// Members are initialised in the order the class declares them, so awaySide has to stay declared
// before awayPower, which is worked out from it.
Scene_Multi::Scene_Multi()
    : CeremonyScene(SCENE_MULTI),
      stage(add<Node>().at(g_Game_X, g_Game_Y)),
      awaySide(rules::awaySide(g_Data.awayData)),
      mySide(rules::mySide(g_Data)),
      awayPower(rules::awaySquadPower(g_Data, awaySide)),
      myPower(g_Data.getSoldierPowerWithSpecialistBonus(true)) {
  fInitBattleData();
  ui::play(Sound::RobotStart);
  // The floors do not exist yet; the delay lets multiInit build them before the cut uses them.
  runCut(1.5F, &Scene_Multi::fcut2_drills);
  multiInit();
}

// The delay counts from the call, so cuts scheduled together run side by side: fcut2_drills asks
// for 0.5 and 2.5 seconds, which leaves 2 seconds of drilling.
void Scene_Multi::runCut(float seconds, void (Scene_Multi::*cut)()) {
  run(sequence(delay(seconds), call([this, cut] { (this->*cut)(); })));
}

void Scene_Multi::update(float dt) {
  g_Data.updateGame(dt);
  if (isDrilling) {
    awayFloor->throwSparks();
    myFloor->throwSparks();
  }
}

void Scene_Multi::fInitBattleData() {
  battle = rules::drawQuickMatch(g_Data, myPower, awayPower);
}

BattleFloor& Scene_Multi::floorOf(bool isAway) const {
  return isAway ? *awayFloor : *myFloor;
}

// ---- Building

void Scene_Multi::multiInit() {
  multiInit_sub(true);
  multiInit_sub(false);
  auto& panel = stage.add<ui::OperatorBox>(ui::OperatorFace::Calm, tr(Text::BattleStarting));
  operatorBox = &panel.at(ui::kLayoutSize.width / 2, 724).tag(TAG_OPERATOR);
}

void Scene_Multi::multiInit_sub(bool isAway) {
  addBand(isAway);
  const SideLayout& layout = layoutOf(isAway);
  // The floor stands at twice its size and slides about, but shows only within its strip of the layout.
  auto& strip = stage.add<Clip>(Size{ui::kLayoutSize.width, kStripHeight}).at(0, layout.floorY);
  auto& floor = strip.add<BattleFloor>(isAway ? awaySide : mySide, 0).tag(layout.floorTag);
  (isAway ? awayFloor : myFloor) = &floor;
}

void Scene_Multi::addBand(bool isAway) {
  const SideLayout& layout = layoutOf(isAway);
  ui::addBox(stage, {0, layout.bandY, 480, 64}, layout.band);
  // The name stands on this line and the record hangs from it: 267 + 33 = 300 for the opponent,
  // 586 + 32 = 618 for this player.
  const float middle = bandMiddle(isAway);
  const Color ink = isAway ? Colors::White : Colors::Green;
  const std::string& name = isAway ? g_Data.awayName : g_Data.myName;
  stage.add<Label>(oneLine(name), 18)
      .cutToFit(kNameWidth)
      .color(ink)
      .anchor(Anchor::BottomRight)
      .at(430, middle);
  auto& record = stage.add<Label>(recordText(isAway), 18).color(ink).anchor(Anchor::TopRight);
  (isAway ? awayRecord : myRecord) = &record.at(430, middle).tag(layout.recordTag);
  const std::string& country = isAway ? g_Data.awayCountryCode : g_Data.myCountryCode;
  stage.add<Sprite>(raid::flagPicture(rules::flagCode(g_Data, country))).anchor(Anchor::Left).at(440, middle);
}

std::string Scene_Multi::recordText(bool isAway) const {
  if (isAway) {
    return fmt::format("({}W/{}L/{}Max)", awaySide.wins, awaySide.losses, awaySide.streaks);
  }
  return fmt::format("({}W/{}L/{}Max)", g_Data.mltwincnt, g_Data.mltlostcnt, g_Data.mltmaxstreakcnt);
}

// ---- The cuts

void Scene_Multi::fcut2_drills() {
  leaveRoomJNI();
  awayFloor->fcut2_sub();
  myFloor->fcut2_sub();
  ui::play(Sound::HeavyLanding);
  runCut(0.5F, &Scene_Multi::fStartDrilling);
  runCut(2.5F, &Scene_Multi::fcut3_boss);
}

void Scene_Multi::fStartDrilling() {
  isDrilling = true;
  awayFloor->startDrilling();
  myFloor->startDrilling();
  ui::play(Sound::Drilling);
}

void Scene_Multi::fcut3_boss() {
  ui::stopAllSounds();
  // Ends the sparks that update throws on each frame.
  isDrilling = false;
  fcut3_sub(true);
  fcut3_sub(false);
  ui::play(Sound::Boom);
  operatorBox->show(ui::OperatorFace::Calm)
      .say(tr(Format::SuperZombieAppeared, battle.bossIdx + 1, static_cast<double>(battle.myBossHp)));
  run(sequence(delay(2), ui::playing(Sound::BossAlert)));
  runCut(3.5F, isRematch ? &Scene_Multi::fcut4b_Rematch : &Scene_Multi::fcut4_soldiers);
}

void Scene_Multi::fcut3_sub(bool isAway) {
  const actors::BossLook look{.index = battle.bossIdx,
                              .isGiant = isAway ? battle.isAwayBossGiant : battle.isMyBossGiant,
                              .isInjured = isAway ? battle.isAwayBossInjured : battle.isMyBossInjured};
  floorOf(isAway).fcut3_sub(look);
  const std::string words =
      fmt::format("{} {}\n{}", look.isInjured ? tr(Text::Injured) : "", look.isGiant ? tr(Text::Giant) : "",
                  tr(g_Data.bossTbl[battle.bossIdx].nameTextId));
  // Injury outranks size here: a boss that is both gets both words, but the white ink.
  Color ink = Colors::Green;
  if (look.isInjured) {
    ink = Colors::White;
  } else if (look.isGiant) {
    ink = Colors::Orange;
  }
  auto& label = stage.add<Label>(words, 18).align(Align::Left).shrinkToFit(kNameWidth).color(ink);
  label.anchor(Anchor::Left).at(10, bandMiddle(isAway)).z(1).opacity(0);
  // The tag lets fcut7_sub take the label away, so that a rematch's label does not land on top of
  // it.
  label.tag(layoutOf(isAway).bossLabelTag).run(sequence(delay(2), fadeIn(0.2F)));
}

void Scene_Multi::fcut4_soldiers() {
  awayFloor->fcut4_sub();
  myFloor->fcut4_sub();
  operatorBox->say(tr(Format::SquadsReady, static_cast<double>(myPower)));
  runCut(4, &Scene_Multi::fcut5_attack);
}

void Scene_Multi::fcut4b_Rematch() {
  awayFloor->fcut4b_sub();
  myFloor->fcut4b_sub();
  runCut(1, &Scene_Multi::fcut5_attack);
}

void Scene_Multi::fcut5_attack() {
  gunLoopSound.start(Sound::GunLoop);
  awayFloor->fcut5_sub();
  myFloor->fcut5_sub();
  operatorBox->show(ui::OperatorFace::Alarmed).say(tr(Text::Attack), 50);
  runCut(2, &Scene_Multi::fcut6_battle);
}

void Scene_Multi::fcut6_battle() {
  auto& flash = ui::addBox(*this, {{0, 0}, ui::windowSize()}, Colors::White, 0).z(kEffectZ);
  // The flash waits 4.2 seconds and brightens for 1, so it peaks at 5.2, just when fcut7_end
  // changes the picture beneath it. It is a child of the scene, not of the stage, to cover the
  // whole window.
  flash.run(sequence(delay(4.2F), fadeTo(1, 128), fadeTo(0.5F, 0), removeSelf()));
  runCut(5.2F, &Scene_Multi::fcut7_end);
  fcut6_sub(true);
  fcut6_sub(false);
  runCut(2, &Scene_Multi::fRatioAnimEnd);
}

void Scene_Multi::fcut6_sub(bool isAway) {
  floorOf(isAway).fcut6_sub();
  const SideLayout& layout = layoutOf(isAway);
  battles::OddsNumber::addOver(stage, {240, layout.oddsY}, layout.oddsTag);
}

void Scene_Multi::fRatioAnimEnd() {
  for (const bool isAway : {true, false}) {
    if (auto* odds = stage.find<battles::OddsNumber>(layoutOf(isAway).oddsTag)) {
      // Each side's number settles on the chance of its own power against its own boss, 2 seconds
      // into the cut.
      odds->settle(rules::winChance(powerOf(isAway), bossHpOf(isAway)));
    }
  }
}

void Scene_Multi::fcut7_end() {
  gunLoopSound.stop();
  ui::setSpeed(1);
  if (battle.result != MatchResult::Rematch) {
    battles::playResultMusic(battle.isMyWin ? ui::Music::Won : ui::Music::Lost);
  }
  fcut7_sub(true);
  fcut7_sub(false);
  // The battle is counted before the records are written again and before fShowOutcome passes the
  // streak to the popup, so both show the data as it stands after this battle.
  rules::countQuickMatchEnd(g_Data, battle.result);
  awayRecord->text(recordText(true));
  myRecord->text(recordText(false));
  const bool won = battle.isMyWin;
  operatorBox->show(won ? ui::OperatorFace::Pleased : ui::OperatorFace::Calm)
      .say(tr(won ? Text::SuperZombieDefeated : Text::SuperZombieLost), 16);
  // Has to come before fShowOutcome, which sets the flag again for a rematch. In the other order
  // the flag would be lost, and fcut3_boss would go on to fcut4_soldiers.
  isRematch = false;
  fShowOutcome();
}

// The word over the whole battle, and what follows it: the popup, or the next round.
void Scene_Multi::fShowOutcome() {
  const Vec2 middle{240, 365};
  // The blinking word lasts 0.5 + 1 = 1.5 seconds. The popup opens and a rematch's boss cut starts
  // after the same 1.5 seconds, so these delays belong together.
  switch (battle.result) {
    case MatchResult::Won:
      quick_match::addBlinkingStamp(stage, "text_win.png", middle);
      popup_Result(true, g_Data.multiStreak);
      break;
    case MatchResult::Lost:
      quick_match::addBlinkingStamp(stage, "text_lose.png", middle);
      popup_Result(false, 0);
      break;
    case MatchResult::Rematch:
      quick_match::addBlinkingStamp(stage, "text_rematch.png", middle);
      isRematch = true;
      fInitBattleData();
      runCut(1.5F, &Scene_Multi::fcut3_boss);
      break;
  }
}

void Scene_Multi::fcut7_sub(bool isAway) {
  const SideLayout& layout = layoutOf(isAway);
  // The stamp tells the side's own roll, while the word over the whole battle comes from
  // battle.result.
  quick_match::addStamp(stage, winsRoll(isAway) ? "text_success.png" : "text_fail.png", {240, layout.oddsY});
  floorOf(isAway).fcut7_sub();
  stage.removeChild(layout.bossLabelTag);
}

// ---- Leaving

void Scene_Multi::leave() {
  hideMediumAdJNI();
  // Repeated from fcut7_end, which has not run if the player leaves in mid-battle.
  ui::setSpeed(1);
  ui::stopMusic();
  leaveTo(Screen::Main, Sound::Back);
}
