/*
 * Plays the full-screen ceremonies for a first survivor, a first Quantum Cube, a story item and a
 * supply box. Each one darkens the scene, drops a picture in from above, and passes a callback
 * that runs when the picture lands. That callback reveals the ceremony and adds the words. A story
 * item goes one step further, where a tap swaps the first page for a second. The nodes belong to
 * the ceremony, and the callbacks hold plain references to them.
 */
#include "scenes/main/finds.h"

#include "actors/survivor_looks.h"
#include "model/rules/tutorial.h"
#include "scenes/main/operator_messages.h"
#include "scenes/main/tags.h"
#include "ui/kit.h"

namespace tower {
namespace {

using ui::Ceremony;

// Heights above the middle of the screen.
constexpr float kHeadlineY = 228;
constexpr float kPortraitY = 100;
constexpr float kFindY = 50;
constexpr float kNameY = -44;
constexpr float kDetailY = -144;

Vec2 aboveCentre(float height) {
  return {g_Game_Center_X, g_Game_Center_Y + height};
}

Ceremony& darken(Node& scene, int tag, float seconds = 0.5F, float opacity = 200) {
  return scene.add<Ceremony>(0).tag(tag).run(fadeTo(seconds, opacity));
}

// The picture starts 100 above the top edge and lands after one second. onLanded then runs once,
// as the last step of the same sequence.
Sprite& dropIn(Node& ceremony, const std::string& picture, float height, std::function<void()> onLanded) {
  auto& find = ceremony.add<Sprite>(picture).scale(2).at(g_Game_Center_X, g_Game_Height + 100);
  return find.run(sequence(easeExpoOut(moveTo(1, aboveCentre(height))), call(std::move(onLanded))));
}

Label& addLine(Node& ceremony, std::string_view words, float fontSize, float height) {
  return ceremony.add<Label>(words, fontSize).shrinkToFit(g_Game_Width - 24).at(aboveCentre(height));
}

Label& addHeadline(Node& ceremony, Text words) {
  return addLine(ceremony, tr(words), 24, kHeadlineY).color(Colors::Yellow);
}

void Cerem_firstSurvi2(Ceremony& ceremony, int kind) {
  ceremony.reveal();
  addHeadline(ceremony, Text::NewSurvivorFound);
  addLine(ceremony, tr(g_Data.survTbl[kind].nameTextId), 18, kDetailY);
}

void TUTO_firstCube2(Ceremony& ceremony) {
  ceremony.reveal();
  addHeadline(ceremony, Text::ItemFound);
  addLine(ceremony, tr(Text::QuantumCube), 20, kNameY);
  addLine(ceremony, tr(Text::HelpQuantumCube), 20, kDetailY).color(Colors::Green);
}

void Msn_Event3(Ceremony& ceremony, const t_achievement& mission, Node& firstPage, Label& tapHint) {
  // Removing the page takes its headline and both of its lines away together. The icon and the tap
  // hint hang on the ceremony itself and stay.
  firstPage.remove();
  if (!mission.portrait.empty()) {
    ceremony.add<Sprite>(std::string(mission.portrait))
        .at(aboveCentre(kPortraitY))
        .opacity(0)
        .run(fadeIn(0.5F));
  }
  addLine(ceremony, tr(mission.storyLineTextId), 18, kDetailY);
  tapHint.opacity(128).stopActions();
  // This takes over from the handler that turned the page, so the next tap closes the ceremony.
  ceremony.onTapOrBackKey([&ceremony] { ceremony.close(); });
}

void Msn_Event2(Ceremony& ceremony, const t_achievement& mission) {
  Label& tapHint = ceremony.reveal();
  auto& page = ceremony.add<Node>();
  addHeadline(page, Text::Story);
  addLine(page, tr(mission.descTextId), 18, kNameY);
  addLine(page, tr(mission.storyTextId), 18, kDetailY).color(Colors::Green);
  // The mission is held by reference here and in Msn_Event3, not copied, so its record must
  // outlive the ceremony.
  ceremony.onTapOrBackKey([&] { Msn_Event3(ceremony, mission, page, tapHint); });
}

void supbox_Event2(Ceremony& ceremony, std::int64_t money) {
  ui::playDespiteCall(Sound::Shine);
  ceremony.reveal();
  auto& coins = ceremony.add<Sprite>("icon_money_big.png").scale(2).at(aboveCentre(100));
  // Up 20 and down 20 over two seconds, so the coins end each round where they began. Their glow
  // is a child and moves with them.
  coins.run(forever(sequence(easeInOut(moveBy(1, {0, 20}), 2), easeInOut(moveBy(1, {0, -20}), 2))));
  ui::addPicture(coins, "eff_icon_money_big.png").z(-1).run(ui::pulsing(0.3F));
  addHeadline(ceremony, Text::GotSupplies);
  addLine(ceremony, tr(Text::Money), 20, kNameY);
  addLine(ceremony, withCommas(money), 48, kDetailY).color(Colors::Yellow);
}

}  // namespace

void Ceremony_firstSurvivor(Node& scene, int kind) {
  Ceremony& ceremony = darken(scene, TAG_FIRST_SURVIVOR);
  dropIn(ceremony, actors::survivorIcon(kind), 0, [&ceremony, kind] { Cerem_firstSurvi2(ceremony, kind); });
  ceremony.onClosed([&scene, kind] {
    // The kind is tested first, so a ceremony for another kind does not use up the tutorial's
    // mark.
    if (kind == 0 && rules::markShown(g_Data, Tutorial::FirstRescue)) {
      fOLMessage(scene, tr(Text::TutorialRescued), ui::OperatorFace::Pleased);
    }
  });
}

void TUTO_QcubeFirst(Node& scene) {
  Ceremony& ceremony = darken(scene, TAG_FIRST_CUBE);
  // The shimmer hangs on the cube, so it falls along with it.
  addCubeShimmer(dropIn(ceremony, "icon_cube.png", kFindY, [&ceremony] { TUTO_firstCube2(ceremony); }));
}

void Mission_Event(Node& scene, const t_achievement& mission) {
  Ceremony& ceremony = darken(scene, TAG_MISSION_STORY, 0.2F, 220);
  dropIn(ceremony, std::string(mission.icon), kFindY, [&] { Msn_Event2(ceremony, mission); });
}

Ceremony& supplyBox_Event(Node& scene, std::int64_t money) {
  Ceremony& ceremony = darken(scene, TAG_SUPPLY_BOX);
  auto& box =
      dropIn(ceremony, "box_close.png", kFindY, [&ceremony, money] { supbox_Event2(ceremony, money); });
  // The box opens after one second, just as the drop ends. The ceremony is returned so that the
  // caller can add what happens on closing.
  box.run(sequence(delay(1), showFrame("box_open.png")));
  return ceremony;
}

void addCubeShimmer(Node& cube) {
  cube.add<Sprite>("eff_cube.png").at(16, 16).z(-1).run(ui::pulsing());
}

}  // namespace tower
