#pragma once

#include <string_view>

#include "ui/kit.h"
#include "ui/popup.h"

namespace frontend {

// The front end's popup: the usual panel, with texts down its middle and buttons along its bottom.
class Dialog : public engine::Chained<Dialog, ui::Popup> {
 public:
  Dialog();

  [[nodiscard]] Sprite& panel() { return panel_; }

  Label& addText(std::string_view words, float fontSize, float centreY);
  // The foot is counted from the middle of the window's bottom edge.
  Button& addButton(Text caption, Vec2 foot = {0, 355});

  // Closes it with the back sound, as the back key does.
  void dismiss();

 private:
  Sprite& panel_;
};

}  // namespace frontend
