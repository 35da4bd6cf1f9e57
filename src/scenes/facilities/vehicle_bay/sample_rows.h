#pragma once

#include <functional>

#include "ui/button.h"
#include "ui/scroll_list.h"

// The rows of the vehicle bay's two sample lists, one for each kind.
namespace facilities {

// The row of a kind, at its place below the header: the icon, and the name at the given height.
engine::Sprite& addSampleRow(ui::ScrollList& list, int kind, float nameY);

// What a row of the sell list holds once its kind has been reached.
class SellRow : public engine::Node {
 public:
  explicit SellRow(int kind);

  [[nodiscard]] ui::Button& sellAllButton() { return sellAll_; }
  [[nodiscard]] ui::Button& sellTenthButton() { return sellTenth_; }

  // The count and what it is worth. A full vehicle turns the count red and lights the buttons.
  void refresh();

 private:
  int kind_;
  engine::Label& count_;
  engine::Label& value_;
  ui::Button& sellAll_;
  ui::Button& sellTenth_;
  engine::Node& glows_;
};

// The same for the exchange list: the samples to be had, and the button with their price in cubes.
ui::Button& addTradeOffer(engine::Node& row, int kind);

}  // namespace facilities
