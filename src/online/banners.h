#pragma once

#include <optional>
#include <string>
#include <string_view>

// The pictures of the advertisement banners, kept between starts as files in the cache folder.
namespace online {

// Gives each banner its picture from the cache, or asks for it; those arrive one by one, or never. The
// pictures are read, decoded and saved on the director's thread aside, so that no frame waits for them.
void fetchBannerPictures();

// The last segment of the address, if that is the plain name of a PNG or JPEG file. The server chooses
// it and the file lies beside the save, so a picture with any other name stays in memory.
[[nodiscard]] std::optional<std::string> cacheNameOf(std::string_view url);

}  // namespace online
