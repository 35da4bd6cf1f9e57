#pragma once

#include <functional>
#include <vector>

#include "engine/sprite.h"
#include "model/rules/draws.h"
#include "ui/button.h"

namespace shop {

class DrawCounter;

// The panel at the foot of the specialists tab: the two draws, what each costs and what the player holds.
class GachaHeader : public engine::Sprite {
 public:
  using OnDraw = std::function<void(ui::Button&, rules::Draw)>;

  explicit GachaHeader(const OnDraw& onDraw);

  void refresh();

 private:
  std::vector<DrawCounter*> counters_;
};

}  // namespace shop
