#pragma once

#include <climits>

#include <SDL.h>

#include "platform/c_handle.h"
#include "platform/pixels.h"

namespace platform {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

// SDL's view of the image's own pixels, which must outlive it.
[[nodiscard]] inline Surface surfaceOver(engine::Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.size.width, image.size.height,
                                                    kBytesPerPixel * CHAR_BIT, rowBytes(image),
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace platform
