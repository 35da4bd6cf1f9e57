/*
 * Turns hex text or hue, saturation and lightness into four channels, mixes colours channel by
 * channel and writes them back as hex text.
 */
#include "bake/art/color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/art/error.h"

namespace bake {

Color Color::fromHex(std::string_view text) {
  const bool isShort = text.size() == 4 || text.size() == 5;
  const bool isLong = text.size() == 7 || text.size() == 9;
  if (!(isShort || isLong) || text.front() != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
    throw Error(fmt::format("'{}' is not a plain colour", text));
  }
  const size_t width = isShort ? 1 : 2;
  const auto channel = [&](size_t index) {
    const std::string digits(text.substr(1 + index * width, width));
    // Without digits for alpha the colour is opaque. "#f80" gives red 15/15 = 1, green 8/15, blue
    // 0 and alpha 1.
    return digits.empty() ? 1 : std::stoi(digits, nullptr, 16) / (isShort ? 15.0 : 255.0);
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Color Color::fromHsl(double hue, double saturation, double lightness) {
  const double reach = saturation * std::min(lightness, 1 - lightness);
  const auto channel = [&](double phase) {
    // Hue counts in twelfths of a circle here, and adding 12 keeps a negative hue in range. For
    // hue 0, saturation 1 and lightness 0.5, red has sector 0 and gets 0.5 + 0.5 = 1, while green
    // and blue get 0.
    const double sector = std::fmod(phase + std::fmod(hue, 360) / 30 + 12, 12);
    return lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0);
  };
  return {channel(0), channel(8), channel(4)};
}

std::string Color::hex() const {
  // Clamping keeps each channel at two digits, even if a mixture overshot.
  const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
  const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
  return alpha >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byte(alpha));
}

Color Color::mixed(const Color& other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share),
          std::lerp(blue, other.blue, share), std::lerp(alpha, other.alpha, share)};
}

}  // namespace bake
