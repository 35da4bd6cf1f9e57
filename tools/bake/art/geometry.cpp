/*
 * Turns the geometry attributes of a shape into SVG path data, and measures such data roughly.
 * takeGeometry picks one attribute, has its numbers read and passes them to a builder that writes
 * the path; a star goes through linePath as a closed polygon. thicknessOf reads a path back,
 * command by command, and feeds two Reach objects, one for each axis, whose lengths it compares.
 */
#include "bake/art/geometry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include <fmt/format.h>

#include "bake/art/error.h"
#include "bake/art/value.h"

namespace bake {
namespace {

using Numbers = std::vector<double>;

std::string rectPath(const Numbers& n) {
  // The radius is held to half the shorter side: "0 0 10 4 5" gives 2, so across is 6 and down is
  // 0. The outline starts just after the top left corner and runs clockwise.
  const double radius = n.size() > 4 ? std::min({n[4], n[2] / 2, n[3] / 2}) : 0;
  if (radius <= 0) {
    return fmt::format("M{:g} {:g}h{:g}v{:g}h{:g}z", n[0], n[1], n[2], n[3], -n[2]);
  }
  const double across = n[2] - 2 * radius;
  const double down = n[3] - 2 * radius;
  const auto corner = [&](int x, int y) {
    return fmt::format("a{0:g} {0:g} 0 0 1 {1:g} {2:g}", radius, x * radius, y * radius);
  };
  return fmt::format("M{:g} {:g}h{:g}{}v{:g}{}h{:g}{}v{:g}{}z", n[0] + radius, n[1], across, corner(1, 1),
                     down, corner(-1, 1), -across, corner(-1, -1), -down, corner(1, -1));
}

/// Takes "cx cy r" as well as "cx cy rx ry".
std::string ellipsePath(const Numbers& n) {
  const double rx = n[2];
  const double ry = n.back();
  const auto quarter = [&](int x, int y) {
    return fmt::format("a{:g} {:g} 0 0 1 {:g} {:g}", rx, ry, x * rx, y * ry);
  };
  return fmt::format("M{:g} {:g}{}{}{}{}z", n[0], n[1] - ry, quarter(1, 1), quarter(-1, 1), quarter(-1, -1),
                     quarter(1, -1));
}

std::string linePath(const Numbers& n, bool closed) {
  if (n.size() % 2 != 0) {
    throw Error("'points' has an x without a y");
  }
  // SVG reads the further pairs after an M as line ends, so no L is needed.
  return fmt::format("M{:g}{}", fmt::join(n, " "), closed ? "z" : "");
}

std::string starPath(const Numbers& n) {
  Numbers corners;
  // Five points make ten corners, 36 degrees apart, on the radii n[2] and n[3] in turn; the first
  // lies straight above the centre.
  for (int corner = 0; corner < 2 * n[4]; ++corner) {
    const double angle = corner * std::numbers::pi / n[4];
    const double radius = corner % 2 == 0 ? n[2] : n[3];
    corners.insert(corners.end(), {n[0] + radius * std::sin(angle), n[1] - radius * std::cos(angle)});
  }
  return linePath(corners, true);
}

size_t argumentCount(char command) {
  constexpr std::string_view kCommands = "zhvmltsqca";
  // Runs parallel to kCommands, so the two must change together.
  constexpr std::array<size_t, kCommands.size()> kCounts = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
  const size_t index = kCommands.find(static_cast<char>(std::tolower(command)));
  if (index == std::string_view::npos) {
    throw Error(fmt::format("'{}' is not a path command", command));
  }
  return kCounts.at(index);
}

/// Follows a path along one axis and notes how far it reaches.
class Reach {
 public:
  explicit Reach(size_t axis) : axis_(axis) {}

  void follow(char command, const Numbers& n) {
    const auto kind = static_cast<char>(std::tolower(command));
    const double origin = kind == command ? position_ : 0;
    const double from = position_;
    if (kind == 'z') {
      position_ = start_;
    } else if (n.size() > 1) {
      position_ = origin + n[n.size() - 2 + axis_];
    } else if ((kind == 'v') == (axis_ == 1)) {
      // h moves along axis 0 and v along axis 1; on the other axis the position stays.
      position_ = origin + n[0];
    }
    if (kind == 'm') {
      start_ = position_;
    }
    include(position_);
    // Takes the point halfway between a handle and the middle of the curve's two ends: for ends at
    // 0 and a handle at 20 that is 10. The end point itself is left out, and so are arcs, whose
    // first numbers are radii.
    for (size_t handle = axis_; kind != 'a' && handle + 2 < n.size(); handle += 2) {
      include((origin + n[handle] + (from + position_) / 2) / 2);
    }
    if (kind == 'a') {
      bulge_ = std::max(bulge_, n[axis_]);
    }
  }

  // A half circle from (0,0) to (10,0) has no height by its ends, so its radius, say 5, stands in.
  // If nothing was followed, the difference is negative and the result is 0.
  [[nodiscard]] double length() const { return std::max(high_ - low_, bulge_); }

 private:
  void include(double value) {
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
  }

  size_t axis_;
  double position_ = 0;
  double start_ = 0;
  double bulge_ = 0;
  double low_ = std::numeric_limits<double>::max();
  double high_ = std::numeric_limits<double>::lowest();
};

}  // namespace

std::string takeGeometry(Attributes& attributes, bool closed) {
  if (const auto rect = attributes.take("rect")) {
    return rectPath(readNumbers(*rect, 4, 5));
  }
  if (const auto circle = attributes.take("circle")) {
    return ellipsePath(readNumbers(*circle, 3, 3));
  }
  if (const auto ellipse = attributes.take("ellipse")) {
    return ellipsePath(readNumbers(*ellipse, 4, 4));
  }
  if (const auto points = attributes.take("points")) {
    return linePath(readNumbers(*points, 4, points->size()), closed);
  }
  if (const auto star = attributes.take("star")) {
    return starPath(readNumbers(*star, 5, 5));
  }
  return escapeXml(attributes.takeRequired("d"));
}

double thicknessOf(const std::string& path) {
  Reach across(0);
  Reach down(1);
  char command = 'M';
  Numbers arguments;
  const char* const end = path.data() + path.size();
  for (const char* cursor = path.data(); cursor != end;) {
    double number = 0;
    if (std::isalpha(static_cast<unsigned char>(*cursor)) != 0) {
      command = *cursor++;
      arguments.clear();
    } else if (const auto read = std::from_chars(cursor, end, number); read.ec == std::errc()) {
      arguments.push_back(number);
      cursor = read.ptr;
    } else {
      ++cursor;
      continue;
    }
    // A full set is used at once and cleared, so "l1 1 2 2" counts as two moves, and z, which
    // needs no numbers, is followed as soon as it is read.
    if (arguments.size() == argumentCount(command)) {
      across.follow(command, arguments);
      down.follow(command, arguments);
      arguments.clear();
    }
  }
  return std::min(across.length(), down.length());
}

}  // namespace bake
