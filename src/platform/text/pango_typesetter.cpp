/*
 * Measures texts and draws them as white images, with a Shaper doing the layout for both. measure
 * remembers sizes by text and style. render shapes the text anew, finds its ink, chooses a scale
 * that the image limits allow, fills the glyph outlines into a coverage mask and copies that into
 * an image. A ShapedText points into the shaper's layout, so it must be drawn before the next text
 * is shaped.
 */
#include "platform/text/pango_typesetter.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/pixels.h"
#include "platform/text/shaper.h"

namespace platform {
namespace {

using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;

constexpr std::size_t kMostMeasurementsKept = 8192;
// At 4 bytes a pixel this is 48 MB, margins aside.
constexpr float kMaxPixels = 12e6F;
// Clear pixels around the glyphs: room for putting baselines on whole pixels, and for smooth edges.
constexpr int kMargin = 2;

// Takes the smallest of the wanted scale, the one that fits the longer side and the one that fits
// the area. Ink of 4000 by 1000 points wanted at 3 gets min(3, 8186 / 4000 = 2.05, sqrt(12e6 /
// 4e6) = 1.73), so 1.73. kRoom sets aside the margin and one pixel of rounding at either end. Both
// sides of the ink must be above zero.
float affordableScale(const engine::Rect& ink, float wanted) {
  constexpr float kRoom = kMaxImageSide - 2 * (kMargin + 1);
  return std::min(
      {wanted, kRoom / std::max(ink.width, ink.height), std::sqrt(kMaxPixels / (ink.width * ink.height))});
}

// Rounds outwards, then adds the margin. Ink from x 1.3 to 10.2 at scale 2 runs from floor(2.6) -
// 2 = 0 to ceil(20.4) + 2 = 23, so 23 pixels.
engine::PixelRect pixelsAround(const engine::Rect& ink, float scale) {
  const auto before = [scale](float points) {
    return static_cast<int>(std::floor(points * scale)) - kMargin;
  };
  const auto after = [scale](float points) { return static_cast<int>(std::ceil(points * scale)) + kMargin; };
  return {before(ink.x), before(ink.y), after(ink.right()) - before(ink.x), after(ink.top()) - before(ink.y)};
}

// Fills outlines, since Cairo would move ready-made glyphs to whole pixels and spoil their spacing.
Surface drawCoverage(const ShapedText& text, const engine::PixelRect& area, float scale) {
  Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width, area.height));
  const CHandle<cairo_t, cairo_destroy> cairo(cairo_create(coverage.get()));
  for (const ShapedText::Line& line : text.lines) {
    // Undoes the previous line's cairo_scale, which would otherwise add up. The start is then set
    // in image pixels: x keeps its fraction, and the baseline is rounded to a whole pixel.
    cairo_identity_matrix(cairo.get());
    cairo_move_to(cairo.get(), double{line.start.x * scale} - area.x,
                  std::round(double{line.start.y * scale}) - area.y);
    cairo_scale(cairo.get(), text.glyphScale * scale, text.glyphScale * scale);
    pango_cairo_layout_line_path(cairo.get(), line.glyphs);
    cairo_fill(cairo.get());
  }
  cairo_surface_flush(coverage.get());
  return coverage;
}

engine::Image whiteImage(cairo_surface_t* coverage) {
  engine::Image image =
      clearImage({cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage)});
  const std::uint8_t* row = cairo_image_surface_get_data(coverage);
  std::uint8_t* pixel = image.pixels.data();
  // Cairo may pad its rows, so the source advances by its stride while the image's rows are
  // packed.
  for (int y = 0; y < image.size.height; ++y, row += cairo_image_surface_get_stride(coverage)) {
    for (int x = 0; x < image.size.width; ++x, pixel += kBytesPerPixel) {
      // White with premultiplied alpha: a coverage of 128 gives 128 in all four channels.
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = row[x];
    }
  }
  return image;
}

}  // namespace

PangoTypesetter::PangoTypesetter() : shaper_(std::make_unique<Shaper>()) {}

// Defined here because deleting the Shaper needs its complete type.
PangoTypesetter::~PangoTypesetter() = default;

void PangoTypesetter::setLanguage(std::string_view code) {
  if (language_ != code) {
    language_ = code;
    shaper_->setLanguage(code);
    // The language decides the fonts, and so the sizes.
    measured_.clear();
  }
}

engine::Size PangoTypesetter::measure(std::string_view text, const engine::TextStyle& style) {
  // Counters bring new texts without end. Starting over now and then is cheaper than tracking their use.
  if (measured_.size() >= kMostMeasurementsKept) {
    measured_.clear();
  }
  const auto [entry, isNew] = measured_.try_emplace({std::string(text), style});
  if (isNew) {
    entry->second = shaper_->shape(text, style).size;
  }
  return entry->second;
}

engine::TextImage PangoTypesetter::render(std::string_view text, const engine::TextStyle& style,
                                          float pixelsPerPoint) {
  const ShapedText shaped = shaper_->shape(text, style);
  const engine::Rect ink = shaped.ink();
  // Blank text ends here, which also keeps the divisions by the ink's sides and by the scale from
  // meeting a zero.
  if (ink.width <= 0 || ink.height <= 0 || pixelsPerPoint <= 0) {
    return {};
  }
  const float scale = affordableScale(ink, pixelsPerPoint);
  const engine::PixelRect area = pixelsAround(ink, scale);
  // The rectangle comes from the whole-pixel area, margins included, so that it matches the image
  // exactly: an area.x of -2 at scale 2 gives -1 point.
  const auto points = [scale](int pixels) { return static_cast<float>(pixels) / scale; };
  return {whiteImage(drawCoverage(shaped, area, scale).get()),
          {points(area.x), points(area.y), points(area.width), points(area.height)}};
}

}  // namespace platform
