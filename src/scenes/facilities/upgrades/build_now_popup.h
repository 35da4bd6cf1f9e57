#pragma once

#include <functional>

#include "model/rules/upgrades.h"
#include "ui/popup.h"

namespace facilities {

// The answer to a build that lacks samples: it lists what is missing and offers the level for Quantum Cubes.
class BuildNowPopup : public ui::Popup {
 public:
  // `onBuilt` runs after the popup has gone.
  BuildNowPopup(rules::Equipment equipment, std::function<void()> onBuilt);

 private:
  void addAdvice();
  void addMissingMaterials();
  void addOffer();

  void Callback_actualBuildNow(ui::Button& button);
  void Callback_BNPopupClose();

  rules::Equipment equipment_;
  std::function<void()> onBuilt_;
};

}  // namespace facilities
