#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace ui {

// A row of tabs, each of which shows one page and hides the others. A tap plays the click and tells the
// screen the tab's number; the screen then calls select().
// The picture of a tab of that look, chosen or not.
[[nodiscard]] std::string tabPicture(const std::string& look, bool isChosen);

class Tabs : public engine::Node {
 public:
  explicit Tabs(std::function<void(int)> onTap) : onTap_(std::move(onTap)) {}

  // A tab of the pictures "<look>_on.png" and "<look>_off.png", which it gives for a caption or an icon.
  engine::Sprite& addTab(int number, engine::Node& page, engine::Vec2 corner, const std::string& look);
  // The same with a caption; the look is the usual wide one unless named.
  engine::Sprite& addTab(int number, engine::Node& page, engine::Vec2 corner, std::string_view caption,
                         float fontSize, const std::string& look = "tab");

  void select(int number);

 private:
  struct Tab {
    int number;
    engine::Node& page;
    engine::Sprite& picture;
    std::string look;
  };

  std::function<void(int)> onTap_;
  std::vector<Tab> tabs_;
};

}  // namespace ui
