#pragma once

#include <functional>

#include "ui/button.h"

namespace facilities {

// The upper half of the barracks: the squad in line, its level and power, and the way to one more soldier.
class SquadPanel : public engine::Node {
 public:
  explicit SquadPanel(std::function<void(ui::Button&)> onRecruit);

  // Makes it all anew, after a purchase.
  void fRefreshCountUI();

 private:
  void init_panelSoldiers();
  void addStrength();
  void addRecruitButton();
  void addCompletedPlate();

  std::function<void(ui::Button&)> onRecruit_;
};

}  // namespace facilities
