/*
 * Carries out the commands of a replay script on a Rig: they prepare saved keys, clock and server
 * answers, start and stop the game, send it touches and run its frames. A table pairs command
 * names with handlers, which read their words from Arguments by index and keep no state of their
 * own between calls. Game time passes where a handler runs frames, so the waits, the host
 * callbacks and the entry functions drive the game from here. A ScriptError means that the script
 * itself is wrong, a Failure that the game was not in the state the script expected.
 */
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "app/screens.h"
#include "bridge/callback_names.h"
#include "packing/names.h"
#include "replay/command.h"
#include "replay/monkey.h"
#include "replay/saved_keys.h"
#include "replay/sight.h"
#include "ui/game_scene.h"
#include "util/base64.h"

namespace replay {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kPatienceSeconds = 120;
constexpr double kLongestWaitSeconds = 1e7;

engine::Vec2 pointAt(const Arguments& arguments, std::size_t index) {
  return {arguments.number<float>(index), arguments.number<float>(index + 1)};
}

void set(Rig& rig, const Arguments& arguments) {
  setKeys(rig, arguments.text(0), arguments.text(1));
}

void resizeWindow(Rig& rig, const Arguments& arguments) {
  const engine::PixelSize size{arguments.number(0), arguments.number(1)};
  if (size.width < 1 || size.height < 1) {
    throw ScriptError("a window needs a width and a height");
  }
  rig.renderer().resize(size);
}

// A leading sign makes the time relative: "+90" moves the clock on by 90 seconds and "-90" back by
// as many. Anything else is parsed as a time to set.
void setClock(Rig& rig, const Arguments& arguments) {
  const std::string& time = arguments.text(0);
  if (time.starts_with('+') || time.starts_with('-')) {
    // Parsed as 32 bits but held in 64, so that negating it below cannot wrap.
    const std::int64_t seconds = parseNumber<std::uint32_t>(time.substr(1));
    rig.moveClock(time.starts_with('+') ? seconds : -seconds);
  } else {
    rig.setClock(parseTime(time));
  }
}

void answerConfiguration(Rig& rig, const Arguments& arguments) {
  rig.setConfiguration(arguments.text(0));
  rig.server().answer("/config.php?", base64_encode(arguments.text(0).c_str(), 0));
}

void answerSupport(Rig& rig, const Arguments& arguments) {
  rig.server().answer("/cs.php?", base64_encode(arguments.text(0).c_str(), 0));
}

// A picture that the package holds packed is sent as the PNG or JPEG that its name says, as a server would.
std::optional<std::string> servedFile(Rig& rig, const std::string& name) {
  // The name that was opened can differ from the one asked for: its suffix tells whether the bytes
  // are packed, while the asked name picks the format to encode. The result is empty if the file
  // is absent, or if a packed picture cannot be decoded or encoded.
  auto [file, opened] = rig.package().openPicture(name);
  if (!opened.bytes || !file.ends_with(packing::kPackedSuffix)) {
    return std::move(opened.bytes);
  }
  const auto image = rig.equipment().images.decode(*opened.bytes);
  return image ? rig.equipment().images.encode(*image, name) : std::nullopt;
}

void answerWithFile(Rig& rig, const Arguments& arguments) {
  const auto bytes = servedFile(rig, arguments.text(1));
  if (!bytes) {
    throw ScriptError("the package has no file " + arguments.text(1));
  }
  rig.server().answer(arguments.text(0), *bytes);
}

void answerHostQuestion(Rig& rig, const Arguments& arguments) {
  rig.host().answer(arguments.text(0), arguments.text(1));
}

void start(Rig& rig, const Arguments& arguments) {
  // An unknown screen name throws before the rig is started.
  rig.start(arguments.size() == 0 ? std::nullopt : std::optional(screenNamed(arguments.text(0))));
}

void wait(Rig& rig, const Arguments& arguments) {
  const auto seconds = arguments.number<double>(0);
  // Checked before the product is narrowed to int. At 60 frames a second, for instance, the
  // longest wait would be 600,000,000 frames, which still fits.
  if (seconds < 0 || seconds > kLongestWaitSeconds) {
    throw ScriptError("cannot wait that long");
  }
  rig.runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Also sees a fade between screens to its end, since a tap during one would be lost.
void waitUntil(Rig& rig, const std::string& what, const std::function<bool()>& holds) {
  bool hasHeld = false;
  for (int frame = 0; frame <= kPatienceSeconds * kFramesPerSecond; ++frame) {
    // Once the condition has held it is not asked again, so something that shows only briefly
    // during a fade still counts. The first check comes before any frame is run, so a wait that is
    // already met costs no time.
    hasHeld = hasHeld || holds();
    if (hasHeld && !rig.director().isChangingScene()) {
      return;
    }
    rig.runFrames(1);
  }
  throw Failure(fmt::format("waited {} s for {}; {}", kPatienceSeconds, what, describeScreen(rig)));
}

void waitForText(Rig& rig, const Arguments& arguments) {
  const std::string& text = arguments.text(0);
  waitUntil(rig, "the text " + quote(text), [&] { return !boxesOf(rig, text).empty(); });
}

void waitForScene(Rig& rig, const Arguments& arguments) {
  const std::string& name = arguments.text(0);
  // Called only for its exception: a misspelt name fails at once as a script error instead of
  // after the full 120 seconds.
  screenNamed(name);
  waitUntil(rig, name, [&] { return sceneName(rig) == name; });
}

// Either X Y, or a text and which of its labels is meant.
engine::Vec2 target(Rig& rig, const Arguments& arguments) {
  if (!arguments.words[0].isQuoted) {
    if (arguments.size() != 2) {
      throw ScriptError("give X and Y, or a text in double quotes");
    }
    return pointAt(arguments, 0);
  }
  // Labels count from 1, and the first is meant if no number is given. With three matches, 2 takes
  // boxes[1], while 0 and 4 fail below, before the subtraction could wrap.
  const std::size_t which = arguments.size() > 1 ? arguments.number<std::size_t>(1) : 1;
  const std::vector<engine::Rect> boxes = boxesOf(rig, arguments.text(0));
  if (which < 1 || which > boxes.size()) {
    throw Failure(fmt::format("expected label {} with the text {}, found {}; {}", which,
                              quote(arguments.text(0)), boxes.size(), describeScreen(rig)));
  }
  return boxes[which - 1].centre();
}

// The kind is a template parameter so that each instance has the plain signature that the table's
// handlers share.
template <Kind What>
void touch(Rig& rig, const Arguments& arguments) {
  rig.input(What, target(rig, arguments));
}

void drag(Rig& rig, const Arguments& arguments) {
  rig.drag(pointAt(arguments, 0), pointAt(arguments, 2));
}

void forceDraws(Rig& rig, const Arguments& arguments) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    rig.game().forceDraw(arguments.number(index));
  }
}

