#pragma once

#include <gtest/gtest.h>

#include "model/game_data.h"
#include "support/fake_surroundings.h"

// A new game just after its first run, with nothing yet on the record of writes and notices.
class GameFixture : public testing::Test {
 protected:
  GameFixture() {
    launch(data);
    world.writes.clear();
    world.notices.clear();
  }

  void launch(GameData& record) {
    record.beginLaunch(world);
    record.loadGameLocal();
  }

  // What the next launch would find.
  [[nodiscard]] GameData reloaded() {
    GameData next;
    launch(next);
    return next;
  }

  void hire(Specialist who, int level) {
    data.spelTbl[who].spelisOpen = true;
    data.spelTbl[who].spelLv = level;
  }

  FakeSurroundings world;
  GameData data;
};
