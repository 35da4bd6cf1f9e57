#pragma once

#include <functional>
#include <string>

#include "app/storing_host.h"
#include "text/language.h"

namespace desktop {

// The host on a desktop, which has no advertisements, analytics, game services, cloud or store. It answers
// every request that a screen waits for, once and inside the call.
class DesktopHost : public app::StoringHost {
 public:
  struct Options {
    GameLanguage language = GameLanguage::English;
    bool sandboxStore = false;  // a stand-in store where everything is free
    std::function<void(const std::string& url)> openLink;
  };

  DesktopHost(platform::SaveFile& save, Options options);

  // Tells the game what it must know before its launch.
  void introduce() const;

  std::optional<bridge::Value> call(bridge::Method method, bridge::Arguments arguments) override;

 private:
  void open(const std::string& url) const;

  Options options_;
};

}  // namespace desktop
