/*
 * Turns the placing attributes of an element into the transform and filter of a group around it,
 * and works out how the light falls inside that group. Steps are written from the outermost to the
 * innermost, and the light is adjusted along with them.
 */
#include "bake/art/placement.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/art/error.h"
#include "bake/art/value.h"

namespace bake {
namespace {

// Inside a group turned one way, the light seems turned the other way. At 90 degrees (0.75, 0.85)
// becomes (0.85, -0.75), which the group's rotation brings back to (0.75, 0.85).
Light turnedBack(Light light, double degrees) {
  const double sine = std::sin(degrees * std::numbers::pi / 180);
  const double cosine = std::cos(degrees * std::numbers::pi / 180);
  return {light.x * cosine + light.y * sine, light.y * cosine - light.x * sine};
}

// Only the sign of a factor matters to the light: "-2 1" mirrors its x and leaves its length
// alone.
std::string scaled(double x, double y, Light& light) {
  light = {x < 0 ? -light.x : light.x, y < 0 ? -light.y : light.y};
  return fmt::format("scale({:g} {:g})", x, y);
}

// SVG applies the rightmost step first, so an element is flipped, scaled, turned and then moved.
// Reordering the steps would change where it lands.
std::string takeTransform(Attributes& attributes, Light& light) {
  std::string transform = escapeXml(attributes.take("transform", ""));
  if (const auto at = attributes.take("at")) {
    transform += fmt::format("translate({:g})", fmt::join(readNumbers(*at, 2, 2), " "));
  }
  if (const auto rot = attributes.take("rot")) {
    std::vector<double> turn = readNumbers(*rot, 1, 3);
    // SVG's rotate accepts one or three numbers but not two. Padding with zeros makes "30" into
    // rotate(30 0 0), a turn about the origin.
    turn.resize(3);
    transform += fmt::format("rotate({:g})", fmt::join(turn, " "));
    light = turnedBack(light, turn.front());
  }
  if (const auto scale = attributes.take("scale")) {
    const std::vector<double> factors = readNumbers(*scale, 1, 2);
    // A single factor is both front and back, so "2" scales both axes alike.
    transform += scaled(factors.front(), factors.back(), light);
  }
  if (const std::string flip = attributes.take("flip", ""); !flip.empty() && flip != "none") {
    if (flip != "x" && flip != "y" && flip != "xy") {
      throw Error("'flip' is x, y, xy or none");
    }
    transform += scaled(flip == "y" ? 1 : -1, flip == "x" ? 1 : -1, light);
  }
  return transform;
}

/// A blur cut off at a low threshold widens a silhouette and keeps its corners round.
std::string haloPrimitives(double width, const std::string& color) {
  // The steep slope turns the blur into a nearly hard edge: alpha is 0 up to about 0.044 and full
  // from about 0.156. The last composite lays the untouched figure over the flooded edge.
  return fmt::format(
      R"(<feOffset result="figure"/><feGaussianBlur stdDeviation="{:g}"/>)"
      R"(<feComponentTransfer result="edge"><feFuncA type="linear" slope="9" intercept="-.4"/>)"
      R"(</feComponentTransfer><feFlood flood-color="{}"/><feComposite in2="edge" operator="in"/>)"
      R"(<feComposite in="figure"/>)",
      width * 0.75, color);
}

// A primitive without an input takes the result before it, so the order counts: the halo surrounds
// the tinted figure, and the blur softens both.
std::string takeFilterPrimitives(Attributes& attributes) {
  std::string primitives;
  if (const std::string tint = attributes.take("tint", "none"); tint != "none") {
    primitives +=
        fmt::format(R"(<feFlood flood-color="{}"/><feComposite in2="SourceAlpha" operator="in"/>)", tint);
  }
  if (const auto halo = attributes.take("halo")) {
    const std::vector<std::string> words = splitWords(*halo);
    primitives += haloPrimitives(Value::read(words.front()).number(), words.back());
  }
  if (const double blur = attributes.takeNumber("blur", 0); blur > 0) {
    primitives += fmt::format(R"(<feGaussianBlur stdDeviation="{:g}"/>)", blur);
  }
  return primitives;
}

}  // namespace

Placement takePlacement(Attributes& attributes, Light outerLight, Document& document) {
  Placement placement{.light = outerLight};
  if (const std::string transform = takeTransform(attributes, placement.light); !transform.empty()) {
    placement.groupAttributes += fmt::format(R"( transform="{}")", transform);
  }
  if (const std::string primitives = takeFilterPrimitives(attributes); !primitives.empty()) {
    placement.groupAttributes += fmt::format(R"( filter="{}")", document.filter(primitives));
  }
  return placement;
}

}  // namespace bake
