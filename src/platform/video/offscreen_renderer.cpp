/*
 * Passes drawing calls on to the SdlRenderer of an offscreen window, which the first call that
 * needs it creates through started(). A new size from resize() reaches that renderer in
 * beginFrame().
 */
#include "platform/video/offscreen_renderer.h"

namespace platform {

std::unique_ptr<engine::Texture> OffscreenRenderer::createTexture(const engine::Image& image) {
  return started().createTexture(image);
}

void OffscreenRenderer::beginFrame() {
  // Compared here rather than in resize(), so that a resize alone starts no window and frames of
  // an unchanged size keep drawing into the same target.
  if (targetSize_ != size_) {
    started().drawOffscreen(size_);
    targetSize_ = size_;
  }
  drawCalls_ = 0;
  started().beginFrame();
}

void OffscreenRenderer::clip(const engine::PixelRect& area) {
  started().clip(area);
}

void OffscreenRenderer::drawQuads(const engine::Texture& texture, engine::Blend blend,
                                  std::span<const engine::Vertex> vertices) {
  ++drawCalls_;
  started().drawQuads(texture, blend, vertices);
}

engine::Image OffscreenRenderer::readFrame() {
  return started().readFrame();
}

SdlRenderer& OffscreenRenderer::started() {
  if (!window_) {
    window_.emplace(Window::Options{.size = size_, .isOffscreen = true});
  }
  return window_->renderer();
}

}  // namespace platform
