#pragma once

#include <string>

#include "bake/art/attributes.h"

namespace bake {

/// Takes a shape's geometry (`d`, `rect`, `circle`, `ellipse`, `points` or `star`) and gives SVG path data.
/// `closed` says whether `points` make a polygon or a line.
[[nodiscard]] std::string takeGeometry(Attributes& attributes, bool closed);

/// The shorter side of the box around a path. Rough: a curve counts by its ends and half of its handles.
[[nodiscard]] double thicknessOf(const std::string& path);

}  // namespace bake
