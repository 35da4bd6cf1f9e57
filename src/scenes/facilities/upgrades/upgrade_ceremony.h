#pragma once

#include "text/slots.h"
#include "ui/popup.h"

namespace facilities {

// The lines that end a reward or a build: the headline, the name of what was gained and, under it, the
// label of the amount, which the caller fills.
engine::Label& addResultLines(engine::Node& ceremony, Text headline, Text quantity);

// The ceremony of a new vehicle, robot part, soldier or soldier level. Each has its own first stage, and all
// end alike: with a number that counts up to its new value. The purchase is saved before any of them begins.
class UpgradeCeremony : public ui::Ceremony {
 protected:
  // The y on which the figures stand, and their magnification.
  static constexpr float kStageY = 400;
  static constexpr float kStageScale = 2;

  UpgradeCeremony();

  engine::Sprite& addFigure(const std::string& picture, engine::Vec2 feet);
  void showResult(Text headline, Text quantity, double before, double after);
};

}  // namespace facilities
