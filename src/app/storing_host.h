#pragma once

#include "bridge/host.h"
#include "platform/save/save_file.h"

namespace app {

// A host that offers the 64-bit store and nothing else, for others to build on. It keeps the numbers in
// the game's own save file, so that one transaction covers both stores.
class StoringHost : public bridge::Host {
 public:
  explicit StoringHost(platform::SaveFile& save) : save_(save) {}

  std::optional<bridge::Value> call(bridge::Method method, bridge::Arguments arguments) override;

 private:
  platform::SaveFile& save_;
};

}  // namespace app
