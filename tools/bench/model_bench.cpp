#include <memory>

#include <benchmark/benchmark.h>

#include "model/game_data.h"
#include "model/save/key_table.h"
#include "platform/save/save_file.h"
#include "support/fake_surroundings.h"
#include "support/temp_folder.h"

namespace {

// Surroundings that read a save file on the disk.
class SavedSurroundings : public FakeSurroundings {
 public:
  explicit SavedSurroundings(const std::string& folder) : file_(folder, [](const std::string&) {}) {}

  void storeEveryKey() {
    for (const save::Key& key : save::keyTable()) {
      std::visit([&](const auto& value) { file_.set(key.name, value); }, key.fallback);
    }
    file_.set(save::kMarkerKey, save::kSavedGameMarker);
    file_.commit();
  }

  bool getBool(const std::string& key, bool fallback) override { return file_.get(key, fallback); }
  int getInt(const std::string& key, int fallback) override { return file_.get(key, fallback); }
  float getFloat(const std::string& key, float fallback) override { return file_.get(key, fallback); }
  std::int64_t getLong(const std::string& key, std::int64_t fallback) override {
    return file_.get(key, fallback);
  }
  std::string getString(const std::string& key, const std::string& fallback) override {
    return file_.get(key, fallback);
  }

 private:
  platform::SaveFile file_;
};

// The most that a tick can have to do short of clearing a floor: a full squad with every specialist
// and drone collects all fifteen kinds while the laser fires.
void EconomyTick(benchmark::State& state) {
  FakeSurroundings world;
  const auto data = std::make_unique<GameData>();
  data->beginLaunch(world);
  data->curFlr = kFloorCount;
  data->solLvl = data->carLvl = kTopLevel;
  data->solCnt = kMaxSquadSize - 1;
  data->cashCaDronCnt = 6;
  data->cashLaserStat = LaserState::Firing;
  for (t_specialist& specialist : data->spelTbl) {
    specialist.spelisOpen = true;
  }
  for ([[maybe_unused]] auto tick : state) {
    data->updateGame(1.0F / 60);
    data->gamDrlPts = 0;
    data->isCarFull = false;
  }
}
BENCHMARK(EconomyTick);

// Opening a save that holds every key, and loading it into a fresh record.
void FullLoad(benchmark::State& state) {
  const TempFolder folder;
  SavedSurroundings(folder.path()).storeEveryKey();
  const auto data = std::make_unique<GameData>();
  for ([[maybe_unused]] auto launch : state) {
    SavedSurroundings world(folder.path());
    data->beginLaunch(world);
    data->loadGameLocal();
  }
}
BENCHMARK(FullLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
