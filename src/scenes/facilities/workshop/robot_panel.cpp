/*
 * Shows the robot as three stacked pictures, with a name and a power for each and the total in
 * front. addPart() creates what belongs to one part and returns it as a PartDisplay, which the
 * constructor sets idling and refresh() fills from g_Data. Pictures, names and figures are blank
 * until the first refresh(), so the owner calls it after construction and again after each
 * upgrade.
 */
#include "scenes/facilities/workshop/robot_panel.h"

#include <fmt/format.h>

#include "model/rules/economy.h"
#include "scenes/facilities/workshop/robot_parts.h"
#include "ui/kit.h"

namespace facilities {
namespace {

struct Engineer {
  Specialist who;
  const char* picture;
  float x;
  bool facesLeft;
};

constexpr std::array<Engineer, 3> kEngineers{{
    {Specialist::DrillEngineer, "icon_sl_008.png", 42, false},
    {Specialist::BodyEngineer, "icon_sl_009.png", 176, true},
    {Specialist::TurbineEngineer, "icon_sl_010.png", 210, true},
}};

// The parts occupy z 0 to 2, so 3 puts the engineers and the total in front of them.
constexpr int kBeforeRobotZ = 3;

}  // namespace

RobotPanel::RobotPanel()
    : drill_(addPart(kDrill, fromTop(169), fromTop(193))),
      body_(addPart(kBody, fromTop(225), fromTop(249))),
      turbine_(addPart(kTurbine, fromTop(280), fromTop(304))),
      total_(add<Label>("", 20).shrinkToFit(across(196)).color(Colors::Yellow)) {
  total_.at(across(122), fromTop(295)).z(kBeforeRobotZ);
  startIdling();
  addEngineers();
}

void RobotPanel::refresh() {
  // The widths pad short numbers: 7.4 becomes two spaces and a 7. The turbine multiplies, so it
  // keeps one decimal, as in x1.5.
  drill_.show(fmt::format("{:3.0f}", rules::drillPower(g_Data)));
  body_.show(fmt::format("{:3.0f}", rules::bodyPower(g_Data)));
  turbine_.show(fmt::format("x{:3.1f}", rules::turbineMultiplier(g_Data)));
  total_.text(fmt::format("{}: {:5.0f}", tr(Text::TotalPower), rules::robotPower(g_Data)));
}

// The power comes in as text because its format differs from part to part. The method can be
// const, as it changes what the references point to and not the references.
void RobotPanel::PartDisplay::show(std::string_view powerText) const {
  const int level = rules::levelOf(g_Data, part.equipment);
  picture.frame(part.picture(level));
  name.text(tr(rules::describeLevel(g_Data, part.equipment, level).name));
  power.text(powerText);
}

RobotPanel::PartDisplay RobotPanel::addPart(const RobotPart& part, float nameY, float powerY) {
  // The point (139, 22) of the 256x256 canvas is held in place. All parts share it, so they fit
  // together, and the body stretches from there, near its lower edge.
  constexpr Vec2 kPivot{139.0F / 256, 22.0F / 256};
  const auto addCaption = [this](std::string_view text, float atY) -> Label& {
    return add<Label>(text, 18).color(Colors::Olive).anchor(Anchor::BottomLeft).at(across(247), atY);
  };
  addCaption(tr(Text::Power) + ":", powerY);
  // The display keeps a reference to the part, so the part has to outlive the panel, as the
  // constants in robot_parts.h do.
  return {.part = part,
          .picture = add<Sprite>().anchor(kPivot).at(across(140), fromTop(265)).z(part.z),
          .name = addCaption("", nameY).shrinkToFit(across(205)),
          .power = add<Label>("", 18).anchor(Anchor::BottomRight).at(across(452), powerY)};
}

void RobotPanel::startIdling() {
  body_.picture.run(forever(sequence(scaleTo(0.075F, 1, 1.05F), scaleTo(0.075F, 1))));
  // The moves of each loop add up to zero, here -1 + 1.5 - 0.5 in height. Any remainder would make
  // the part drift away, as the loop never ends. All three loops last 0.15 seconds.
  turbine_.picture.run(forever(
      sequence(moveBy(0.05F, {0.5F, -1}), moveBy(0.075F, {-0.5F, 1.5F}), moveBy(0.025F, {0, -0.5F}))));
  drill_.picture.run(
      forever(sequence(moveBy(0.025F, {0, 0.5F}), moveBy(0.075F, {0, -1.5F}), moveBy(0.05F, {0, 1}))));
}

void RobotPanel::addEngineers() {
  for (const Engineer& engineer : kEngineers) {
    // This is asked once, at construction; refresh() adds no engineer.
    if (g_Data.spelTbl[engineer.who].spelisOpen) {
      auto& figure = add<Sprite>(engineer.picture).flipX(engineer.facesLeft).anchor(Anchor::BottomCentre);
      figure.at(across(engineer.x), fromTop(275)).z(kBeforeRobotZ);
    }
  }
}

}  // namespace facilities
