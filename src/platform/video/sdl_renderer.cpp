/*
 * Draws batches of textured quads with SDL's renderer, into the window or, once drawOffscreen()
 * has run, into a texture of a chosen size. A frame goes through beginFrame(), then clip() and
 * drawQuads() calls, then present() or readFrame(). Textures are made here as SdlTexture and cast
 * back to it when drawn. Every batch shares one index list, which grows to the largest batch so
 * far.
 */
#include "platform/video/sdl_renderer.h"

#include <SDL_hints.h>
#include <SDL_render.h>

#include "platform/c_handle.h"
#include "platform/pixels.h"
#include "platform/video/sdl_error.h"

namespace platform {
namespace {

constexpr std::size_t kQuadVertices = 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's vertices must come
// in order around its edge.
constexpr int kQuadCorners[] = {0, 1, 2, 0, 2, 3};

struct SdlTexture : engine::Texture {
  explicit SdlTexture(SDL_Texture* made) : handle(made) {}

  CHandle<SDL_Texture, SDL_DestroyTexture> handle;
};

SDL_Renderer* createRenderer(SDL_Window& window, SdlRenderer::Vsync vsync) {
  // SDL reads the batching hint when it creates a renderer and the scaling hint when it creates a
  // texture, so both are set before either exists.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 flags = vsync == SdlRenderer::Vsync::On ? SDL_RENDERER_PRESENTVSYNC : 0;
  return orThrow(SDL_CreateRenderer(&window, -1, flags), "cannot draw");
}

void setBlend(SDL_Texture* texture, engine::Blend blend) {
  const bool glows = blend == engine::Blend::Glow;
  const SDL_BlendFactor kept =
      glows ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  // The frame's own alpha stays as it was cleared: opaque.
  const SDL_BlendMode exact =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture, exact) != 0) {
    // SDL's software renderer, the last resort, knows only its stock modes.
    SDL_SetTextureBlendMode(texture, glows ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, Vsync vsync)
    : renderer_(createRenderer(window, vsync), SDL_DestroyRenderer) {}

// Counts pixels, not window units. While a render target is set, SDL reports the target's size, so
// this also holds after drawOffscreen().
engine::PixelSize SdlRenderer::frameSize() const {
  engine::PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

// Gives null if SDL can't create or fill the texture, unlike drawOffscreen(), which throws.
std::unique_ptr<engine::Texture> SdlRenderer::createTexture(const engine::Image& image) {
  auto texture = std::make_unique<SdlTexture>(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                                SDL_TEXTUREACCESS_STATIC, image.size.width,
                                                                image.size.height));
  if (!texture->handle ||
      SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels.data(), rowBytes(image)) != 0) {
    return nullptr;
  }
  return texture;
}

// Lifts the clip first, since SDL keeps it from one frame to the next.
void SdlRenderer::beginFrame() {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::clip(const engine::PixelRect& area) {
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::drawQuads(const engine::Texture& texture, engine::Blend blend,
                            std::span<const engine::Vertex> vertices) {
  // Vertices beyond the last whole quad are not drawn: 10 vertices make 2 quads and 12 indices.
  // The early return also keeps front() from being called on an empty span.
  const std::size_t quads = vertices.size() / kQuadVertices;
  if (quads == 0) {
    return;
  }
  indexQuads(quads);
  // The cast is unchecked: the texture must come from an SdlRenderer.
  SDL_Texture* const handle = static_cast<const SdlTexture&>(texture).handle.get();
  setBlend(handle, blend);

  constexpr int kStride = sizeof(engine::Vertex);
  // Position, colour and texture coordinates lie interleaved in each Vertex, so SDL gets three
  // pointers into the first one and the same stride for all. The cast needs the colour to be four
  // bytes in the order of SDL_Color, starting at red.
  const engine::Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), handle, &first.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.red), kStride, &first.u, kStride,
                        static_cast<int>(vertices.size()), indices_.data(),
                        static_cast<int>(quads * std::size(kQuadCorners)), sizeof(int));
}

// Adds only what the list still lacks. Quad 1 gets 4, 5, 6, 4, 6, 7 whatever the batch, so a
// smaller batch can use the front of a longer list.
void SdlRenderer::indexQuads(std::size_t count) {
  for (std::size_t quad = indices_.size() / std::size(kQuadCorners); quad < count; ++quad) {
    for (const int corner : kQuadCorners) {
      indices_.push_back(static_cast<int>(quad * kQuadVertices) + corner);
    }
  }
}

void SdlRenderer::drawOffscreen(engine::PixelSize size) {
  auto target = std::make_unique<SdlTexture>(
      orThrow(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width,
                                size.height),
              "cannot draw a frame of that size"));
  // The new target is set before the old one is released, because SDL goes back to drawing into
  // the window when the current target is destroyed. If creation throws, the old target stays in
  // use.
  SDL_SetRenderTarget(renderer_.get(), target->handle.get());
  target_ = std::move(target);
}

// Reading makes SDL carry out the draws it has queued. It has to come before present(), after
// which the contents of the back buffer are undefined.
engine::Image SdlRenderer::readFrame() {
  engine::Image frame = clearImage(frameSize());
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                       rowBytes(frame));
  return frame;
}

void SdlRenderer::present() {
  SDL_RenderPresent(renderer_.get());
}

}  // namespace platform
