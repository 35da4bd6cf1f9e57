#pragma once

#include <memory>
#include <string>

#include "text/slots.h"
#include "ui/popup.h"

// Covers the screen while an order waits for the host's answer, then says what it brought and goes. The
// goods do not depend on it: the rules grant them when the answer comes, wherever the player is.
class IAPCallLayer : public ui::Popup {
 public:
  // The layer for one product, not yet placed: the order goes out once it is added to its opener.
  static std::unique_ptr<IAPCallLayer> createIAP(int product);
  explicit IAPCallLayer(int product);

 private:
  void onAttached() override;
  void fCheckIAPLoop(engine::Node& spinner);
  static void showReceipt(engine::Node& opener);

  int product_;
};

// What the shop and the small shops have in common.
namespace shop {

// Of the band that keeps a list from showing through the words under a popup.
inline constexpr float kFootnoteVeil = 200;

// The store's price of a product, or the given word while that is unknown.
[[nodiscard]] std::string priceText(int product, Text whileUnknown = Text::Buy);

// The tap on a button that buys a product for real money.
void buyProduct(engine::Node& opener, ui::Button& button, int product);
// The tap on a button that buys a money pack. Tells whether the cubes sufficed.
bool buyMoney(engine::Node& opener, ui::Button& button, int pack);

}  // namespace shop
