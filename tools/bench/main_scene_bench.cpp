// The tower with everything on it: a full squad, every booster, the laser firing and the bomb maker
// at work. Deep floors must cost no more than shallow ones.

#include <string>

#include "bench/fixture.h"
#include "ui/navigation.h"

namespace {

std::string fullTower(int floor) {
  return R"(
set saved 999
set tutorial{0..59} true
set bnkBal 98765432100
set smp{0..15}Cnt 12345
set carLvl 10
set drlLvl 10
set bdyLvl 10
set turLvl 10
set solLvl 10
set solCnt 5
set cashCuDetLvl 1
set cashBoDetLvl 1
set cashCaDronCnt 10
set cashSmpPrsLvl 10
set cashLaserLvl 10
set cashLaserStat 2
set cashSArmsLvl 10
set cashBBstrLvl 10
set cashPShipLvl 10
set cashBMakeLvl 10
set isEndless true
set curFlr )" +
         std::to_string(floor) +
         R"(
start MainGame
wait 2
tap 450 30
wait 3
)";
}

void tower(benchmark::State& state) {
  bench::measureScreen(state, fullTower(static_cast<int>(state.range(0))));
}
BENCHMARK(tower)->Arg(100)->Arg(1'000'000)->Apply(bench::asFrames);

// A finger dragging the tower up and down as fast as it can.
void scrolling(benchmark::State& state) {
  replay::Rig rig;
  if (!bench::play(state, rig, fullTower(100))) {
    return;
  }
  int frame = 0;
  rig.input(engine::InputEvent::Kind::TouchBegan, {240, 400});
  bench::measureFrames(state, rig.renderer(), rig.director(), [&rig, &frame] {
    const float y = (++frame / 10 % 2 == 0) ? 100.0F : 700.0F;
    rig.input(engine::InputEvent::Kind::TouchMoved, {240, y});
  });
}
BENCHMARK(scrolling)->Apply(bench::asFrames);

// Back to the tower from the vehicle bay, up to and including its first frame's draws.
void returning(benchmark::State& state) {
  bench::measureOpening(state, fullTower(100) + "close\nstart Scene_Car\nwait 1\n", ui::Screen::Main);
}
BENCHMARK(returning)->Apply(bench::asFrames);

}  // namespace
