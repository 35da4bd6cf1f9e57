#pragma once

#include <string>

#include "bake/art/image.h"

namespace bake {

/// Draws plain SVG so that its view box fills the given number of pixels.
[[nodiscard]] Image renderSvg(const std::string& svg, int width, int height);

/// The emoji flag of a two-letter country code, trimmed, as a "data:" URI.
[[nodiscard]] std::string flagDataUri(const std::string& code);

/// Writes a line of text with its top left at the painter's current point.
void paintText(cairo_t* cairo, const std::string& text, const char* font);

}  // namespace bake
