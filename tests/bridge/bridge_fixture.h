/*
 * Puts the global g_Data through the start of a launch before each test, and records in call order
 * what the bridge asks of the game.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "bridge/connection.h"
#include "model/game_data.h"
#include "support/fake_surroundings.h"

// A new game that notes what the bridge asks of it.
class BridgeFixture : public testing::Test, public bridge::Game {
 protected:
  // Members are built before this body runs, so surroundings is ready to be handed over.
  BridgeFixture() { g_Data.beginLaunch(surroundings); }

  void commitSave() override { asked.emplace_back("commit"); }
  void reloadSave() override { asked.emplace_back("reload"); }
  void loopMusic(std::string_view name) override { asked.emplace_back(name); }
  void stopMusic() override { asked.emplace_back("silence"); }

  static std::int64_t& cubes() { return g_Data.smpTbl[kQuantumCube].smpCnt; }

  FakeSurroundings surroundings;
  std::vector<std::string> asked;
};
