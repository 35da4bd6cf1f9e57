/*
 * Collects the markup of one picture and, apart from it, the gradients, clips and filters that the
 * markup refers to. Asking for a paint, glow, clip or filter stores its definition through
 * `define` and returns a `url(#...)` reference, so this can happen in the middle of writing the
 * body. `finish` puts the definitions ahead of the body in one SVG.
 */
#include "bake/art/document.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/color.h"
#include "bake/art/functions.h"

namespace bake {
namespace {

std::string stop(double offset, const Color& color) {
  // Alpha goes into `stop-opacity`, so the colour is made opaque first to keep `hex` from adding
  // alpha digits.
  return fmt::format(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)", offset,
                     color.withAlpha(1).hex(), color.alpha);
}

std::string evenStops(const std::string& gradient) {
  std::string list = gradient.substr(gradient.find('(') + 1);
  std::replace_if(
      list.begin(), list.end(), [](char c) { return c == ',' || c == ')'; }, ' ');
  const std::vector<std::string> colors = splitWords(list);
  std::string stops;
  double index = 0;
  for (const std::string& color : colors) {
    // Spreads the colours evenly: three of them stand at 0, 0.5 and 1.
    stops += stop(index++ / static_cast<double>(colors.size() - 1), Color::fromHex(color));
  }
  return stops;
}

}  // namespace

std::string Document::paint(const std::string& paint) {
  if (!isColorCall(paint)) {
    return paint;
  }
  if (paint.starts_with("rgrad")) {
    return define("radialGradient", "", evenStops(paint));
  }
  // The line starts at SVG's default corner, the top left. "vgrad" ends at (0, 1) and "hgrad" at
  // (1, 0); otherwise it runs diagonally to (1, 1).
  const int right = paint.starts_with("vgrad") ? 0 : 1;
  const int down = paint.starts_with("hgrad") ? 0 : 1;
  return define("linearGradient", fmt::format(R"(x2="{}" y2="{}")", right, down), evenStops(paint));
}

std::string Document::glow(const std::string& color) {
  // `fromHex` reads no names, so "none" is replaced by a fully transparent colour.
  const Color core = Color::fromHex(color == "none" ? "#0000" : color);
  std::string stops;
  for (const double offset : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
    // Fades gently at both ends instead of in a straight line: at 0.4 the opacity is still 0.648
    // of the core's, at 0.6 it is 0.352.
    const double smoothStep = offset * offset * (3 - 2 * offset);
    stops += stop(offset, core.withAlpha(core.alpha * (1 - smoothStep)));
  }
  return define("radialGradient", "", stops);
}

std::string Document::clip(const std::string& path) {
  return define("clipPath", "", fmt::format(R"(<path d="{}"/>)", path));
}

std::string Document::filter(const std::string& primitives) {
  return define("filter",
                R"(filterUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096" )"
                R"(color-interpolation-filters="sRGB")",
                primitives);
}

std::string Document::finish(double width, double height) const {
  // Without a fixed aspect ratio the drawing fills whatever size it is rendered at.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                     R"(viewBox="0 0 {:g} {:g}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                     width, height, definitions_, body_);
}

std::string Document::define(std::string_view tag, std::string_view attributes, std::string_view content) {
  // The id is the number of definitions so far, and nothing is ever removed, so ids stay unique.
  // An equal definition finds the existing entry and shares its id.
  const auto [entry, isNew] =
      idByDefinition_.emplace(fmt::format("{} {}{}", tag, attributes, content), idByDefinition_.size());
  if (isNew) {
    definitions_ += fmt::format(R"(<{0} id="_{1}" {2}>{3}</{0}>)", tag, entry->second, attributes, content);
  }
  return fmt::format("url(#_{})", entry->second);
}

}  // namespace bake
