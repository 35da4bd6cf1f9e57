/*
 * Writes the SVG markup of the built-in shapes, which findShape looks up by name. A shape first
 * takes the attributes it interprets itself, then writes the remaining ones onto its group or
 * element, so a take that came after the markup would be too late. Paints, clips and glows go
 * through the document, which returns the text to put into the attribute. Toon, clip and label
 * draw their children between their opening and closing tags; the other shapes draw none.
 */
#include "bake/art/shapes.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/geometry.h"
#include "bake/art/render.h"
#include "bake/art/value.h"

namespace bake {
namespace {

constexpr std::string_view kInk = "#0b0f14";
constexpr std::string_view kShade = "#140f3847";
constexpr std::string_view kShine = "#fffff052";
// Serves as the default outline of toons and limbs, and as the default stroke width of a pen.
constexpr double kOutline = 1.5;

std::string takePaint(const ShapeCall& call, const std::string& name, std::string_view fallback) {
  return call.document.paint(call.attributes.take(name, fallback));
}

/// Opens the group that hands the remaining attributes down to the several paths of one shape.
void openGroup(const ShapeCall& call) {
  call.attributes.setDefault("stroke-linecap", "round");
  call.attributes.setDefault("stroke-linejoin", "round");
  call.document.write(fmt::format("<g{}>", call.attributes.markup()));
}

std::string stroked(const std::string& path, std::string_view paint, double width) {
  return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:g}"/>)", path, paint, width);
}

/// Paints everything but the shape moved along the light. Clipped to the shape, that leaves a crescent.
std::string crescent(const std::string& path, Light light, double distance, std::string_view color) {
  // The path gains a square from -4000 to 4000, and the even-odd rule makes the shape a hole in
  // it, so shapes must stay well inside that square. A positive distance leaves the crescent on
  // the side the light comes from, a negative one on the far side. The raw string needs its own
  // delimiter because the text contains a bracket followed by a quote.
  return fmt::format(R"svg(<path d="{}M-4e3-4e3h8e3v8e3h-8e3z" transform="translate({:.3f} {:.3f})" )svg"
                     R"(fill-rule="evenodd" fill="{}"/>)",
                     path, light.x * distance, light.y * distance, color);
}

// Layers go from bottom to top: fill, children, shade, shine, outline. The children and both
// crescents are clipped to the shape, while the outline comes after the clipped group and keeps
// its full width.
void drawToon(const ShapeCall& call) {
  const std::string path = takeGeometry(call.attributes, true);
  const double thickness = thicknessOf(path);
  const double line = call.attributes.takeNumber("line", kOutline);
  // The defaults grow with the shape up to a cap: a thickness of 20 gives a shade of 3 and a shine
  // of 1.4, and from about 47 the shade stays at 7.
  const double shade = call.attributes.takeNumber("shade", std::min(thickness * 0.15, 7.0));
  const double shine = call.attributes.takeNumber("shine", std::min(thickness * 0.07, 2.2));
  const std::string fill = takePaint(call, "fill", "none");
  const std::string ink = takePaint(call, "ink", kInk);
  openGroup(call);
  call.document.write(
      fmt::format(R"(<path d="{}" fill="{}"/><g clip-path="{}">)", path, fill, call.document.clip(path)));
  call.drawChildren();
  if (shade > 0) {
    // The inner half of the outline will cover the rim of the crescent, so that half is added. A
    // shade of 3 with a line of 1.5 moves the shape by 3.75 times the light.
    call.document.write(crescent(path, call.light, -(shade + line / 2), kShade));
  }
  if (shine > 0) {
    call.document.write(crescent(path, call.light, shine + line / 2, kShine));
  }
  call.document.write(fmt::format("</g>{}</g>", line > 0 ? stroked(path, ink, line) : ""));
}

// The outline is a wider stroke beneath the fill: a width of 4 and a line of 1.5 give 7 units of
// ink, of which 1.5 show on each side. `stroke` is taken even when `fill` is given, which keeps it
// off the group.
void drawLimb(const ShapeCall& call) {
  const std::string path = takeGeometry(call.attributes, false);
  const double width = call.attributes.takeNumber("w", 4);
  const double line = call.attributes.takeNumber("line", kOutline);
  const std::string fill = takePaint(call, "fill", call.attributes.take("stroke", "none"));
  const std::string ink = takePaint(call, "ink", kInk);
  openGroup(call);
  if (line > 0) {
    call.document.write(stroked(path, ink, width + 2 * line));
  }
  call.document.write(stroked(path, fill, width) + "</g>");
}

