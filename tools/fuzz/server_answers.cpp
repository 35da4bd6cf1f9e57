// Both servers' answers as they arrive: Base64 of JSON, or anything else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/game_data.h"
#include "online/configuration.h"
#include "online/support.h"
#include "util/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  static GameData data;
  online::applyConfiguration(data, base64_decode(std::string(text)), "google");
  online::applyConfiguration(data, text, "google");
  online::applySupportAnswer(data, text);
  return 0;
}
