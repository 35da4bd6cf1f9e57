/*
 * Checks frame pacing, the window's size and icon, and the main loop that turns SDL events into
 * calls on a scene and its application. The loop tests run a real machine with an offscreen
 * window: a small game queues events or counts frames, then asks for the close that lets the run
 * return. Scene and application write to one shared log, so a test compares both what was called
 * and in which order.
 */
#include <tuple>

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "packing/packed_pixels.h"
#include "platform/loop/frame_pacer.h"
#include "platform/machine.h"
#include "platform/net/curl_client.h"
#include "support/temp_folder.h"
#include "util/thread_time.h"

namespace {

using namespace std::chrono_literals;
using engine::PixelSize;
using platform::FramePacer;
using testing::ElementsAre;
using Log = std::vector<std::string>;

TEST(FramePacer, GivesSixtyFramesASecondOnAnyMonitor) {
  for (const int hertz : {30, 50, 60, 144}) {
    FramePacer pacer({});
    int frames = 0;
    // Both ends are included, so ten seconds give 600 frames and the one due at time zero. At 30
    // hertz a refresh has to yield two frames on average, at 144 many yield none.
    for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
      // Multiplying before dividing keeps the rounding of each refresh from adding up over the ten
      // seconds.
      frames += pacer.takeDueFrames(FramePacer::Clock::time_point(10'000'000'000ns * refresh / (10 * hertz)));
    }
    EXPECT_EQ(frames, 601) << hertz;
  }
}

TEST(FramePacer, LetsALongStallGo) {
  FramePacer pacer({});
  const FramePacer::Clock::time_point late(1h);
  // An hour behind, the pacer hands out its cap once and drops the rest: asked again at the same
  // moment it gives nothing, and the next frame is at most one frame away.
  EXPECT_EQ(pacer.takeDueFrames(late), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.takeDueFrames(late), 0);
  EXPECT_LE(pacer.nextFrame() - late, FramePacer::kFrame);
}

// The icon is asked for by its name and found packed; one that is not there, or does not read, is told.
TEST(Window, AnIconThatIsMissingOrDamagedIsReported) {
  const std::string icon = packing::packPixels({1, 1}, std::vector<std::uint8_t>{255, 0, 0, 255}, 1);
  // Each row holds the stored name, its bytes, and the names expected as missing and as damaged. A
  // missing icon is told by the name asked for, a damaged one by the name of the packed file that
  // was found.
  for (const auto& [stored, bytes, missing, damaged] :
       std::vector<std::tuple<std::string, std::string, Log, Log>>{
           {"icon.png.pixels", icon, {}, {}},
           {"other.png.pixels", icon, {"icon.png"}, {}},
           {"icon.png.pixels", "damaged", {}, {"icon.png.pixels"}}}) {
    const TempFolder package;
    package.write(stored, bytes);
    platform::Machine machine({.size = PixelSize{40, 40}, .isOffscreen = true},
                              platform::PackageFolder(package.path()));
    machine.setIcon("icon.png");
    platform::CurlClient http;
    // The platform gives the package through a more general type; the cast reaches the lists of
    // this kind of folder, and throws if it is another kind.
    const auto& folder = dynamic_cast<const platform::PackageFolder&>(machine.platform(http).package);
    EXPECT_THAT(folder.missing(), testing::ElementsAreArray(missing)) << stored << " " << bytes;
    EXPECT_THAT(folder.damaged(), testing::ElementsAreArray(damaged)) << stored << " " << bytes;
  }
}

TEST(Window, OpensAtThreeToFiveInsideTheDisplay) {
  // Both sizes are whole multiples of 3 x 5, so the shape is exact: 194 times gives 582 x 970,
  // limited by the display's height, and 180 times gives 540 x 900, limited by its width.
  EXPECT_EQ(platform::windowSizeFor({1920, 1080}), (PixelSize{582, 970}));
  EXPECT_EQ(platform::windowSizeFor({600, 2000}), (PixelSize{540, 900}));
}

class ListeningScene : public engine::Scene {
 public:
  explicit ListeningScene(Log& log) : log_(log) { listenToTouches(true); }

  bool onTouchBegan(engine::Vec2 point) override {
    note("began", point);
    return true;
  }
  void onTouchMoved(engine::Vec2 point) override { note("moved", point); }
  void onTouchEnded(engine::Vec2 point) override { note("ended", point); }
  void onTouchCancelled() override { log_.emplace_back("cancelled"); }
  void onKeyReleased() override { log_.emplace_back("back"); }

 private:
  void note(const std::string& what, engine::Vec2 point) {
    // Rounded to whole numbers, so that the expected logs can be written as plain text.
    log_.push_back(what + " " + std::to_string(std::lround(point.x)) + " " +
                   std::to_string(std::lround(point.y)));
  }

  // Belongs to the game, which writes its own background and foreground entries there too.
  Log& log_;
};

// Finds the events waiting at its launch, and closes the window once they have been handled.
struct ListeningGame : engine::Application {
  using Application::Application;

  bool launch() override {
    director().setDesignSize({480, 800});
    director().runWithScene([this] { return std::make_unique<ListeningScene>(log); });
    for (SDL_Event& event : events) {
      // Queued here, once the machine exists, and SDL copies each event, so the order in the
      // vector is the order of handling.
      SDL_PushEvent(&event);
    }
    return true;
  }
  void runFrame() override {
    Application::runFrame();
    // The range of types runs from quit over window and key events to the mouse buttons, so it
    // covers all that the tests queue. While one still waits, the window stays open.
    if (SDL_HasEvents(SDL_QUIT, SDL_MOUSEBUTTONUP) == SDL_FALSE) {
      platform::Machine::requestClose();
    }
  }
  void enterBackground() override { log.emplace_back("background"); }
  void enterForeground() override { log.emplace_back("foreground"); }

  std::vector<SDL_Event> events;
  Log log;
};

// The default point is the middle of the 400 x 400 window, which the scene sees as 240 400.
SDL_Event mouse(Uint32 type, Uint8 button, int x = 200, int y = 200) {
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
  return {.key = {.type = type, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 change) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

// The window shows the design area at half its size, between bars of 80 pixels.
Log logOf(std::vector<SDL_Event> events) {
  const TempFolder package;
  platform::Machine machine({.size = PixelSize{400, 400}, .isOffscreen = true},
                            platform::PackageFolder(package.path()));
  platform::CurlClient http;
  // Declared after the machine and the client that its platform is made from, so it is destroyed
  // before them.
  ListeningGame game(machine.platform(http));
  game.events = std::move(events);
  EXPECT_TRUE(machine.run(game));
  return game.log;
}

class MainLoop : public testing::Test {
 protected:
  // Set before a test's body creates its machine, so SDL uses its dummy driver and the loop needs
  // no sound device.
  MainLoop() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Counts its frames and closes the window after half a second of them.
struct CountingGame : engine::Application {
  using Application::Application;

  bool launch() override {
    director().setDesignSize({480, 800});
    director().runWithScene([] { return std::make_unique<engine::Scene>(); });
    return true;
  }
  void runFrame() override {
    Application::runFrame();
    // Equality asks for the close just once, even if another frame were to run before the loop
    // ends.
    if (++frames == kFrames) {
      platform::Machine::requestClose();
    }
  }
  void enterBackground() override {}
  void enterForeground() override {}

  static constexpr int kFrames = 30;
  int frames = 0;
};

TEST_F(MainLoop, RunsSixtyFramesASecondAndSleepsBetweenThem) {
  const TempFolder package;
  platform::Machine machine({.size = PixelSize{400, 400}, .isOffscreen = true},
                            platform::PackageFolder(package.path()));
  platform::CurlClient http;
  CountingGame game(machine.platform(http));
  const auto began = std::chrono::steady_clock::now();
  const auto busyBefore = util::threadTime();
  EXPECT_TRUE(machine.run(game));
  const auto busy = util::threadTime() - busyBefore;
  const auto spent = std::chrono::steady_clock::now() - began;
  // Thirty frames have 29 gaps between them, and the first need not wait.
  EXPECT_GE(spent, (CountingGame::kFrames - 1) * FramePacer::kFrame);
  // Counts the processor time of this thread alone: a loop that spun while waiting would use
  // nearly all of the time spent.
  EXPECT_LT(busy, spent / 4);
}

// A window point becomes ((x - 80) * 2, (400 - y) * 2), since the scene's y grows upwards: 90, 390
// gives 20 20. The press at x = 20 is in a bar and starts nothing, so its release is silent too,
// as is motion without a touch. Releasing the right button does not end the left one's touch. A
// touch begun inside may end in a bar, where 70 gives -20.
TEST_F(MainLoop, TheLeftButtonIsTheTouchExceptInTheBars) {
  EXPECT_THAT(
      logOf({motion(90, 90), mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 200),
             mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 390), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
             motion(200, 100), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 100)}),
      ElementsAre("began 20 20", "moved 240 600", "ended -20 600"));
}

TEST_F(MainLoop, EscapeAndTheBackButtonActOnRelease) {
  EXPECT_THAT(logOf({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_SPACE),
                     mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1)}),
              ElementsAre("back", "back"));
}

TEST_F(MainLoop, MinimisingIsTheBackgroundAndLosingFocusIsNot) {
  // Losing the focus cancels the touch at once, so the later release logs no "ended".
  EXPECT_THAT(logOf({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), window(SDL_WINDOWEVENT_FOCUS_LOST),
                     mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              ElementsAre("began 240 400", "cancelled"));
  // The repeated minimise and the maximise after the restore change nothing, so each entry appears
  // once.
  EXPECT_THAT(logOf({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED),
                     window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MAXIMIZED)}),
              ElementsAre("background", "foreground"));
}

TEST_F(MainLoop, ClosingWorksInTheBackground) {
  // No "foreground" follows: the quit ends the run without the window being restored first.
  EXPECT_THAT(logOf({window(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}}), ElementsAre("background"));
}

}  // namespace
