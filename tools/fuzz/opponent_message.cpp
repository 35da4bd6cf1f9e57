// The opponent's quick-match message as another device may send it: any 18 integers, any country code
// and any name. The battle reads it only through its checked copy.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/arbitrary_store.h"
#include "model/game_data.h"
#include "model/rules/quick_match.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::ArbitraryStore quiet(nullptr, 0);
  static GameData data;
  static const bool launched = [] {
    data.beginLaunch(quiet);
    data.loadGameLocal();
    return true;
  }();
  static_cast<void>(launched);

  std::array<int, kQuickMatchValueCount> message{};
  const std::size_t taken = std::min(size, sizeof(message));
  std::memcpy(message.data(), bytes, taken);
  const std::string rest(reinterpret_cast<const char*>(bytes) + taken, size - taken);
  data.awayData = message;
  data.awayCountryCode = rest;
  data.awayName = rest;

  const rules::MatchSide away = rules::awaySide(data.awayData);
  const float awayPower = rules::awaySquadPower(data, away);
  static_cast<void>(rules::flagCode(data, data.awayCountryCode));
  const rules::MatchDraw draw =
      rules::drawQuickMatch(data, rules::awaySquadPower(data, rules::mySide(data)), awayPower);
  rules::countQuickMatchEnd(data, draw.result);
  return 0;
}
