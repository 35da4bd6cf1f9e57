#pragma once

#include <cstdint>
#include <memory>

#include "text/slots.h"
#include "ui/popup.h"

namespace shop {

// A small shop that opens where a spend was refused. It has two offers side by side: the pack that it
// recommends for the price, and the largest one.
class MiniShop : public ui::Popup {
 protected:
  struct Look {
    Text title;
    const char* panel;
    const char* icon;
    const char* glow;  // behind the largest offer
    float recommendedScale;
    float largestScale;
  };

  struct Offer {
    std::int64_t amount;
    int bonus;  // the part of the amount that is advertised as free
  };

  MiniShop(const Look& look, Offer recommended, Offer largest);

  // These give the button, for its captions.
  ui::Button& addJustBuyButton();
  ui::Button& addMaxBuyButton();

 private:
  virtual void Callback_JustBuy(ui::Button& button) = 0;
  virtual void Callback_MaxBuy(ui::Button& button) = 0;
  void Callback_miniShopClose();

  void addOffer(float x, const char* icon, float iconScale, std::int64_t amount, std::string_view bonusLine);
  ui::Button& addBuyButton(float x);
};

}  // namespace shop

// Sells cubes for real money, and stays open after a purchase.
class popupMiniCashShop : public shop::MiniShop {
 public:
  static std::unique_ptr<popupMiniCashShop> createMCS(std::int64_t price);
  explicit popupMiniCashShop(int recommendedPack);

 private:
  static Offer offerOf(int pack);
  void Callback_JustBuy(ui::Button& button) override;
  void Callback_MaxBuy(ui::Button& button) override;
};

// Sells money for cubes, and opens the cube shop inside itself when those run short too.
class popupMiniMoneyShop : public shop::MiniShop {
 public:
  static std::unique_ptr<popupMiniMoneyShop> createMMS(std::int64_t price);
  explicit popupMiniMoneyShop(int recommendedPack);

 private:
  static Offer offerOf(int pack);
  void Callback_JustBuy(ui::Button& button) override;
  void Callback_MaxBuy(ui::Button& button) override;
  void buy(ui::Button& button, int pack);
};