void callBack(Rig& rig, const Arguments& arguments) {
  if (!rig.isRunning()) {
    throw Failure("the game is not running");
  }
  try {
    // The words after the name are the callback's arguments. What it rejects as invalid is
    // reported as a mistake in the script, and the frame below is then not run.
    bridge::callByName(arguments.text(0), arguments.textsFrom(1));
  } catch (const std::invalid_argument& error) {
    throw ScriptError(error.what());
  }
  rig.runFrames(1);
}

// Posted, so that the entry function runs inside a frame as a button's callback would.
void enter(Rig& rig, const Arguments& arguments) {
  // Read before the frame runs, since the entry function may change the scene and the message
  // should name the one that was asked.
  const std::string screen = sceneName(rig);
  // Shared with the posted function, so that the flag outlives this call if that function is still
  // queued when it ends.
  const auto wasFound = std::make_shared<bool>(false);
  rig.director().post([&rig, wasFound, name = arguments.text(0)] {
    auto* const scene = dynamic_cast<ui::GameScene*>(&rig.scene());
    *wasFound = scene != nullptr && scene->enter(name);
  });
  rig.runFrames(1);
  if (!*wasFound) {
    throw Failure(screen + " has no entry function " + arguments.text(0));
  }
}

void forget(Rig& rig, const Arguments& /*none*/) {
  rig.host().forget();
  rig.audio().forget();
}

// The two numbers are the fewest and the most arguments. Handlers index their words without
// counting them first, so a minimum must cover what its handler reads: drag reads four numbers and
// target at least one word.
constexpr Command kCommands[] = {
    {"set", 2, 2, set},
    {"window", 2, 2, resizeWindow},
    {"language", 1, 1, [](Rig& rig, const Arguments& given) { rig.setLanguage(given.number(0)); }},
    {"seed", 1, 1, [](Rig& rig, const Arguments& given) { rig.setSeed(given.number<std::uint32_t>(0)); }},
    {"clock", 1, 1, setClock},
    {"answer config", 1, 1, answerConfiguration, true},
    {"answer support", 1, 1, answerSupport, true},
    {"answer url", 2, 2, answerWithFile},
    {"answer host", 2, 2, answerHostQuestion},

    {"start", 0, 1, start},
    {"kill", 0, 0, [](Rig& rig, const Arguments&) { rig.kill(); }},
    {"close", 0, 0, [](Rig& rig, const Arguments&) { rig.close(); }},
    {"background", 0, 0, [](Rig& rig, const Arguments&) { rig.game().enterBackground(); }},
    {"foreground", 0, 0, [](Rig& rig, const Arguments&) { rig.game().enterForeground(); }},

    {"wait", 1, 1, wait},
    {"wait text", 1, 1, waitForText},
    {"wait scene", 1, 1, waitForScene},

    {"tap", 1, 2, [](Rig& rig, const Arguments& given) { rig.tap(target(rig, given)); }},
    {"press", 1, 2, touch<Kind::TouchBegan>},
    {"move", 1, 2, touch<Kind::TouchMoved>},
    {"release", 1, 2, touch<Kind::TouchEnded>},
    {"drag", 4, 4, drag},
    {"back", 0, 0, [](Rig& rig, const Arguments&) { rig.input(Kind::BackKeyReleased); }},
    {"monkey", 1, 1, [](Rig& rig, const Arguments& given) { runMonkey(rig, given.number(0)); }},

    {"draws", 1, Command::kAny, forceDraws},
    {"host", 1, Command::kAny, callBack},
    {"enter", 1, 1, enter},
    {"forget", 0, 0, forget},
    {"shot", 1, 1, [](Rig& rig, const Arguments& given) { rig.saveShot(given.text(0)); }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> actionCommands() {
  return kCommands;
}

ui::Screen screenNamed(const std::string& name) {
  const std::optional<ui::Screen> screen = app::findScreen(name);
  if (!screen) {
    throw ScriptError("there is no screen " + name);
  }
  return *screen;
}

}  // namespace replay
