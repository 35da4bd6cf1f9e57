/*
 * Answers the script commands that ask about the game or print its state. Each entry of kCommands
 * pairs a command name with its argument limits and a function, and the player looks the entry up
 * by name, checks the number of arguments and calls the function with the rig. The expect
 * functions compare the screen, the recorded host calls or the audio with the script's words,
 * mostly through require, which throws Failure on a mismatch. Names that the game could not know,
 * such as a host method that does not exist, throw ScriptError instead, so a misspelt script is
 * not mistaken for a failing game.
 */
#include <algorithm>

#include <fmt/format.h>

#include "replay/command.h"
#include "replay/saved_keys.h"
#include "replay/sight.h"

namespace replay {
namespace {

// Most checks come as "expect ..." and "expect no ...".
enum class Want : bool { None, Some };

// Presence and wish must agree: with Want::None and isThere true the test is true != false, and
// the message begins "expected no ...". Callers build `found` before the call, so it costs its
// time even when the check holds.
void require(Want want, bool isThere, const std::string& what, const std::string& found) {
  if (isThere != (want == Want::Some)) {
    throw Failure(fmt::format("expected {}{}; {}", want == Want::Some ? "" : "no ", what, found));
  }
}

// Needs at least the method's name in `call`. An argument that is empty or holds a blank, a line
// break or a quote mark is quoted, because joined bare it would blur where one word ends and the
// next begins.
std::string describeCall(const RecordingHost::Call& call) {
  std::string line = call.front();
  for (auto word = call.begin() + 1; word != call.end(); ++word) {
    line += " " + (word->empty() || word->find_first_of(" \n\"") != std::string::npos ? quote(*word) : *word);
  }
  return line;
}

std::string describeCalls(Rig& rig) {
  std::string lines = "host calls:";
  for (const RecordingHost::Call& call : rig.host().calls()) {
    lines += "\n  " + describeCall(call);
  }
  return lines;
}

std::string describeSounds(Rig& rig) {
  std::string lines = "sounds played:";
  for (const auto& [name, count] : rig.audio().played()) {
    lines += fmt::format("\n  {} x {}", name, count);
  }
  return lines;
}

// The wish is a template argument so that each form is a plain function that fits the pointer in
// Command.
template <Want Wanted>
void expectText(Rig& rig, const Arguments& arguments) {
  const std::string& text = arguments.text(0);
  require(Wanted, !boxesOf(rig, text).empty(), "text " + quote(text), describeScreen(rig));
}

template <Want Wanted>
void expectTextContaining(Rig& rig, const Arguments& arguments) {
  const std::string& part = arguments.text(0);
  const std::vector<ShownText> labels = shownTexts(rig);
  const bool isShown = std::any_of(labels.begin(), labels.end(), [&part](const ShownText& label) {
    // An empty part is found in any label, so it then only tells whether some text is shown.
    return label.text.find(part) != std::string::npos;
  });
  require(Wanted, isShown, "text containing " + quote(part), describeScreen(rig));
}

// Arguments that the script leaves out may be anything.
template <Want Wanted>
void expectCall(Rig& rig, const Arguments& arguments) {
  // Called just for its ScriptError: without it a misspelt method would make "expect no call" pass
  // every time.
  methodNamed(arguments.text(0));
  const RecordingHost::Call start = arguments.textsFrom(0);
  const auto& calls = rig.host().calls();
  const bool wasMade = std::any_of(calls.begin(), calls.end(), [&start](const RecordingHost::Call& call) {
    // The size test must come first, since std::equal reads start.size() words from `call`. A
    // script's "m a" matches a recorded "m a b" but not a bare "m".
    return call.size() >= start.size() && std::equal(start.begin(), start.end(), call.begin());
  });
  require(Wanted, wasMade, "call " + describeCall(start), describeCalls(rig));
}

template <Want Wanted>
void expectSound(Rig& rig, const Arguments& arguments) {
  const std::string& name = arguments.text(0);
  // As with calls, an unknown name would otherwise satisfy "expect no sound" without testing
  // anything.
  if (!rig.package().holds(name)) {
    throw ScriptError("the package has no sound " + name);
  }
  // The counts cover music as well as effects and run from the last start, so a sound that has
  // since stopped still counts as played.
  require(Wanted, rig.audio().played().contains(name), "sound " + name, describeSounds(rig));
}

void expectLoop(Rig& rig, const Arguments& arguments) {
  const std::vector<std::string> loops = rig.audio().loopingEffects();
  // An effect that loops twice is listed twice; one is enough here.
  require(Want::Some, std::count(loops.begin(), loops.end(), arguments.text(0)) > 0,
          "loop " + arguments.text(0), fmt::format("looping: {}", fmt::join(loops, " ")));
}

void expectNoLoops(Rig& rig, const Arguments& /*none*/) {
  const std::vector<std::string> loops = rig.audio().loopingEffects();
  require(Want::None, !loops.empty(), "loops", fmt::format("looping: {}", fmt::join(loops, " ")));
}

void expectMusic(Rig& rig, const Arguments& arguments) {
  // A paused piece reads as empty, so it fails this check and passes "expect no music".
  const std::string playing = rig.audio().music();
  require(Want::Some, playing == arguments.text(0), "music " + arguments.text(0), "found " + quote(playing));
}

void expectNoMusic(Rig& rig, const Arguments& /*none*/) {
  require(Want::None, rig.audio().isMusicPlaying(), "music", "found " + rig.audio().music());
}

void expectScene(Rig& rig, const Arguments& arguments) {
  const std::string& name = arguments.text(0);
  // The result is dropped; the call rejects a name that no screen has before the comparison can
  // blame the game.
  screenNamed(name);
  require(Want::Some, sceneName(rig) == name, "scene " + name, describeScreen(rig));
}

void expectTimeScale(Rig& rig, const Arguments& arguments) {
  const float scale = rig.director().timeScale();
  // The comparison is exact, so a scale that is merely close to the script's number fails.
  require(Want::Some, scale == arguments.number<float>(0), "time scale " + arguments.text(0),
          fmt::format("found {}", scale));
}

void expectQuit(Rig& rig, const Arguments& /*none*/) {
  // A game that was killed, closed or not yet started passes too. Going through require would
  // describe the screen even with no game running, because its arguments are built before the
  // call.
  if (rig.isRunning()) {
    throw Failure("expected the game to have quit; " + describeScreen(rig));
  }
}

void printTexts(Rig& rig, const Arguments& /*none*/) {
  fmt::print("{}: left, bottom, width x height\n", sceneName(rig));
  for (const auto& [text, box] : shownTexts(rig)) {
    fmt::print("{:5.0f},{:4.0f},{:4.0f} x {:<3.0f} {}\n", box.x, box.y, box.width, box.height, quote(text));
  }
}

void printCalls(Rig& rig, const Arguments& /*none*/) {
  fmt::print("{}\n{}\n", describeCalls(rig), describeSounds(rig));
}

// The order of entries does not matter for overlapping names, because the player takes the longest
// match. The lambdas capture nothing, which lets them convert to the function pointer in Command.
constexpr Command kCommands[] = {
    {"expect key", 2, 2,
     [](Rig& rig, const Arguments& given) { expectKeys(rig, given.text(0), given.text(1)); }},
    {"expect text", 1, 1, expectText<Want::Some>},
    {"expect no text", 1, 1, expectText<Want::None>},
    {"expect text containing", 1, 1, expectTextContaining<Want::Some>},
    {"expect no text containing", 1, 1, expectTextContaining<Want::None>},
    {"expect call", 1, Command::kAny, expectCall<Want::Some>},
    {"expect no call", 1, Command::kAny, expectCall<Want::None>},
    {"expect sound", 1, 1, expectSound<Want::Some>},
    {"expect no sound", 1, 1, expectSound<Want::None>},
    {"expect loop", 1, 1, expectLoop},
    {"expect no loops", 0, 0, expectNoLoops},
    {"expect music", 1, 1, expectMusic},
    {"expect no music", 0, 0, expectNoMusic},
    {"expect scene", 1, 1, expectScene},
    {"expect timescale", 1, 1, expectTimeScale},
    {"expect quit", 0, 0, expectQuit},

    {"print texts", 0, 0, printTexts},
    {"print keys", 0, 0, [](Rig& rig, const Arguments&) { printKeys(rig); }},
    {"print calls", 0, 0, printCalls},
};

}  // namespace

// The array lives as long as the program, and the player relies on that: its steps hold references
// into it.
std::span<const Command> checkCommands() {
  return kCommands;
}

}  // namespace replay
