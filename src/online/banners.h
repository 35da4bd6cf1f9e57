#pragma once

// The pictures of the advertisement banners, kept between starts as files in the cache folder.
namespace online {

// Gives the banners their pictures from the cache, or asks for them; those arrive one by one, or never. A
// few addresses are fetched at a time, each once, until the pictures held reach a fixed budget; the
// files are read, decoded and saved on the director's thread aside, so that no frame waits for them.
void fetchBannerPictures();

}  // namespace online
