/*
 * Shows the two draws side by side, each with its button, its price or ticket, and the balance of
 * its currency. The constructors place the nodes but leave the amounts empty, so refresh must run
 * before the panel is shown, and again whenever tickets or balances change. GachaHeader passes
 * refresh on to its counters and hands out their buttons, whose tap handlers are left to the
 * owner.
 */
#include "scenes/shop/gacha_header.h"

#include <array>

#include "ui/kit.h"

namespace shop {
namespace {

struct CounterLook {
  rules::Draw draw;
  float x;
  const char* button;
  Text name;
  const char* currencyIcon;
  const char* ticketIcon;
  float priceX;  // from the button's left edge
};

// The header adds its counters in this order and finds them again by the number of the Draw, so
// the rows must follow that enum.
constexpr std::array<CounterLook, 2> kCounters{{
    {rules::Draw::Normal, 30, "btn_gacha_dna.png", Text::PremiumDraw, "icon_super_dna.png", "icon_ticket.png",
     90},
    {rules::Draw::High, 252, "btn_gacha_cube.png", Text::UltimateDraw, "icon_cube.png",
     "icon_ticket_gold.png", 98},
}};

}  // namespace

// One draw's button and the balance under it. While a ticket is held, it stands in for the price.
class DrawCounter : public Node {
 public:
  explicit DrawCounter(const CounterLook& look) : draw_(look.draw), button_(add<Button>(look.button)) {
    at(look.x, 186);
    button_.anchor(Anchor::BottomLeft).caption(tr(look.name), 18, {99, 42});
    addPrice(look);
    addTicket(look.ticketIcon);
    addBalance(look.currencyIcon);
  }

  [[nodiscard]] Button& button() const { return button_; }

  // Rereads price, tickets and balance from g_Data. With 0 tickets the price is shown; with 3 it
  // gives way to the ticket, whose count reads "3". The balance shown is that of the price's
  // currency, also while a ticket is held.
  void refresh() {
    const rules::Price price = rules::drawPrice(g_Data, draw_);
    const std::int64_t tickets = rules::balance(g_Data, rules::ticketOf(draw_));
    price_->text(withCommas(price.amount)).visible(tickets == 0);
    ticket_->visible(tickets > 0);
    ticketCount_->text(std::to_string(tickets));
    balance_->text(withCommas(rules::balance(g_Data, price.currency)));
  }

 private:
  void addPrice(const CounterLook& look) {
    price_ = &add<Label>("", 18).anchor(Anchor::Left).at(look.priceX, 19);
    price_->add<Sprite>(look.currencyIcon).scale(0.7F).at(-13, 10);
    // Decided once, when the header is built; refresh renews the amount but leaves the mark alone.
    // Like the currency icon, the mark is a child of the price label, so it goes out of sight with
    // it while a ticket is held.
    if (draw_ == rules::Draw::High && rules::isHighDrawOnSale(g_Data)) {
      ui::addSaleMark(*price_, {0, 60}, "50%");
    }
  }

  void addTicket(const char* icon) {
    ticket_ = &add<Node>();
    ticket_->add<Sprite>(icon).scale(0.7F).at(88, 19);
    ticket_->add<Label>("1", 18).at(112, 19);
    ui::addPicture(*ticket_, "ticket_bg.png", {-12, 25}).run(ui::pulsing());
    ui::addPicture(*ticket_, icon, {-4, 42});
    ticketCount_ = &ticket_->add<Label>("", 18).shrinkToFit(28).at(12, 38);
  }

  void addBalance(const char* icon) {
    add<Sprite>(icon).scale(0.6F).at(13, -21);
    const auto& own = add<Label>(tr(Text::Own) + " :", 18)
                          .shrinkToFit(84)
                          .color(Colors::Olive)
                          .anchor(Anchor::Left)
                          .at(26, -21);
    // The caption starts at 26 and the balance ends at 192, so the two share 166, and the limit of
    // 160 keeps a gap of 6. Beside a caption 60 wide the balance may take 100, starting at 92
    // where the caption ends at 86.
    balance_ = &add<Label>("", 18)
                    .shrinkToFit(160 - own.width())
                    .color(Colors::Olive)
                    .anchor(Anchor::Right)
                    .at(192, -21);
  }

  rules::Draw draw_;
  Button& button_;
  Label* price_ = nullptr;
  Node* ticket_ = nullptr;
  Label* ticketCount_ = nullptr;
  Label* balance_ = nullptr;
};

GachaHeader::GachaHeader() : Sprite("frameBtm_specialist.png") {
  anchor(Anchor::BottomLeft).scaleX(g_Game_Rate_X).z(1);
  for (const CounterLook& look : kCounters) {
    counters_.push_back(&add<DrawCounter>(look));
  }
  const auto addHint = [this](Text hint, float y) {
    add<Label>(tr(hint), 18).shrinkToFit(426).color(Colors::Olive).anchor(Anchor::BottomLeft).at(27, y);
  };
  addHint(Text::PremiumDrawHint, 123);
  addHint(Text::UltimateDrawHint, 104);
}

Button& GachaHeader::button(rules::Draw draw) const {
  return counters_[static_cast<std::size_t>(draw)]->button();
}

void GachaHeader::refresh() {
  for (DrawCounter* counter : counters_) {
    counter->refresh();
  }
}

}  // namespace shop