/// A single path. Fading its paints spares the renderer the extra surface that `opacity` costs.
void drawPath(const ShapeCall& call, bool closed, std::string_view defaultStroke, double defaultWidth) {
  Attributes& attributes = call.attributes;
  const std::string path = takeGeometry(attributes, closed);
  if (const auto opacity = attributes.take("opacity")) {
    attributes.set("fill-opacity", *opacity);
    attributes.set("stroke-opacity", *opacity);
  }
  attributes.set("stroke", takePaint(call, "stroke", defaultStroke));
  attributes.setDefault("stroke-width", formatNumber(attributes.takeNumber("w", defaultWidth)));
  attributes.setDefault("stroke-linecap", "round");
  attributes.setDefault("stroke-linejoin", "round");
  // No fill is written when none is given, so the path inherits the one around it.
  if (const auto fill = attributes.take("fill")) {
    attributes.set("fill", call.document.paint(*fill));
  }
  call.document.write(fmt::format(R"(<path d="{}"{}/>)", path, attributes.markup()));
}

void drawFlat(const ShapeCall& call) {
  drawPath(call, true, "none", 1);
}

// SVG fills open paths too, as if they were closed, hence the default of no fill.
void drawPen(const ShapeCall& call) {
  call.attributes.setDefault("fill", "none");
  drawPath(call, false, kInk, kOutline);
}

// The result of glow passes through the document's paint again in drawPath, so paint has to accept
// it.
void drawGlow(const ShapeCall& call) {
  call.attributes.set("fill", call.document.glow(call.attributes.takeRequired("fill")));
  drawFlat(call);
}

void drawClip(const ShapeCall& call) {
  call.attributes.set("clip-path", call.document.clip(takeGeometry(call.attributes, true)));
  call.document.write(fmt::format("<g{}>", call.attributes.markup()));
  call.drawChildren();
  call.document.write("</g>");
}

void drawLabel(const ShapeCall& call) {
  Attributes& attributes = call.attributes;
  const double size = attributes.takeNumber("size", 16);
  attributes.set("font-size", formatNumber(size));
  attributes.set("text-anchor", attributes.take("anchor", "middle"));
  attributes.set("fill", takePaint(call, "fill", "#ffffff"));
  attributes.set("stroke", takePaint(call, "ink", kInk));
  // The fill is painted over the inner half of the stroke, so the width is doubled to let `line`
  // show in full outside the letters. At size 16 the default line is 1.56 and the stroke 3.12.
  attributes.set("stroke-width", formatNumber(2 * attributes.takeNumber("line", 0.6 + size * 0.06)));
  attributes.setDefault("font-family", "Noto Sans");
  attributes.setDefault("font-weight", "bold");
  call.document.write(
      fmt::format(R"(<text paint-order="stroke" stroke-linejoin="round"{}>)", attributes.markup()));
  call.drawChildren();
  call.document.write("</text>");
}

// The picture is stretched to the rectangle without regard to its proportions.
void drawFlag(const ShapeCall& call) {
  const std::vector<double> box = readNumbers(call.attributes.takeRequired("rect"), 4, 4);
  const std::string image = flagDataUri(call.attributes.takeRequired("code"));
  call.document.write(fmt::format(
      R"(<image x="{:g}" y="{:g}" width="{:g}" height="{:g}" preserveAspectRatio="none" href="{}"{}/>)",
      box[0], box[1], box[2], box[3], image, call.attributes.markup()));
}

}  // namespace

Shape findShape(std::string_view name) {
  static const std::map<std::string_view, Shape> kShapes = {
      {"toon", drawToon}, {"flat", drawFlat}, {"pen", drawPen},     {"limb", drawLimb},
      {"glow", drawGlow}, {"clip", drawClip}, {"label", drawLabel}, {"flag", drawFlag}};
  const auto found = kShapes.find(name);
  return found == kShapes.end() ? nullptr : found->second;
}

}  // namespace bake
