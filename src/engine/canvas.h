#pragma once

#include <vector>

#include "engine/frame.h"
#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

class Pictures;

// Where nodes draw. It drops what cannot be seen and hands the renderer runs of quads that share a
// texture and a blend mode.
class Canvas {
 public:
  Canvas(Renderer& renderer, Pictures& pictures) : renderer_(renderer), pictures_(pictures) {}

  void begin(const Rect& viewport, float pixelsPerPoint);
  void end() { flush(); }

  [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }

  // In pixels from the frame's top left corner.
  [[nodiscard]] const Rect& clip() const { return clip_; }
  void clip(const Rect& pixels);
  [[nodiscard]] bool canSee(const Transform& toPixels, const Rect& area) const;

  void drawFrame(const Frame& frame, const Transform& toPixels, const Tint& tint, Blend blend);
  void drawTexture(const Texture& texture, const Rect& area, const Transform& toPixels, const Tint& tint);
  void fill(Size size, const Transform& toPixels, const Tint& tint, Blend blend = Blend::Normal);

 private:
  void use(const Texture& texture, Page* page, Blend blend);
  void addQuad(const Rect& area, const Rect& source, const Transform& toPixels, const Tint& tint);
  [[nodiscard]] std::span<Vertex, 4> nextQuad();
  void flush();

  Renderer& renderer_;
  Pictures& pictures_;
  Rect clip_;
  float pixelsPerPoint_ = 1;
  const Texture* texture_ = nullptr;
  Page* page_ = nullptr;  // that the texture belongs to, if any
  Blend blend_ = Blend::Normal;
  std::vector<Vertex> vertices_;  // only grows, so that quads are written in place
  std::size_t used_ = 0;
};

}  // namespace engine
