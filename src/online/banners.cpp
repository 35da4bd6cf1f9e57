#include "online/banners.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bridge/settings.h"
#include "engine/director.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "online/banner_cache.h"
#include "online/decoding_budget.h"
#include "online/files.h"
#include "online/server.h"
#include "util/log.h"

namespace online {
namespace {

using Finish = std::function<void()>;

// What the decoded banner pictures may hold together: five of the largest, hundreds of the usual.
constexpr std::size_t kPictureBudget = std::size_t{32} << 20U;
constexpr auto kLargestPicture = static_cast<std::size_t>(4 * kBannerPictures.mostPixels);
// Every address tried costs at least this much, even when it gives nothing, so that a server cannot
// keep the game fetching pictures of a pixel, or failing ones, without end.
constexpr std::size_t kLeastCost = std::size_t{64} << 10U;
constexpr std::size_t kFetchesAtOnce = 4;
constexpr CacheBounds kCacheBounds{.eachFile = engine::kMostBodyBytes, .total = 64'000'000};

const engine::ImageCodec& codec() {
  return engine::director().platform().images;
}

// A small file can claim a picture of gigabytes, so its header is read first. Each decode has a share of
// the processor time that all of this start's pictures may take together.
std::optional<engine::Image> decode(const engine::ImageCodec& images, std::string_view file,
                                    const std::stop_token& stop) {
  const auto budget = DecodingBudget::current();
  if (!budget) {
    return std::nullopt;
  }
  return budget->charge([&](std::chrono::milliseconds mostWork) {
    engine::ImageBounds bounds = kBannerPictures;
    bounds.mostWork = std::min(bounds.mostWork, mostWork);
    return images.decodeWithin(file, bounds, stop);
  });
}

// The prefix keeps an address from taking the place of a packaged picture. Banners that share an address
// share its one picture. The list may have been replaced since the index was made.
void givePicture(const std::vector<std::size_t>& shownBy, const std::string& url, engine::Image image) {
  const auto sprite =
      std::make_shared<engine::Frame>(engine::director().pictures().add("banner " + url, std::move(image)));
  for (const std::size_t banner : shownBy) {
    if (banner < g_Data.adBanners.size() && g_Data.adBanners[banner].imgUrl == url) {
      g_Data.adBanners[banner].sprite = sprite;
    }
  }
}

// Fetches the addresses in order, a few at a time, each from the cache or else from its server, until
// the budget of pictures is spent. Lives as long as any of its errands, on the engine's thread but for
// what it hands aside.
class Fetcher : public std::enable_shared_from_this<Fetcher> {
 public:
  explicit Fetcher(BannerIndex banners)
      : addresses_(std::move(banners.addresses)), shownBy_(std::move(banners.shownBy)) {}

  void start();

 private:
  struct Saving {
    std::optional<engine::Image> image;
    std::optional<std::uintmax_t> written;  // when saved
  };

  std::vector<std::string> cacheNames() const;
  std::optional<std::string> cacheNameFor(const std::string& url) const;
  void begin();
  void fetchMore();
  void fetch(const std::string& url);
  void download(const std::string& url);
  void decodeAndSave(const std::string& url, std::string body);
  void onSaved(const std::string& url, const std::optional<std::string>& name, std::uintmax_t room,
               Saving saving);
  void done(const std::string& url, std::optional<engine::Image> image);

