#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"

namespace facilities {

// The mark on the vehicle's licence for the level of its sample press.
[[nodiscard]] std::string licenceMark(int pressLevel);

// The upper half of the vehicle bay: the vehicle in use, what it can carry and what it carries.
class VehiclePanel : public engine::Node {
 public:
  VehiclePanel();

  void showVehicle();
  void showCargo();

 private:
  engine::Sprite& addVehiclePicture();
  engine::Sprite& addFullWarning();
  void addLicenceBadge();
  engine::Label& addCaption(std::string_view text, float belowTop);
  engine::Label& addAmount(float belowTop);

  engine::Sprite& shadow_;
  engine::Sprite& vehicle_;
  engine::Sprite& fullWarning_;
  engine::Label& name_;
  engine::Label& capacity_;
  engine::Label& load_;
};

}  // namespace facilities
