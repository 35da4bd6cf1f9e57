#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"

namespace ui {

// The operator's expressions, as her portraits are numbered.
enum class OperatorFace { Calm = 1, Pleased = 2, Alarmed = 3 };

[[nodiscard]] std::string operatorPortrait(OperatorFace face);

// The green box in which the operator speaks: her portrait on the left, her words beside it.
class OperatorBox : public engine::Chained<OperatorBox, engine::Sprite> {
 public:
  OperatorBox(OperatorFace face, std::string_view words);

  OperatorBox& show(OperatorFace face);
  OperatorBox& say(std::string_view words, float fontSize = 16);

  [[nodiscard]] engine::Sprite& portrait() { return portrait_; }

 private:
  engine::Sprite& portrait_;
  engine::Ref<engine::Label> words_;
};

}  // namespace ui