  std::vector<std::string> addresses_;
  std::unordered_map<std::string, std::vector<std::size_t>> shownBy_;
  std::size_t next_ = 0;
  std::size_t fetching_ = 0;
  std::size_t spent_ = 0;  // of the picture budget, by the addresses done
  const std::string folder_ = bridge::settings().cacheFolder;
  CachedFiles cached_;
  std::uintmax_t cacheTaken_ = 0;  // by the files kept and the saves under way
};

std::vector<std::string> Fetcher::cacheNames() const {
  std::vector<std::string> names;
  for (const std::string& url : addresses_) {
    if (auto name = cacheNameOf(url)) {
      names.push_back(std::move(*name));
    }
  }
  return names;
}

std::optional<std::string> Fetcher::cacheNameFor(const std::string& url) const {
  return folder_.empty() ? std::nullopt : cacheNameOf(url);
}

// The cache keeps only what this configuration names, so it is tidied before anything is read from it.
void Fetcher::start() {
  if (folder_.empty()) {
    begin();
    return;
  }
  engine::director().runAside([self = shared_from_this(), names = cacheNames()]() -> Finish {
    return [self, kept = keepOnly(self->folder_, names, kCacheBounds)]() mutable {
      self->cached_ = std::move(kept);
      for (const auto& [name, size] : self->cached_) {
        self->cacheTaken_ += size;
      }
      self->begin();
    };
  });
}

// Without a server, only the cache can give pictures.
void Fetcher::begin() {
  if (!hasServer()) {
    std::erase_if(addresses_, [this](const std::string& url) {
      const auto name = cacheNameFor(url);
      return !name || !cached_.contains(*name);
    });
  }
  fetchMore();
}

// Each fetch under way may still bring the largest of pictures.
void Fetcher::fetchMore() {
  const auto fits = [this] { return spent_ + (fetching_ + 1) * kLargestPicture <= kPictureBudget; };
  while (fetching_ < kFetchesAtOnce && next_ < addresses_.size() && fits()) {
    ++fetching_;
    fetch(addresses_[next_++]);
  }
}

void Fetcher::fetch(const std::string& url) {
  const auto name = cacheNameFor(url);
  if (!name || !cached_.contains(*name)) {
    download(url);
    return;
  }
  engine::director().runAside([self = shared_from_this(), &images = codec(),
                               stop = engine::director().closing(), url,
                               path = folder_ + '/' + *name]() -> Finish {
    const auto file = readRegularFile(path, kCacheBounds.eachFile);
    return [self, url, image = file ? decode(images, *file, stop) : std::nullopt]() mutable {
      if (image) {
        self->done(url, std::move(image));
      } else {
        self->download(url);
      }
    };
  });
}

void Fetcher::download(const std::string& url) {
  if (!hasServer()) {
    done(url, std::nullopt);
    return;
  }
  engine::director().http().get(url, [self = shared_from_this(), url](engine::HttpResponse response) {
    self->decodeAndSave(url, std::move(response.body));
  });
}

// A picture is kept in the cache only while the cache has room for it.
void Fetcher::decodeAndSave(const std::string& url, std::string body) {
  const auto name = cacheNameFor(url);
  const std::uintmax_t free = kCacheBounds.total - std::min(cacheTaken_, kCacheBounds.total);
  const std::uintmax_t room = name ? std::min(free, kCacheBounds.eachFile) : 0;
  cacheTaken_ += room;
  engine::director().runAside([self = shared_from_this(), &images = codec(),
                               stop = engine::director().closing(), url, name, room,
                               body = std::move(body)]() -> Finish {
    Saving saving{.image = decode(images, body, stop)};
    if (saving.image && name) {
      const auto bytes = images.encode(*saving.image, *name);
      if (bytes && bytes->size() <= room && replaceFile(self->folder_, *name, *bytes)) {
        saving.written = bytes->size();
      }
    }
    return [self, url, name, room, saving = std::move(saving)]() mutable {
      self->onSaved(url, name, room, std::move(saving));
    };
  });
}

void Fetcher::onSaved(const std::string& url, const std::optional<std::string>& name, std::uintmax_t room,
                      Saving saving) {
  cacheTaken_ -= room;
  if (name && saving.image) {
    util::logLine(saving.written ? "cross===>> fileutils JPG SAVE SUCCESS !!"
                                 : "cross===>> fileutils JPG SAVE FAIL !!");
  }
  if (name && saving.written) {
    std::uintmax_t& kept = cached_[*name];  // a file that could not be read is replaced
    cacheTaken_ = cacheTaken_ - kept + *saving.written;
    kept = *saving.written;
  }
  done(url, std::move(saving.image));
}

void Fetcher::done(const std::string& url, std::optional<engine::Image> image) {
  --fetching_;
  spent_ += std::max(kLeastCost, image ? image->pixels.size() : 0);
  if (image) {
    givePicture(shownBy_[url], url, std::move(*image));
  }
  fetchMore();
}

}  // namespace

BannerIndex indexOf(const std::vector<t_adbanner>& banners) {
  BannerIndex index;
  for (std::size_t banner = 0; banner < banners.size(); ++banner) {
    const std::string& url = banners[banner].imgUrl;
    if (url.empty()) {
      continue;
    }
    auto& shownBy = index.shownBy[url];
    if (shownBy.empty()) {
      index.addresses.push_back(url);
    }
    shownBy.push_back(banner);
  }
  return index;
}

void fetchBannerPictures(BannerIndex banners) {
  std::make_shared<Fetcher>(std::move(banners))->start();
}

}  // namespace online
