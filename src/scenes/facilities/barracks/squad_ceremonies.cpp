/*
 * Stages the two ceremonies of the barracks, a replacement and a reinforcement. Both run on timed
 * actions begun in their constructors: the newcomer jumps in, landAndFire plays the salvo, and a
 * last call shows the power before and after. They only read g_Data, and expect it to hold the new
 * level or headcount already.
 */
#include "scenes/facilities/barracks/squad_ceremonies.h"

#include <array>

#include "actors/squad.h"
#include "model/rules/barracks.h"
#include "ui/kit.h"

namespace facilities {
namespace {

// Marks the firing animation, so that ceaseFire stops it and leaves a soldier's other actions
// alone.
constexpr int kFiringAction = 260;

struct Place {
  float x;
  float aboveStage;
  int z;
};

// Slots fill from the middle outwards: the centre, the pair beside it, a little higher and drawn
// behind, then the outer pair.
constexpr std::array<Place, kMaxSquadSize> kFormation{
    {{240, 0, 1}, {178, 24, 0}, {302, 24, 0}, {116, 0, 1}, {364, 0, 1}}};

std::string atEase(int level) {
  return actors::soldierIcon(level);
}

FrameNames firingPoses() {
  return actors::memberPoses({.soldierLevel = g_Data.solLvl}, 0);
}

}  // namespace

Sprite& SquadCeremony::addSoldier(Vec2 feet) {
  // Whoever is added here takes part in the salvo. The list only points to the figures, which have
  // to stay on the stage until ceaseFire has run.
  return *soldiers_.emplace_back(&addFigure(firingPoses().front(), feet));
}

Action SquadCeremony::landAndFire() {
  return sequence(scaleTo(0.05F, kStageScale, 1.8F), scaleTo(0.05F, kStageScale),
                  call([this] { Cerem_AllShoot(); }), delay(1), call([this] { ceaseFire(); }));
}

// In company each keeps a pace of his own, so that the line fires out of step.
void SquadCeremony::Cerem_AllShoot() {
  for (Sprite* soldier : soldiers_) {
    // A scatter of 7 makes a frame last 0.057 seconds instead of 0.05. A soldier alone keeps the
    // plain pace.
    const float lag = soldiers_.size() > 1 ? ui::scatter(10) / 1000 : 0;
    soldier->run(forever(animate(firingPoses(), 0.05F + lag)), kFiringAction);
  }
  gunfire_.start(Sound::GunLoop);
}

void SquadCeremony::ceaseFire() {
  gunfire_.stop();
  for (Sprite* soldier : soldiers_) {
    soldier->stopAction(kFiringAction);
    soldier->frame(atEase(g_Data.solLvl));
  }
}

Ceremony_ChangeSoldier::Ceremony_ChangeSoldier() {
  const Vec2 centre{g_Game_Center_X, kStageY};
  // The old soldier is added as a plain figure and so does not fire. He is gone after one second,
  // just as the new one jumps; the landing follows at 1.5 and the result at about 2.6.
  addFigure(atEase(g_Data.solLvl - 1), centre).run(sequence(delay(0.5F), fadeOut(0.5F)));
  addSoldier({across(540), kStageY})
      .run(sequence(delay(1), jumpTo(0.5F, centre, 200), landAndFire(), call([this] { Cerem_ChSol2(); })));
}

void Ceremony_ChangeSoldier::Cerem_ChSol2() {
  const int level = g_Data.solLvl;
  const int headcount = rules::squadSize(g_Data);
  showResult(Text::ReplacementBanner, Text::Ap, rules::squadTablePower(g_Data, level - 1, headcount),
             rules::squadTablePower(g_Data, level, headcount));
  add<Label>(tr(g_Data.solTbl[level - 1].nameTextId), 18)
      .anchor(Anchor::BottomCentre)
      .at(g_Game_Center_X, 350);
}

Ceremony_IncSoldier::Ceremony_IncSoldier() {
  const auto feetAt = [](const Place& place) { return Vec2{across(place.x), kStageY + place.aboveStage}; };
  // After recruiting, solCnt is both the number of soldiers already in line and the slot of the
  // newcomer. With 2, slots 0 and 1 are filled and the recruit lands on slot 2, at x 302. It has
  // to stay below kMaxSquadSize.
  for (int slot = 0; slot < g_Data.solCnt; ++slot) {
    addSoldier(feetAt(kFormation[slot])).z(kFormation[slot].z);
  }
  const Place& vacancy = kFormation[g_Data.solCnt];
  addSoldier({across(580), 600})
      .z(vacancy.z)
      .run(sequence(delay(0.5F), jumpTo(0.5F, feetAt(vacancy), 100), landAndFire(),
                    call([this] { Cerem_IncSol2(); })));
}

void Ceremony_IncSoldier::Cerem_IncSol2() {
  const int headcount = rules::squadSize(g_Data);
  showResult(Text::ReinforcementBanner, Text::Ap,
             rules::squadTablePower(g_Data, g_Data.solLvl, headcount - 1),
             rules::squadTablePower(g_Data, g_Data.solLvl, headcount));
}

}  // namespace facilities
