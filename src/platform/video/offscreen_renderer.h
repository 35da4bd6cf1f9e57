#pragma once

#include <optional>

#include "engine/platform.h"
#include "platform/video/window.h"

namespace platform {

// The real renderer without a display. Starting it takes longer than most scripted runs do, so that
// waits until something is drawn.
class OffscreenRenderer : public engine::Renderer {
 public:
  explicit OffscreenRenderer(engine::PixelSize size) : size_(size) {}

  [[nodiscard]] engine::PixelSize frameSize() const override { return size_; }
  [[nodiscard]] std::unique_ptr<engine::Texture> createTexture(const engine::Image& image) override;
  void beginFrame() override;
  void clip(const engine::PixelRect& area) override;
  void drawQuads(const engine::Texture& texture, engine::Blend blend,
                 std::span<const engine::Vertex> vertices) override;

  // Holds from the next frame on.
  void resize(engine::PixelSize size) { size_ = size; }
  // Carries out the frame's draws and gives the result.
  [[nodiscard]] engine::Image readFrame();
  // Those of the frame that was begun last.
  [[nodiscard]] int drawCalls() const { return drawCalls_; }

 private:
  SdlRenderer& started();

  engine::PixelSize size_;
  engine::PixelSize targetSize_;
  std::optional<Window> window_;
  int drawCalls_ = 0;
};

}  // namespace platform
