/*
 * Turns frames, textures and plain fills into quads and gathers neighbours with the same texture
 * and blend into one call to the renderer. begin() opens a frame; a draw then goes through use(),
 * which flushes when the texture or blend changes, and addQuad(), which appends four vertices.
 * clip() flushes first, so quads are drawn under the clip they were made for. The last batch waits
 * in vertices_ until a flush.
 */
#include "engine/canvas.h"

#include <cmath>

#include "engine/page.h"
#include "engine/pictures.h"

namespace engine {

void Canvas::begin(const Rect& viewport, float pixelsPerPoint) {
  pixelsPerPoint_ = pixelsPerPoint;
  texture_ = nullptr;
  page_ = nullptr;
  pictures_.beginFrame();
  renderer_.beginFrame();
  clip(viewport);
}

void Canvas::clip(const Rect& pixels) {
  flush();
  clip_ = pixels;
  if (pixels.width > 0 && pixels.height > 0) {
    // Edges are rounded, not sizes, so neighbouring areas meet without a gap: x 0.4 with width
    // 10.2 covers 0 to 11, where rounding the width alone would give 10.
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    renderer_.clip({whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
                    whole(pixels.top()) - whole(pixels.y)});
  }
}

bool Canvas::canSee(const Transform& toPixels, const Rect& area) const {
  const Rect bounds = toPixels.apply(area);
  return bounds.width > 0 && bounds.height > 0 && bounds.touches(clip_);
}

void Canvas::drawFrame(const Frame& frame, const Transform& toPixels, const Tint& tint, Blend blend) {
  if (!canSee(toPixels, frame.area)) {
    return;
  }
  // A frame on the page in use needs no lookup. A page without a texture is left out of this
  // picture.
  const Texture* texture = frame.page == page_ ? texture_ : pictures_.texture(*frame.page);
  if (texture != nullptr) {
    use(*texture, frame.page, blend);
    addQuad(frame.area, frame.source, toPixels, tint);
  }
}

void Canvas::drawTexture(const Texture& texture, const Rect& area, const Transform& toPixels,
                         const Tint& tint) {
  use(texture, nullptr, Blend::Normal);
  addQuad(area, {0, 0, 1, 1}, toPixels, tint);
}

void Canvas::fill(Size size, const Transform& toPixels, const Tint& tint, Blend blend) {
  // White from the page in use lets a fill join the current batch instead of breaking it.
  Page& page = page_ != nullptr && page_->hasWhiteCorner ? *page_ : pictures_.whitePage();
  drawFrame({.page = &page, .source = page.whiteTexel(), .area = {{}, size}}, toPixels, tint, blend);
}

void Canvas::use(const Texture& texture, Page* page, Blend blend) {
  if (&texture != texture_ || blend != blend_) {
    // Must come before the new values are stored, as the waiting quads are drawn with the old
    // ones.
    flush();
    texture_ = &texture;
    page_ = page;
    blend_ = blend;
  }
}

void Canvas::addQuad(const Rect& area, const Rect& source, const Transform& toPixels, const Tint& tint) {
  const auto premultiplied = [&tint](float channel) {
    // Adding 0.5 rounds to the nearest: a full channel at alpha 0.5 gives 128. Channels and alpha
    // must lie within 0 to 1.
    return static_cast<std::uint8_t>(channel * tint.alpha * 255 + 0.5F);
  };
  const std::uint8_t red = premultiplied(tint.red);
  const std::uint8_t green = premultiplied(tint.green);
  const std::uint8_t blue = premultiplied(tint.blue);
  const std::uint8_t alpha = premultiplied(1);
  const auto vertexAt = [&](Vec2 corner, float u, float v) {
    const Vec2 pixel = toPixels.apply(corner);
    return Vertex{pixel.x, pixel.y, red, green, blue, alpha, u, v};
  };
  // The source counts y from the top, the area from the bottom.
  const std::span<Vertex, 4> quad = nextQuad();
  quad[0] = vertexAt({area.x, area.top()}, source.x, source.y);
  quad[1] = vertexAt({area.right(), area.top()}, source.right(), source.y);
  quad[2] = vertexAt({area.right(), area.y}, source.right(), source.y + source.height);
  quad[3] = vertexAt({area.x, area.y}, source.x, source.y + source.height);
}

// The store grows from 0 to 4, 12 and 28 vertices, always whole quads, so used_ meets its size
// exactly. A flush resets used_ alone, and the memory is reused.
std::span<Vertex, 4> Canvas::nextQuad() {
  if (used_ == vertices_.size()) {
    vertices_.resize(2 * used_ + 4);
  }
  used_ += 4;
  return std::span(vertices_).first(used_).last<4>();
}

void Canvas::flush() {
  if (used_ > 0) {
    renderer_.drawQuads(*texture_, blend_, std::span(vertices_).first(used_));
    used_ = 0;
  }
}

}  // namespace engine
