// When the operator speaks, and where her hints point.

#include "model/rules/briefings.h"
#include "scenes/main/floor_window.h"
#include "scenes/main/main_game.h"
#include "scenes/main/operator_messages.h"
#include "scenes/main/review_request.h"

namespace {

using rules::Briefing;
using rules::FloorHint;
using tower::fOLMessage;
using ui::OperatorFace;

void tell(Node& scene, Briefing briefing) {
  switch (briefing) {
    case Briefing::Greeting: tower::TUTO_OperatorGreet(scene); break;
    case Briefing::BarracksDone:
      fOLMessage(scene, tr(Text::TutorialTroopsDone), OperatorFace::Pleased);
      break;
    case Briefing::WorkshopDone: tower::TUTO_OperatorRoboEpilogue(scene); break;
    case Briefing::VehicleDone:
      fOLMessage(scene, tr(Text::TutorialVehicleDone), OperatorFace::Pleased);
      break;
    case Briefing::ReviewRequest: tower::popup_writeReview(scene); break;
    case Briefing::EndingEpilogue: tower::TUTO_EndingEpilogue(scene); break;
  }
}

}  // namespace

void MainGame::briefOnArrival() {
  // Each briefing is started without waiting for the one before, so several due at one arrival run
  // side by side.
  for (const Briefing briefing : rules::takeBriefings(g_Data)) {
    tell(*this, briefing);
  }
  // The pointer returns at each arrival until the visit is recorded. It hangs on the tower layer
  // and scrolls with it, inside the area where tapSurface() opens the centre.
  if (g_Data.isAllMaxed && !g_Data.tutorial[Tutorial::EnhanceCentreVisited]) {
    ui::addPointer(buildingLayer, {82, 729});
  }
  if (g_Data.isPatDone && !g_Data.tutorial[Tutorial::PatrolVisited]) {
    // Hangs on the scene, not the tower, so it keeps its place on the screen while the tower
    // scrolls.
    ui::addPointer(*this, {g_Game_Width - 26, fromTop(123)});
  }
}

void MainGame::briefOnNewFloor() {
  // Either question may come back empty, and they do not exclude each other: a new floor can bring
  // a hint and, right after it, the name of the area.
  if (const auto hint = rules::takeFloorHint(g_Data)) {
    switch (*hint) {
      case FloorHint::FirstDoor: TUTO_Set2FDoorAsSurvivor(); break;
      case FloorHint::Barracks: TUTO_3FSoldier(); break;
      case FloorHint::Workshop: TUTO_4FRobot(); break;
    }
  }
  if (const auto area = rules::takeAreaEntered(g_Data)) {
    fOLMessage(*this, tr(Format::FloorEntered, area->floor, tr(area->name)), OperatorFace::Calm);
  }
}

void MainGame::TUTO_Set2FDoorAsSurvivor() {
  // The strip may be null, and then just the door picture is left as it is; the pointer, the glide
  // and the message still come.
  if (tower::ClearedFloor* strip = floorNodes.clearedFloor(rules::kFirstDoorHintFloor)) {
    strip->showDoor();
  }
  // Kept in a member, unlike the other pointers here, so that it can be reached after this call.
  // Its x of 65 lies within the 40 to 93 that tapClearedFloor() takes for the door.
  doorHint_ = ui::addPointer(buildingLayer, {65, 116});
  glideTo(across(-12), easeExpoOut);
  fOLMessage(*this, tr(Text::TutorialSurvivor), OperatorFace::Alarmed);
}

void MainGame::TUTO_3FSoldier() {
  // The x of 368 lies in the stretch that opens the soldiers' screen, 315 to 402.
  ui::addPointer(buildingLayer, {368, 81});
  fOLMessage(*this, tr(Text::TutorialUpgradeTroops), OperatorFace::Alarmed);
}

void MainGame::TUTO_4FRobot() {
  // Fixed to the scene near its top edge, so scrolling does not carry it away.
  ui::addPointer(*this, {across(261), fromTop(40)});
  fOLMessage(*this, tr(Text::TutorialUpgradeRobot), OperatorFace::Alarmed);
}
