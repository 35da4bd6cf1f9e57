// Opening each screen from the tower the first time. Each case reports the longest frame of the second
// after the change, which is what a player sees stall.

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/screens.h"
#include "bench/everything_built.h"
#include "bench/fixture.h"
#include "ui/navigation.h"

namespace {

constexpr int kFramesAfterChange = 60;
constexpr int kOpenings = 5;

const std::string kEverythingBuilt = std::string(bench::kEverythingBuiltKeys) + "start MainGame\nwait 1\n";

// The update and the draw calls of a frame; rasterising, which follows untimed, is left out, as in the other
// cases.
double frameMilliseconds(replay::Rig& rig) {
  const auto began = std::chrono::steady_clock::now();
  rig.runFrames(1);
  rig.director().draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// The longest of the frames that follow a change of screen. Each is rasterised after it is timed, so that
// none is charged for drawing those before it, as it would be when a texture that they drew goes.
double openingMilliseconds(replay::Rig& rig, ui::Screen screen, int frames) {
  rig.director().replaceScene([screen] { return app::createScene(screen); });
  double worst = 0;
  for (int frame = 0; frame < frames; ++frame) {
    worst = std::max(worst, frameMilliseconds(rig));
    benchmark::DoNotOptimize(rig.renderer().readFrame());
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

// The screen before is shown for three seconds as a window shows it: each frame rasterised, and one every
// sixtieth of a second, so that what it decodes in the background has the time that it has in play, and
// the next screen is not charged for drawing a backlog of its frames.
void showFor3Seconds(replay::Rig& rig, ui::Screen screen) {
  constexpr int kFrames = 180;
  constexpr std::chrono::microseconds kFrame{16'667};
  rig.director().replaceScene([screen] { return app::createScene(screen); });
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    rig.runFrames(1);
    rig.director().draw();
    benchmark::DoNotOptimize(rig.renderer().readFrame());
    std::this_thread::sleep_until(next += kFrame);
  }
}

// As a player meets a screen: the one before it has been drawn for a while, so the pages they share and
// those it preloaded are textures already.
void firstVisit(benchmark::State& state, ui::Screen before, ui::Screen screen) {
  double longest = 0;
  for ([[maybe_unused]] auto opening : state) {
    replay::Rig rig;
    if (!bench::play(state, rig, kEverythingBuilt)) {
      return;
    }
    showFor3Seconds(rig, before);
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
BENCHMARK_CAPTURE(firstVisit, towerFromDailyBonus, ui::Screen::Daily, ui::Screen::Main)->Apply(asOpenings);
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
