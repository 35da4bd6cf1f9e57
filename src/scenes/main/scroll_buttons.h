#pragma once

#include <functional>

#include "ui/kit.h"

namespace tower {

// The buttons to the tower's top and bottom. They keep small and out of the way until a fast scroll
// suggests that the player has far to go.
class ScrollButtons : public Node {
 public:
  ScrollButtons(std::function<void()> toTop, std::function<void()> toBottom);

  void growForAMoment();

 private:
  void fUPDNBtnShrink();
  void scaleBoth(float scale);

  bool isUpDnShown = false;
};

}  // namespace tower
