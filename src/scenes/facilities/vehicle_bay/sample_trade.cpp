/*
 * Fills the sell list and the exchange list and carries out the taps on them. A tap hands its kind
 * to the rules, which change g_Data and report what came of it; the result decides on coins, a
 * toast or the top-up offer. No handler here writes a count or a value: those labels are set by
 * updateUI(), which reaches the sell rows through sellRows_.
 */
#include "model/rules/cargo.h"
#include "model/rules/tutorial.h"
#include "scenes/facilities/rewards/fly_ins.h"
#include "scenes/facilities/upgrades/upgrade_list.h"
#include "scenes/facilities/vehicle_bay/sample_rows.h"
#include "scenes/facilities/vehicle_bay/scene_car.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"
#include "ui/list_header.h"

namespace {

constexpr int kCoinsForAll = 4;
constexpr int kCoinsForATenth = 2;

// Both lines hang on the same point, (426, 44): the headline stands on it with its bottom right
// corner and the slogan hangs below it from its top right corner.
void addHeader(ui::ScrollList& list, const std::string& poster, Text headline, Text slogan, float room) {
  ui::addListHeader(list, fromTop(facilities::kListDepth), poster,
                    {{headline, 22, Anchor::BottomRight, {426, 44}, Colors::Yellow, room},
                     {slogan, 16, Anchor::TopRight, {426, 44}, Colors::White, room}});
}

}  // namespace

void Scene_Car::fInitSampleTab() {
  addHeader(sampleLayer, "tuto_sample.png", Text::SampleHeadline, Text::SampleSlogan, 284);
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    Sprite& row = facilities::addSampleRow(sampleLayer, kind, 47);
    // This is asked only while the scene is being built. A kind not reached by then keeps a row
    // with just its icon and name.
    if (rules::isKindReached(g_Data, kind)) {
      auto& sale = row.add<facilities::SellRow>(kind);
      sale.sellAllButton().onTap([this, kind](Button& button) { Callback_SellSample(button, kind); });
      sale.sellTenthButton().onTap([this, kind](Button& button) { Callback_SellSampleSmall(button, kind); });
      // sellRows_ only borrows the row, which belongs to the list. Whoever empties sampleLayer
      // must empty sellRows_ too, or updateUI() would follow dangling pointers.
      sellRows_.push_back(&sale);
    }
  }
  // For a player who opened the tab earlier but left without selling; otherwise Callback_Tab()
  // places this pointer.
  if (rules::isNextStep(g_Data, Tutorial::VehicleSamplesSold)) {
    ui::addPointer(sampleLayer, firstSellButtonPlace());
  }
}

void Scene_Car::fInitSampleXchangeTab() {
  addHeader(xchangeLayer, "tuto_exchange.png", Text::ExchangeHeadline, Text::ExchangeSlogan, 226);
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    Sprite& row = facilities::addSampleRow(xchangeLayer, kind, 37);
    if (rules::isKindReached(g_Data, kind)) {
      Button& trade = facilities::addTradeOffer(row, kind);
      trade.onTap([this, kind](Button& button) { Callback_SampleXchng(button, kind); });
    }
  }
}

void Scene_Car::Callback_SellSample(Button& button, int kind) {
  ui::play(Sound::Money);
  // The coins are added to the scene and not to the list, so they need the button's place in the
  // window, wherever the list has been scrolled to.
  fActualSelling(kind, button.windowBounds().centre());
  if (rules::completeStep(g_Data, Tutorial::VehicleSamplesSold)) {
    sampleLayer.removeChild(TAG_TUTORIAL_POINTER);
    ui::addPointer(*this, {321, 321}, closeButtonPlace());
  }
}

void Scene_Car::Callback_SellSampleSmall(Button& button, int kind) {
  ui::play(Sound::Money);
  // Coins fly only if the sale brought something; the sound has played either way.
  if (rules::sellTenth(g_Data, kind) > 0) {
    facilities::fCerem_Coin(*this, button.windowBounds().centre(), kCoinsForATenth);
  }
}

void Scene_Car::Callback_SellAll() {
  ui::play(Sound::Money);
  const Vec2 coinOrigin = sampleLayer.toWindow(sellAllButton_.position() + Vec2{42, 32});
  // Kinds with nothing to sell pass through without effect. Each kind that does sell sends its own
  // coins, so three of them make three flights of kCoinsForAll from the same spot.
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    fActualSelling(kind, coinOrigin);
  }
}

void Scene_Car::fActualSelling(int kind, Vec2 coinOrigin) {
  if (rules::sellAll(g_Data, kind) > 0) {
    facilities::fCerem_Coin(*this, coinOrigin, kCoinsForAll);
  }
}

void Scene_Car::Callback_SampleXchng(Button& button, int kind) {
  // The lock comes before the trade, so that a quick second tap does not pay again.
  ui::lockForASecond(button);
  const rules::ExchangeResult result = rules::exchangeCubes(g_Data, kind);
  // The shortfall is looked at first: a result that reports both a shortfall and a lack of room
  // leads to the top-up offer, not to the toast about space.
  if (result.shortfall) {
    shop::offerTopUp(*this, *result.shortfall);
  } else if (result.lacksRoom) {
    ui::play(Sound::No);
    ui::fMessageToast(*this, Text::NotEnoughLoadingSpace);
  } else {
    ui::play(Sound::Click);
    ui::fMessageToast(*this, tr(Format::ExchangeCompleted, result.gained));
  }
}
