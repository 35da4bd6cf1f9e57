// Opening each of the base's six screens late in a game, when their lists are fullest.

#include <string>

#include "bench/fixture.h"
#include "ui/navigation.h"

namespace {

constexpr const char* kLateGame = R"(
set saved 999
set tutorial{0..59} true
set curFlr 990
set bnkBal 98765432100
set smp{0..15}Cnt 12345
set carLvl 9
set drlLvl 9
set bdyLvl 9
set turLvl 9
set solLvl 9
set solCnt 3
set spelNorm{0..10}isOpen true
set spelHigh{0..6}isOpen true
set spelRare{0..2}isOpen true
set rescue{0..19}avail true
set boss{0..9}canResrch true
)";

// The screen is shown once beforehand, which loads its pictures.
void openFacility(benchmark::State& state, const std::string& className, ui::Screen screen) {
  bench::measureOpening(state, kLateGame + ("start " + className + "\nwait 1"), screen);
}

BENCHMARK_CAPTURE(openFacility, vehicleBay, "Scene_Car", ui::Screen::Car)->Apply(bench::asFrames);
BENCHMARK_CAPTURE(openFacility, workshop, "Scene_Robot", ui::Screen::Robot)->Apply(bench::asFrames);
BENCHMARK_CAPTURE(openFacility, barracks, "Scene_Soldier", ui::Screen::Soldier)->Apply(bench::asFrames);
BENCHMARK_CAPTURE(openFacility, commandCentre, "Scene_CommCenter", ui::Screen::CommCenter)
    ->Apply(bench::asFrames);
BENCHMARK_CAPTURE(openFacility, patrols, "Scene_Patrol", ui::Screen::Patrol)->Apply(bench::asFrames);
BENCHMARK_CAPTURE(openFacility, enhanceCentre, "Scene_Enhance", ui::Screen::Enhance)->Apply(bench::asFrames);

}  // namespace
