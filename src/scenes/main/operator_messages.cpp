/*
 * Turns the operator's speeches into timed message boxes. A speech function hands its lines to one
 * scheduler, which shows or queues them on the scene at fixed steps, and each line ends in
 * fOLMessage, which builds a box that opens, waits, fades and removes itself. Nothing is
 * remembered between calls, so a second speech does not wait for the first.
 */
#include "scenes/main/operator_messages.h"

#include <initializer_list>

#include "ui/kit.h"

namespace tower {
namespace {

using enum ui::OperatorFace;

// Longer than a box lasts (0.1 + 3 + 0.5 = 3.6 seconds), so the lines of one speech follow each
// other without overlapping.
constexpr float kSecondsPerLine = 4;

struct Line {
  Text words;
  ui::OperatorFace face;
};

// With no start delay the first line is shown within the call and the next after 4 seconds. The
// greeting starts at 1, so its five lines come at 1, 5, 9, 13 and 17.
void speak(Node& scene, std::initializer_list<Line> lines, float startSeconds = 0) {
  float seconds = startSeconds;
  for (const Line& line : lines) {
    // The line is captured by copy, because the list is gone when the later calls run.
    const auto say = [&scene, line] { fOLMessage(scene, tr(line.words), line.face); };
    if (seconds > 0) {
      scene.after(seconds, say);
    } else {
      say();
    }
    seconds += kSecondsPerLine;
  }
}

}  // namespace

void fOLMessage(Node& scene, std::string_view words, ui::OperatorFace face) {
  auto& box = scene.add<ui::OperatorBox>(face, "").say(words, 18);
  box.at(g_Game_Center_X, 0.685F * g_Game_Height).z(ui::kPopupZ).scaleY(0);
  box.run(sequence(scaleTo(0.1F, 1), delay(3), fadeOut(0.5F), removeSelf()));
  // The contents fade by their own actions, after 0.1 + 3 seconds, in step with the box.
  for (const auto& content : box.children()) {
    content->run(sequence(delay(3.1F), fadeOut(0.5F)));
  }
  box.add<Button>(box.size()).anchor(Anchor::BottomLeft).onTap([&box] { box.remove(); });
}

void TUTO_OperatorGreet(Node& scene) {
  speak(scene,
        {{Text::Greeting1, Pleased},
         {Text::Greeting2, Calm},
         {Text::Greeting3, Calm},
         {Text::Greeting4, Alarmed},
         {Text::Greeting5, Calm}},
        1);
}

void TUTO_OperatorRoboEpilogue(Node& scene) {
  speak(scene, {{Text::TutorialDrillDone, Pleased}, {Text::TutorialOtherParts, Calm}});
}

void TUTO_OperatorSupplybox(Node& scene) {
  speak(scene, {{Text::TutorialSupplies, Pleased}, {Text::TutorialMoreSupplies, Calm}});
}

void TUTO_EndingEpilogue(Node& scene) {
  speak(scene, {{Text::Epilogue1, Pleased},
                {Text::Epilogue2, Calm},
                {Text::Epilogue3, Pleased},
                {Text::Epilogue4, Calm},
                {Text::Epilogue5, Alarmed},
                {Text::Epilogue6, Calm},
                {Text::Epilogue7, Pleased}});
}

}  // namespace tower
