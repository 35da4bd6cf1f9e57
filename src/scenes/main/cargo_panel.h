#pragma once

#include <array>

#include "ui/kit.h"

namespace tower {

// The list of collected samples that drops down from behind the top bar.
class CargoPanel : public Clip {
 public:
  CargoPanel();

  // Opens a closed panel, and closes an open one.
  void Callback_Dropdown();
  void refresh();

  [[nodiscard]] bool takesTouchAt(Vec2 point) const { return g_Data.isDropdownOpen && covers(point); }
  // What scrolls, from 0 up to maxListY().
  [[nodiscard]] Layer& list() const { return cargoLayer; }
  [[nodiscard]] static float maxListY() { return across(288) - 70; }

 private:
  void init_MiniCargo();

  Layer& cargoLayer;
  std::array<Label*, kCargoKindCount> counts_{};
};

}  // namespace tower
