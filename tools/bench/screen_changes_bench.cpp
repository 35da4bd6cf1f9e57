// Opening each screen from the tower the first time. Each case reports the longest frame of the second
// after the change, which is what a player sees stall.

#include <algorithm>
#include <chrono>
#include <string>

#include "app/screens.h"
#include "bench/everything_built.h"
#include "bench/fixture.h"
#include "ui/navigation.h"

namespace {

constexpr int kFramesAfterChange = 60;
constexpr int kOpenings = 5;

const std::string kEverythingBuilt = std::string(bench::kEverythingBuiltKeys) + "start MainGame\nwait 1\n";

// The update and the draw calls of a frame; rasterising is left out, as in the other cases.
double frameMilliseconds(replay::Rig& rig) {
  const auto began = std::chrono::steady_clock::now();
  rig.runFrames(1);
  rig.director().draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// The longest of the frames that follow a change of screen.
double openingMilliseconds(replay::Rig& rig, ui::Screen screen, int frames) {
  rig.director().replaceScene([screen] { return app::createScene(screen); });
  double worst = 0;
  for (int frame = 0; frame < frames; ++frame) {
    worst = std::max(worst, frameMilliseconds(rig));
  }
  return worst;
}

// Nothing has been drawn before, so none of the screen's pages is a texture yet, not even those that it
// shares with the tower.
void firstOpening(benchmark::State& state, ui::Screen screen) {
  double longest = 0;
  for ([[maybe_unused]] auto opening : state) {
    replay::Rig rig;
    if (!bench::play(state, rig, kEverythingBuilt)) {
      return;
    }
    const double worst = openingMilliseconds(rig, screen, kFramesAfterChange);
    state.SetIterationTime(worst / 1000);
    longest = std::max(longest, worst);
  }
  state.counters["longest_ms"] = longest;
}

// As a player meets a screen: the one before it has been drawn for a while, so the pages they share and
// those it preloaded are textures already.
void firstVisit(benchmark::State& state, ui::Screen before, ui::Screen screen) {
  constexpr int kFramesBefore = 180;
  double longest = 0;
  for ([[maybe_unused]] auto opening : state) {
    replay::Rig rig;
    if (!bench::play(state, rig, kEverythingBuilt)) {
      return;
    }
    openingMilliseconds(rig, before, kFramesBefore);
    const double worst = openingMilliseconds(rig, screen, kFramesAfterChange);
    state.SetIterationTime(worst / 1000);
    longest = std::max(longest, worst);
  }
  state.counters["longest_ms"] = longest;
}

void asOpenings(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kOpenings)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(firstOpening, vehicleBay, ui::Screen::Car)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, workshop, ui::Screen::Robot)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, barracks, ui::Screen::Soldier)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, commandCentre, ui::Screen::CommCenter)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, patrol, ui::Screen::Patrol)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, enhanceCentre, ui::Screen::Enhance)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, shop, ui::Screen::Shop)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, options, ui::Screen::Option)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, help, ui::Screen::Help)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, title, ui::Screen::Title)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, dailyBonus, ui::Screen::Daily)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, openingFilm, ui::Screen::Opening)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstOpening, endingFilm, ui::Screen::Ending)->Apply(asOpenings);

BENCHMARK_CAPTURE(firstVisit, tower, ui::Screen::Title, ui::Screen::Main)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, vehicleBay, ui::Screen::Main, ui::Screen::Car)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, workshop, ui::Screen::Main, ui::Screen::Robot)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, barracks, ui::Screen::Main, ui::Screen::Soldier)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, commandCentre, ui::Screen::Main, ui::Screen::CommCenter)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, patrol, ui::Screen::Main, ui::Screen::Patrol)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, enhanceCentre, ui::Screen::Main, ui::Screen::Enhance)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, shop, ui::Screen::Main, ui::Screen::Shop)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, options, ui::Screen::Main, ui::Screen::Option)->Apply(asOpenings);
BENCHMARK_CAPTURE(firstVisit, dailyBonus, ui::Screen::Main, ui::Screen::Daily)->Apply(asOpenings);

}  // namespace
