/*
 * Tests store orders, packs bought with cubes, pack recommendations and the daily gifts of the
 * promise. An order is opened, then completed or cancelled, and a second one can't be opened in
 * between. The goods are fixed at opening and granted on completion. The promise starts with such
 * an order and pays by the day in `data.todayYday`, so its tests move the date as well.
 */
#include "model/rules/orders.h"

#include <tuple>

#include "model/rules/packs.h"
#include "model/rules/promise.h"
#include "support/game_fixture.h"

namespace {

using rules::Currency;

class OrdersTest : public GameFixture {
 protected:
  // Reads the reloaded copy, so cubes that were granted but not saved don't count.
  std::int64_t savedCubes() { return rules::balance(reloaded(), Currency::Cubes); }

  void buy(int product) {
    ASSERT_TRUE(rules::openOrder(data, product));
    rules::completeOrder(data);
  }
};

// What one product should bring. The price slot is kept apart because it differs from the product
// number from 6 on: product 6 uses slot 9, product 7 slot 6.
struct Goods {
  int product;
  int priceSlot;
  std::int64_t cubes;
  std::int64_t money = 0;
};

class EveryProduct : public OrdersTest, public testing::WithParamInterface<Goods> {};

TEST_P(EveryProduct, IsGrantedOnceHoweverLateTheAnswer) {
  const Goods goods = GetParam();
  ASSERT_TRUE(rules::openOrder(data, goods.product));
  EXPECT_EQ(savedCubes(), 0);

  world.clock += 3600;
  // The sale starts after the order was opened and must not change it: product 0 still brings
  // 12'000, not 18'000.
  data.cube_bonus_percent = 50;
  EXPECT_FALSE(rules::openOrder(data, (goods.product + 1) % kProductCount));
  rules::completeOrder(data);
  // A repeated answer from the store finds no open order and grants nothing.
  rules::completeOrder(data);

  EXPECT_EQ(savedCubes(), goods.cubes);
  EXPECT_EQ(reloaded().bnkBal, 5000 + goods.money);
  EXPECT_EQ(data.starterPackGranted, goods.product == PRODUCT_STARTER);
  EXPECT_EQ(rules::lastReceipt(data).packCubes, goods.product < kPackCount ? goods.cubes : 0);
  EXPECT_EQ(rules::lastReceipt(data).isPromise, goods.product == PRODUCT_KATE);
}

TEST_P(EveryProduct, LeavesNoTraceWhenCancelled) {
  // Leaves a receipt of 12'000 cubes behind, which the cancelled order must not show as its own.
  // The writes are then cleared so that those of this purchase don't count.
  buy(0);
  world.writes.clear();
  ASSERT_TRUE(rules::openOrder(data, GetParam().product));
  rules::cancelOrder(data);
  rules::completeOrder(data);

  EXPECT_TRUE(world.writes.empty());
  EXPECT_EQ(rules::lastReceipt(data).packCubes, 0);
  EXPECT_FALSE(rules::lastReceipt(data).isPromise);
  EXPECT_TRUE(rules::openOrder(data, GetParam().product));
}

TEST_P(EveryProduct, TakesItsPriceFromItsOwnSlot) {
  EXPECT_EQ(rules::storePrice(data, GetParam().product), std::nullopt);
  data.productPrice[GetParam().priceSlot] = "$1";
  EXPECT_EQ(rules::storePrice(data, GetParam().product), "$1");
}

INSTANTIATE_TEST_SUITE_P(Orders, EveryProduct,
                         testing::Values(Goods{0, 0, 12'000}, Goods{1, 1, 150'000}, Goods{2, 2, 1000},
                                         Goods{3, 3, 5500}, Goods{4, 4, 39'000}, Goods{5, 5, 70'000},
                                         Goods{6, 9, 1000}, Goods{7, 6, 26'000}, Goods{8, 7, 78'000},
                                         Goods{9, 8, 0, 10'000'000}),
                         [](const auto& row) { return "Product" + std::to_string(row.param.product); });

TEST_F(OrdersTest, ASaleAddsItsTruncatedShare) {
  using Case = std::tuple<int, int, std::int64_t>;
  // 35 percent of 5500 is 1925, but the computed share falls just below it and loses its fraction,
  // hence 1924. A negative percentage takes nothing away, and the huge one needs more than 32
  // bits.
  for (const auto& [percent, pack, cubes] :
       {Case{35, 3, 5500 + 1924}, Case{-10, 2, 1000}, Case{2'000'000'000, 1, 3'000'000'150'000}}) {
    // Clears the cubes of the case before, so the balance is this order's grant alone.
    data.set(data.smpTbl[kQuantumCube].smpCnt, 0);
    data.cube_bonus_percent = percent;
    buy(pack);
    EXPECT_EQ(savedCubes(), cubes) << percent;
  }
}

TEST_F(OrdersTest, AMoneyPackCostsItsWholePriceInCubes) {
  rules::grant(data, Currency::Cubes, 2999);
  EXPECT_EQ(rules::buyMoneyPack(data, 1), (rules::Shortfall{Currency::Cubes, 3000}));
  EXPECT_EQ(data.bnkBal, 5000);

  rules::grant(data, Currency::Cubes, 1);
  EXPECT_EQ(rules::buyMoneyPack(data, 1), std::nullopt);
  EXPECT_EQ(savedCubes(), 0);
  EXPECT_EQ(reloaded().bnkBal, 3'605'000);
}

TEST_F(OrdersTest, TheSmallestPackThatCoversThePriceIsRecommended) {
  using Case = std::pair<std::int64_t, int>;
  // Pack numbers don't follow size: pack 2 has 1000 cubes, pack 3 has 5500 and pack 0 has 12'000,
  // which still covers a price of 12'000. A price above the largest, 150'000, gets pack 5.
  for (const auto& [price, pack] :
       {Case{1, 2}, Case{1001, 3}, Case{12'000, 0}, Case{70'001, 1}, Case{150'001, 5}}) {
    rules::recommendCubePack(data, price);
    EXPECT_EQ(data.mcsChoice, pack) << price;
  }
  for (const auto& [price, pack] : {Case{1'000'000, 0}, Case{1'000'001, 1}, Case{5'000'000'000, 5}}) {
    rules::recommendMoneyPack(data, price);
    EXPECT_EQ(data.mmsChoice, pack) << price;
  }
}

class PromiseTest : public OrdersTest {
 protected:
  PromiseTest() { buy(PRODUCT_KATE); }

  // Moves the device's date and then refreshes todayYday from it, because the promise rules go by
  // that field.
  void goToDay(int afterPurchase) {
    world.date.dayOfYear = purchaseDay_ + afterPurchase;
    data.todayYday = static_cast<int>(data.getPresentYdayWithYearsFromDevice());
  }

 private:
  int purchaseDay_ = world.date.dayOfYear;
};

TEST_F(PromiseTest, PaysThirtyGiftsThoughTheShopIsOpenedFirstEachDay) {
  for (int day = 0; day <= 31; ++day) {
    goToDay(day);
    rules::endSpentPromise(data);
    // Days 1 to 29 pay 1000 each. With the 1000 granted at purchase that makes the 30'000 checked
    // at the end.
    EXPECT_EQ(rules::collectPromiseGift(data) == rules::PromiseVisit::GiftPaid, day >= 1 && day <= 29) << day;
    EXPECT_EQ(rules::collectPromiseGift(data), rules::PromiseVisit::NothingDue);
    rules::endSpentPromise(data);
    EXPECT_EQ(reloaded().katyOn, day < 29) << day;
  }
  EXPECT_EQ(savedCubes(), 30'000);
}

TEST_F(PromiseTest, MissedDaysAreNotPaidLater) {
  EXPECT_EQ(rules::promiseDaysLeft(data), 29);
  goToDay(5);
  rules::collectPromiseGift(data);
  // The visit on day 5 pays for that day alone, and days 1 to 4 are lost: 29 less 5 leaves 24.
  EXPECT_EQ(rules::promiseDaysLeft(data), 24);

  goToDay(30);
  EXPECT_EQ(rules::collectPromiseGift(data), rules::PromiseVisit::NothingDue);
  EXPECT_FALSE(reloaded().katyOn);
  EXPECT_EQ(savedCubes(), 2000);
}

TEST_F(PromiseTest, AnUnknownDayPaysNothingAndEndsNothing) {
  data.todayYday = -1;
  EXPECT_EQ(rules::collectPromiseGift(data), rules::PromiseVisit::DayUnknown);
  // The promise must outlive a day that can't be told, or the gifts still due would be lost.
  EXPECT_TRUE(data.katyOn);
  EXPECT_EQ(savedCubes(), 1000);
}

}  // namespace
