// A save that holds anything at all: every key read takes its value from the input. Loading must clamp
// it, and the game must then run, save and refresh its top bar without fault.

#include <cstddef>
#include <cstdint>

#include "fuzz/arbitrary_store.h"
#include "model/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz::ArbitraryStore store(bytes, size);
  GameData data;
  data.beginLaunch(store);
  data.loadGameLocal();
  for (int frame = 0; frame < 120; ++frame) {
    data.updateGame(1.0F / 60);
    static_cast<void>(data.updateUI());
  }
  data.saveGameLocal();
  return 0;
}
