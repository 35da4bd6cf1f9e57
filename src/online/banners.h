#pragma once

#include "engine/platform.h"

// The pictures of the advertisement banners, kept between starts as files in the cache folder.
namespace online {

// A banner is drawn at one pixel to the point, so even a picture that covered a whole 480 x 800 screen at
// twice the density of the packaged ones stays within these; a larger one would only take memory. A
// progressive picture needs about ten passes; each more costs a pass over all its pixels.
inline constexpr engine::ImageBounds kBannerPictures{.longestSide = 1600,
                                                     .mostPixels = std::int64_t{960} * 1600,
                                                     .mostScans = 100,
                                                     .mostWork = std::chrono::milliseconds{1000}};

// Gives the banners their pictures from the cache, or asks for them; those arrive one by one, or never. A
// few addresses are fetched at a time, each once, until the pictures held reach a fixed budget; the
// files are read, decoded and saved on the director's thread aside, so that no frame waits for them.
void fetchBannerPictures();

}  // namespace online
