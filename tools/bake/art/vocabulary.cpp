/*
 * Sorts names into the baker's groups by looking them up in fixed lists, exactly and with regard
 * to case; only filter primitives are recognised by the shape of the name. The groups overlap, so
 * one name can satisfy two of these functions: "tint" both places and paints, and "if" is an
 * element as well as an attribute.
 */
#include "bake/art/vocabulary.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace bake {
namespace {

bool isAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The size check comes first because it guards name[2]. "feBlend" passes, "fe" is too short, and
// "feather" has a small third letter.
bool isFilterPrimitive(std::string_view name) {
  return name.size() > 2 && name.starts_with("fe") && std::isupper(static_cast<unsigned char>(name[2])) != 0;
}

}  // namespace

bool isSvgElement(std::string_view name) {
  return isFilterPrimitive(name) || isAmong(name, {"g",       "path",   "rect",           "circle",
                                                   "ellipse", "line",   "polyline",       "polygon",
                                                   "text",    "tspan",  "defs",           "use",
                                                   "symbol",  "svg",    "clipPath",       "mask",
                                                   "pattern", "filter", "linearGradient", "radialGradient",
                                                   "stop"});
}

bool isBuiltInElement(std::string_view name) {
  return isAmong(name,
                 {"toon",     "flat", "pen", "limb", "glow", "clip", "label", "flag",    "show",  "call",
                  "children", "for",  "if",  "else", "let",  "part", "table", "picture", "sheet", "palette"});
}

bool isPlacingAttribute(std::string_view name) {
  return isAmong(name, {"at", "rot", "scale", "flip", "transform", "opacity", "blur", "tint", "halo", "if"});
}

bool isPaintAttribute(std::string_view name) {
  return isAmong(name, {"fill", "stroke", "ink", "tint", "stop-color", "flood-color"});
}

}  // namespace bake
