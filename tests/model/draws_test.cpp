/*
 * Tests hiring specialists by random draw. A draw is paid with a ticket if there is one and
 * otherwise with DNA or cubes; it ends in a specialist, a shortfall or an empty grade. The
 * fixture's world hands out prepared rolls, so a test fixes the outcome by listing them in the
 * order the rules ask for them.
 */
#include "model/rules/draws.h"

#include <gmock/gmock.h>

#include "model/rules/specialists.h"
#include "support/game_fixture.h"

namespace {

using rules::Currency;
using rules::Draw;

class DrawsTest : public GameFixture {
 protected:
  // Draws with a ticket, and uses up exactly the given random numbers.
  rules::Drawn draw(Draw kind, std::deque<int> rolls) {
    // Put behind the rolls as a marker. A draw that takes too many numbers uses it up, and one
    // that takes too few leaves others before it; both fail the check.
    constexpr int kUnused = 12345;
    rules::grant(data, rules::ticketOf(kind), 1);
    world.draws = std::move(rolls);
    world.draws.push_back(kUnused);
    const auto drawn = std::get<rules::Drawn>(rules::drawSpecialist(data, kind));
    EXPECT_THAT(world.draws, testing::ElementsAre(kUnused));
    return drawn;
  }
};

TEST_F(DrawsTest, TheRollsDecideGradeLevelsAndSpecialistInThatOrder) {
  struct Case {
    Draw kind;
    std::deque<int> rolls;
    Specialist who;
    int levels;
  };
  // A high draw rolls for the levels between grade and specialist; a normal one gives a single
  // level without that roll.
  for (const Case& row : {
           Case{Draw::Normal, {50, 7}, Specialist::DrillEngineer, 1},
           Case{Draw::Normal, {51, 5}, Specialist::CarrierEngineer, 1},
           Case{Draw::Normal, {99, 1, 5, 0}, Specialist::RedFox, 1},  // two may not be drawn yet
           Case{Draw::High, {79, 1, 2}, Specialist::Area3Scout, 3},
           Case{Draw::High, {80, 0, 2, 4}, Specialist::MotorEngineer, 4},
           Case{Draw::High, {81, 0, 1}, Specialist::Area5Scout, 2},
       }) {
    SCOPED_TRACE(row.rolls.front());
    const rules::Drawn drawn = draw(row.kind, row.rolls);
    EXPECT_EQ(drawn.who, row.who);
    // Holds because no specialist appears in two rows, which share one game.
    EXPECT_FALSE(drawn.isLevelUp);
    const t_specialist saved = reloaded().spelTbl[row.who];
    EXPECT_TRUE(saved.spelisOpen);
    EXPECT_EQ(saved.spelLv, row.levels);
  }
}

TEST_F(DrawsTest, ATicketIsUsedFirstAndThenTheDnaPriceRises) {
  rules::grant(data, Currency::SuperDna, 5699);
  data.sdnaGachaCnt = 8;
  draw(Draw::Normal, {0, 0});
  EXPECT_EQ(data.sdnaCnt, 5699);

  EXPECT_TRUE(std::holds_alternative<rules::Drawn>(rules::drawSpecialist(data, Draw::Normal)));
  // 5699 - 2700: the ticket draw did not raise the count, or the price would already be 3000.
  EXPECT_EQ(reloaded().sdnaCnt, 2999);
  EXPECT_EQ(reloaded().sdnaGachaCnt, 9);
  EXPECT_EQ(std::get<rules::Shortfall>(rules::drawSpecialist(data, Draw::Normal)).price, 3000);
  data.sdnaGachaCnt = 50;
  EXPECT_EQ(rules::drawPrice(data, Draw::Normal).amount, 3000);
  EXPECT_THAT(world.notices, testing::ElementsAre("event SHOP GACHA SILVER"));
}

TEST_F(DrawsTest, AnySaleHalvesTheHighDraw) {
  rules::grant(data, Currency::Cubes, 900);
  EXPECT_EQ(std::get<rules::Shortfall>(rules::drawSpecialist(data, Draw::High)),
            (rules::Shortfall{Currency::Cubes, 1800}));
  // The 5 is not taken as a percentage off: the price falls from 1800 to 900.
  data.gacha_sale_percent = 5;
  EXPECT_TRUE(std::holds_alternative<rules::Drawn>(rules::drawSpecialist(data, Draw::High)));
  EXPECT_EQ(rules::balance(reloaded(), Currency::Cubes), 0);
  EXPECT_EQ(data.sdnaGachaCnt, 0);
}

TEST_F(DrawsTest, LevelsStopAtTheCapWhereOnlyTheBombEngineerRetires) {
  hire(Specialist::RedFox, 300);
  // A draw at the top level still counts as a level-up, though the level stays at 300.
  EXPECT_TRUE(draw(Draw::Normal, {0, 0}).isLevelUp);
  EXPECT_EQ(data.spelTbl[Specialist::RedFox].spelLv, 300);

  hire(Specialist::BombEngineer, 98);
  rules::makeDrawable(data, Specialist::BombEngineer);
  draw(Draw::High, {60, 1, 6});
  EXPECT_EQ(reloaded().spelTbl[Specialist::BombEngineer].spelLv, 100);
  // Roll 6 found the bomb engineer above; at the cap that roll is passed over and the next one, 5,
  // decides.
  EXPECT_EQ(draw(Draw::Normal, {60, 6, 5}).who, Specialist::CarrierEngineer);
}

TEST_F(DrawsTest, OnlyAScoutsFirstHireSendsOutThePatrol) {
  const std::int64_t hiredAt = world.clock;
  draw(Draw::Normal, {60, 3});
  world.clock += 100;
  draw(Draw::Normal, {60, 3});

  const GameData saved = reloaded();
  EXPECT_EQ(saved.patTbl[3].patAreastat, PATROL_RUNNING);
  // The second draw, 100 seconds later, does not restart the patrol.
  EXPECT_EQ(saved.patTbl[3].patAreastartSec, hiredAt);
  EXPECT_EQ(saved.patTbl[2].patAreastat, PATROL_LOCKED);
}

TEST_F(DrawsTest, ADrawThatFindsNobodyTakesNothing) {
  data.spelTbl[Specialist::Area5Scout].spelisOKtoGet = false;
  data.ticketGoldCnt = 1;
  // Rolls a grade whose specialist has just been barred.
  world.draws = {99};
  EXPECT_EQ(std::get<rules::EmptyGrade>(rules::drawSpecialist(data, Draw::High)).grade, SPEL_GRADE_RARE);
  EXPECT_EQ(data.ticketGoldCnt, 1);
  EXPECT_TRUE(world.writes.empty());
  EXPECT_TRUE(world.notices.empty());
}

}  // namespace
