#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pango/pango.h>

#include "engine/platform.h"
#include "platform/c_handle.h"

namespace platform {

// A text broken into lines and placed in its box. Lengths are design points, y downwards.
struct ShapedText {
  struct Line {
    PangoLayoutLine* glyphs;  // valid until the shaper's next text
    engine::Vec2 start;       // the left end of its baseline
  };

  std::vector<Line> lines;
  engine::Size size;
  float glyphScale = 0;  // design points to one of the glyphs' own pixels

  // What the glyphs really cover; without width when the text is blank.
  [[nodiscard]] engine::Rect ink() const;
};

// Shapes every text at one font size, unhinted, and scales the result. So metrics never depend on the
// window, and a new font size costs no search through the system's fonts. Lines keep one pitch whichever
// fonts they draw on, and left and right mean the same in every script.
class Shaper {
 public:
  Shaper();

  void setLanguage(std::string_view code);
  [[nodiscard]] ShapedText shape(std::string_view text, const engine::TextStyle& style);

 private:
  void load(std::string_view text, const engine::TextStyle& style, float glyphScale);
  bool renewSpoiledFonts();

  CHandle<PangoFontMap, g_object_unref> fonts_;
  CHandle<PangoContext, g_object_unref> context_;
  CHandle<PangoLayout, g_object_unref> layout_;
  std::string language_;
  std::optional<std::chrono::steady_clock::time_point> lastRenewal_;
};

}  // namespace platform
