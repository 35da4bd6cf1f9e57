#include "online/banners.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bridge/settings.h"
#include "engine/director.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "online/banner_cache.h"
#include "online/decoding_budget.h"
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
constexpr CacheBounds kCacheBounds{.eachFile = engine::kMostBodyBytes, .total = 64'000'000};

const engine::ImageCodec& codec() {
  return engine::director().platform().images;
}

// Once this start has spent its time for decoding, or between starts, a picture could only be thrown away.
bool mayDecode() {
  const auto budget = DecodingBudget::current();
  return budget && !budget->isSpent();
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
// the cache, which only its work aside touches: what crosses between them is names and pictures.
class Fetcher : public std::enable_shared_from_this<Fetcher> {
 public:
  explicit Fetcher(BannerIndex banners)
      : addresses_(std::move(banners.addresses)), shownBy_(std::move(banners.shownBy)) {}

  void start();

 private:
  std::vector<std::string> cacheNames() const;
  bool isKept(const std::string& url) const;
  void begin();
  void fetchMore();
  void fetch(const std::string& url);
  void download(const std::string& url);
  void decodeAndSave(const std::string& url, std::string body);
  void done(const std::string& url, std::optional<engine::Image> image);

  std::vector<std::string> addresses_;
  std::unordered_map<std::string, std::vector<std::size_t>> shownBy_;
  std::size_t next_ = 0;
  std::size_t fetching_ = 0;
  std::size_t spent_ = 0;  // of the picture budget, by the addresses done
  const std::string folder_ = bridge::settings().cacheFolder;
  std::set<std::string> kept_;          // in the cache when it was tidied
  std::unique_ptr<BannerCache> cache_;  // aside only; none when the folder cannot be used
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

bool Fetcher::isKept(const std::string& url) const {
  const auto name = cacheNameOf(url);
  return name && kept_.contains(*name);
}

// The cache keeps only what this configuration names, so it is tidied before anything is read from it.
void Fetcher::start() {
  if (folder_.empty()) {
    begin();
    return;
  }
  engine::director().runAside(
      [self = shared_from_this(), names = cacheNames(), stop = engine::director().closing()]() -> Finish {
        self->cache_ = BannerCache::keepOnly(self->folder_, names, kCacheBounds, stop);
        return [self, kept = self->cache_ ? self->cache_->kept() : std::set<std::string>{}]() mutable {
          self->kept_ = std::move(kept);
          self->begin();
        };
      });
}

// Without a server, only the cache can give pictures.
void Fetcher::begin() {
  if (!hasServer()) {
    std::erase_if(addresses_, [this](const std::string& url) { return !isKept(url); });
  }
  fetchMore();
}

// Each fetch under way may still bring the largest of pictures. No picture is fetched that could not be
// decoded, so a server cannot have the rest of the list downloaded once decoding has had its time.
void Fetcher::fetchMore() {
  const auto fits = [this] { return spent_ + (fetching_ + 1) * kLargestPicture <= kPictureBudget; };
  while (fetching_ < kBannerFetchesAtOnce && next_ < addresses_.size() && fits() && mayDecode()) {
    ++fetching_;
    fetch(addresses_[next_++]);
  }
}

void Fetcher::fetch(const std::string& url) {
  if (!isKept(url)) {
    download(url);
    return;
  }
  engine::director().runAside(
      [self = shared_from_this(), &images = codec(), stop = engine::director().closing(), url]() -> Finish {
        const auto file = self->cache_->read(*cacheNameOf(url));
        return [self, url, image = file ? decode(images, *file, stop) : std::nullopt]() mutable {
          if (image) {
            self->done(url, std::move(image));
          } else {
            self->download(url);
          }
        };
      });
}

// Also a picture from the cache that could not be decoded is asked for only while it could be.
void Fetcher::download(const std::string& url) {
  if (!hasServer() || !mayDecode()) {
    done(url, std::nullopt);
    return;
  }
  engine::director().http().get(url, [self = shared_from_this(), url](engine::HttpResponse response) {
    self->decodeAndSave(url, std::move(response.body));
  });
}

// A picture is kept in the cache only while the cache has room for it, which the cache tells. Without a
// cache that can be used, it is not written out at all, nor once the game is closing, which would wait
// for the encode.
void Fetcher::decodeAndSave(const std::string& url, std::string body) {
  engine::director().runAside([self = shared_from_this(), &images = codec(),
                               stop = engine::director().closing(), url, body = std::move(body)]() -> Finish {
    std::optional<engine::Image> image = decode(images, body, stop);
    const auto name = cacheNameOf(url);
    if (image && name && self->cache_ && !stop.stop_requested()) {
      const auto bytes = images.encode(*image, *name);
      const bool saved = bytes && self->cache_->keep(*name, *bytes);
      util::logLine(saved ? "cross===>> fileutils JPG SAVE SUCCESS !!"
                          : "cross===>> fileutils JPG SAVE FAIL !!");
    }
    return [self, url, image = std::move(image)]() mutable { self->done(url, std::move(image)); };
  });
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
