#pragma once

#include <vector>

#include "engine/sprite.h"
#include "model/rules/draws.h"
#include "ui/button.h"

namespace shop {

class DrawCounter;

// The panel at the foot of the specialists tab: the two draws, what each costs and what the player holds.
class GachaHeader : public engine::Sprite {
 public:
  GachaHeader();

  [[nodiscard]] ui::Button& button(rules::Draw draw) const;
  void refresh();

 private:
  std::vector<DrawCounter*> counters_;  // in the order of Draw
};

}  // namespace shop
