#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "model/records.h"

// The pictures of the advertisement banners, kept between starts as files in the cache folder.
namespace online {

// A banner is drawn at one pixel to the point, so even a picture that covered a whole 480 x 800 screen at
// twice the density of the packaged ones stays within these; a larger one would only take memory. A
// progressive picture needs about ten passes; each more costs a pass over all its pixels.
inline constexpr engine::ImageBounds kBannerPictures{.longestSide = 1600,
                                                     .mostPixels = std::int64_t{960} * 1600,
                                                     .mostScans = 100,
                                                     .mostWork = std::chrono::milliseconds{1000}};
// How many banner pictures the fetcher asks for at once, fewer than the network's transfers at once.
inline constexpr std::size_t kBannerFetchesAtOnce = 4;

// The banners by the address of their picture: each address once, in the order of the banners, and the
// places in the list of the banners that show it. Made once, so that no picture walks the whole list.
struct BannerIndex {
  std::vector<std::string> addresses;
  std::unordered_map<std::string, std::vector<std::size_t>> shownBy;
};

// Safe on any thread.
[[nodiscard]] BannerIndex indexOf(const std::vector<t_adbanner>& banners);

// Gives the banners of the game's record, which the index was made of, their pictures from the cache, or asks
// for them; those arrive one by one, or never. A few addresses are fetched at a time, each once, until the
// pictures held reach a fixed budget or the start's time for decoding is spent; the files are read, decoded
// and saved on the director's thread aside, so that no frame waits for them.
void fetchBannerPictures(BannerIndex banners);

}  // namespace online
