/*
 * Turns a picture into a trimmed PNG and the place it had on its canvas. The picture is expanded
 * to SVG each time, and the key made from that SVG and its size finds the rendered entry in the
 * cache. New and cached entries alike pass through readEntry, so the two entry functions must
 * agree on the format.
 */
#include "bake/art/baked.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "bake/art/expander.h"
#include "bake/art/render.h"

namespace bake {
namespace {

/// A cache entry is the visible box on one line, and then the PNG.
std::string renderEntry(const std::string& svg, int width, int height) {
  const Image image = renderSvg(svg, width, height);
  const Box box = image.visibleBox();
  return fmt::format("{} {} {} {}\n{}", box.x, box.y, box.width, box.height, image.cropped(box).png());
}

void readEntry(const std::string& entry, Baked& baked) {
  // Only the first line break separates: the PNG has such bytes of its own and is taken whole.
  const size_t lineEnd = entry.find('\n');
  std::istringstream line(entry.substr(0, lineEnd));
  line >> baked.visible.x >> baked.visible.y >> baked.visible.width >> baked.visible.height;
  baked.png = entry.substr(lineEnd + 1);
}

}  // namespace

Image Baked::untrimmed() const {
  Image canvas(canvasWidth, canvasHeight);
  // The box was measured on the whole canvas, so its corner is where the trimmed image belongs.
  canvas.paste(trimmed(), visible.x, visible.y);
  return canvas;
}

Baked bakePicture(const Catalogue& catalogue, const Picture& picture, const Cache& cache,
                  double pixelsPerPoint) {
  return picture.source->blaming(picture.node, [&] {
    const std::string svg = expand(catalogue, picture);
    // Rounded, not cut: 10.3 points at 2 pixels each are 20.6, and give 21 pixels.
    const auto width = static_cast<int>(std::lround(picture.width * pixelsPerPoint));
    const auto height = static_cast<int>(std::lround(picture.height * pixelsPerPoint));
    // The size is part of the key because the same SVG can be rendered at several scales.
    Baked baked{&picture, fingerprint(fmt::format("{} {} {}", width, height, svg)), width, height};
    readEntry(cache.fetch(baked.key, [&] { return renderEntry(svg, width, height); }), baked);
    return baked;
  });
}

}  // namespace bake
