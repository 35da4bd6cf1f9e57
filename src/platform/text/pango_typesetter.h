#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform.h"

namespace platform {

class Shaper;

// Text through Pango: Roboto as on a phone, and Noto for the scripts that it lacks. Fonts are looked up
// in the background from construction on, so make this before the window.
class PangoTypesetter : public engine::Typesetter {
 public:
  PangoTypesetter();
  ~PangoTypesetter() override;

  void setLanguage(std::string_view code) override;
  [[nodiscard]] engine::Size measure(std::string_view text, const engine::TextStyle& style) override;
  [[nodiscard]] engine::TextImage render(std::string_view text, const engine::TextStyle& style,
                                         float pixelsPerPoint) override;

 private:
  struct Request {
    std::string text;
    engine::TextStyle style;

    bool operator==(const Request&) const = default;
  };
  struct HashOfText {
    std::size_t operator()(const Request& request) const { return std::hash<std::string>()(request.text); }
  };

  std::unique_ptr<Shaper> shaper_;
  std::string language_;
  // Screens are built anew on every visit, mostly from the same texts.
  std::unordered_map<Request, engine::Size, HashOfText> measured_;
};

}  // namespace platform
