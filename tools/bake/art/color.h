#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  [[nodiscard]] static Color fromHex(std::string_view text);
  [[nodiscard]] static Color fromHsl(double hue, double saturation, double lightness);

  [[nodiscard]] std::string hex() const;
  [[nodiscard]] Color withAlpha(double value) const { return {red, green, blue, value}; }
  [[nodiscard]] Color mixed(const Color& other, double share) const;

  /// Shadows lean to blue and lights to warm white, which keeps mixtures from turning grey.
  [[nodiscard]] Color shaded(double amount) const { return mixed({0.03, 0.04, 0.12, alpha}, amount); }
  [[nodiscard]] Color lit(double amount) const { return mixed({1, 1, 0.96, alpha}, amount); }
};

}  // namespace bake
