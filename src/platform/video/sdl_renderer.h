#pragma once

#include <memory>
#include <vector>

#include "engine/platform.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// Draws into an SDL window, which must outlive it.
class SdlRenderer : public engine::Renderer {
 public:
  enum class Vsync : bool { Off, On };

  // Throws std::runtime_error if nothing can draw into the window.
  SdlRenderer(SDL_Window& window, Vsync vsync);

  [[nodiscard]] engine::PixelSize frameSize() const override;
  [[nodiscard]] std::unique_ptr<engine::Texture> createTexture(const engine::Image& image) override;
  void beginFrame() override;
  void clip(const engine::PixelRect& area) override;
  void drawQuads(const engine::Texture& texture, engine::Blend blend,
                 std::span<const engine::Vertex> vertices) override;

  // From now on frames have this size and are kept off the window.
  void drawOffscreen(engine::PixelSize size);
  [[nodiscard]] engine::Image readFrame();
  void present();

 private:
  void indexQuads(std::size_t count);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<engine::Texture> target_;
  std::vector<int> indices_;  // two triangles a quad, for the most quads drawn at once so far
};

}  // namespace platform
