#include "online/banners.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "bridge/settings.h"
#include "engine/director.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "online/server.h"
#include "util/log.h"

namespace online {
namespace {

using Finish = std::function<void()>;

// A banner is drawn at one pixel to the point, so even a picture that covered a whole 480 x 800 screen
// at twice the density of the packaged ones stays within these; a larger one would only take memory.
constexpr int kLongestSide = 1600;
constexpr std::int64_t kMostPixels = std::int64_t{960} * 1600;
// A progressive picture needs about ten passes; each more costs a pass over all its pixels.
constexpr int kMostScans = 100;

const engine::ImageCodec& codec() {
  return engine::director().platform().images;
}

std::optional<std::string> cachePathOf(std::string_view url) {
  const std::string& folder = bridge::settings().cacheFolder;
  const auto name = cacheNameOf(url);
  if (folder.empty() || !name) {
    return std::nullopt;
  }
  return folder + '/' + *name;
}

// A small file can claim a picture of gigabytes, so its header is read first.
std::optional<engine::Image> decode(const engine::ImageCodec& images, std::string_view file) {
  return images.decodeWithin(
      file, {.longestSide = kLongestSide, .mostPixels = kMostPixels, .mostScans = kMostScans});
}

std::optional<engine::Image> readCached(const engine::ImageCodec& images,
                                        const std::optional<std::string>& path) {
  std::ostringstream bytes;
  if (!path || !(bytes << std::ifstream(*path, std::ios::binary).rdbuf())) {
    return std::nullopt;
  }
  return decode(images, bytes.str());
}

// The prefix keeps an address from taking the place of a packaged picture.
void givePicture(t_adbanner& banner, engine::Image image) {
  auto& pictures = engine::director().pictures();
  banner.sprite = std::make_shared<engine::Frame>(pictures.add("banner " + banner.imgUrl, std::move(image)));
}

// On the engine's thread, once the picture has been decoded and saved aside.
void onPictureSaved(const std::string& url, std::optional<bool> saved, engine::Image image) {
  const auto banner = std::find_if(g_Data.adBanners.begin(), g_Data.adBanners.end(),
                                   [&url](const t_adbanner& each) { return each.imgUrl == url; });
  if (banner != g_Data.adBanners.end()) {
    givePicture(*banner, std::move(image));
  }
  if (saved) {
    util::logLine(*saved ? "cross===>> fileutils JPG SAVE SUCCESS !!"
                         : "cross===>> fileutils JPG SAVE FAIL !!");
  }
}

void onHttpImgReqCompleted(const std::string& url, engine::HttpResponse response) {
  engine::director().runAside([&images = codec(), url, path = cachePathOf(url),
                               body = std::move(response.body)]() -> Finish {
    auto image = decode(images, body);
    if (!image) {
      return {};
    }
    const auto saved = path ? std::optional(images.save(*image, *path)) : std::nullopt;
    return
        [url, saved, image = std::move(*image)]() mutable { onPictureSaved(url, saved, std::move(image)); };
  });
}

void download(const std::string& url) {
  if (hasServer() && !url.empty()) {
    engine::director().http().get(
        url, [url](engine::HttpResponse response) { onHttpImgReqCompleted(url, std::move(response)); });
  }
}

// On the engine's thread, once the cached file of the banner at that place has been read aside.
void onCacheRead(std::size_t index, const std::string& url, std::optional<engine::Image> image) {
  if (index >= g_Data.adBanners.size() || g_Data.adBanners[index].imgUrl != url) {
    return;
  }
  if (image) {
    givePicture(g_Data.adBanners[index], std::move(*image));
  } else {
    download(url);
  }
}

}  // namespace

void fetchBannerPictures() {
  for (std::size_t index = 0; index < g_Data.adBanners.size(); ++index) {
    const std::string& url = g_Data.adBanners[index].imgUrl;
    engine::director().runAside([&images = codec(), index, url, path = cachePathOf(url)]() -> Finish {
      return [index, url, image = readCached(images, path)]() mutable {
        onCacheRead(index, url, std::move(image));
      };
    });
  }
}

std::optional<std::string> cacheNameOf(std::string_view url) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
  const std::string_view name = url.substr(url.rfind('/') + 1);  // the whole address when it has no slash
  const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
  if (!isPicture || name.starts_with('.') || name.find_first_not_of(kPlain) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

}  // namespace online
