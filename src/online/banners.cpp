#include "online/banners.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bridge/settings.h"
#include "engine/director.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "online/server.h"
#include "util/log.h"

namespace online {
namespace {

constexpr int kLongestSide = 4096;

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
std::optional<engine::Image> decode(std::string_view file) {
  const auto size = codec().measure(file);
  if (!size || std::max(size->width, size->height) > kLongestSide) {
    return std::nullopt;
  }
  return codec().decode(file);
}

std::optional<engine::Image> readCached(std::string_view url) {
  const auto path = cachePathOf(url);
  std::ostringstream bytes;
  if (!path || !(bytes << std::ifstream(*path, std::ios::binary).rdbuf())) {
    return std::nullopt;
  }
  return decode(bytes.str());
}

// The prefix keeps an address from taking the place of a packaged picture.
void givePicture(t_adbanner& banner, engine::Image image) {
  auto& pictures = engine::director().pictures();
  banner.sprite = std::make_shared<engine::Frame>(pictures.add("banner " + banner.imgUrl, std::move(image)));
}

void onHttpImgReqCompleted(const std::string& url, const engine::HttpResponse& response) {
  auto image = decode(response.body);
  if (!image) {
    return;
  }
  if (const auto path = cachePathOf(url)) {
    util::logLine(codec().save(*image, *path) ? "cross===>> fileutils JPG SAVE SUCCESS !!"
                                              : "cross===>> fileutils JPG SAVE FAIL !!");
  }
  const auto banner = std::find_if(g_Data.adBanners.begin(), g_Data.adBanners.end(),
                                   [&url](const t_adbanner& each) { return each.imgUrl == url; });
  if (banner != g_Data.adBanners.end()) {
    givePicture(*banner, std::move(*image));
  }
}

}  // namespace

void fetchBannerPictures() {
  for (t_adbanner& banner : g_Data.adBanners) {
    if (auto image = readCached(banner.imgUrl)) {
      givePicture(banner, std::move(*image));
    } else if (hasServer() && !banner.imgUrl.empty()) {
      engine::director().http().get(banner.imgUrl,
                                    [url = banner.imgUrl](const engine::HttpResponse& response) {
                                      onHttpImgReqCompleted(url, response);
                                    });
    }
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
