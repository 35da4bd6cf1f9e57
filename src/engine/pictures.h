#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frame.h"
#include "engine/platform.h"

namespace pugi {
class xml_document;
}

namespace engine {

struct DecodedPage;
class WorkerPool;

// Packaged pictures have this many pixels to the design point.
inline constexpr float kPicturePixelsPerPoint = 2;

// Every picture that the game can show, by name. Asking for one starts its page decoding on one of a few
// threads, so that the pages of a new screen decode side by side while it is built; a page becomes a
// texture when it is first drawn, or ahead of that when its decoding is done, and the pages drawn
// longest ago are let go when too many are held.
class Pictures {
 public:
  // Beyond this, pages that the last frame did not need are let go, and no more are preloaded. The tower
  // draws about 60 MiB a frame and preloads about 119 MiB; this keeps all it draws and most of the rest,
  // and the whole game within about 260 MB with the software graphics driver.
  static constexpr std::size_t kTextureBudget = std::size_t{112} << 20;

  explicit Pictures(const Platform& platform);
  ~Pictures();

  // A frame of any sheet, else a picture file, else a placeholder, which is reported once. The frame
  // stays valid as long as this object.
  [[nodiscard]] const Frame& frame(const std::string& name);
  // A part of a picture file, in design points with y counted from its top.
  [[nodiscard]] Frame cut(const std::string& name, const Rect& part);

  // Has a sheet (by the name of its plist) or a picture file decoded in the background.
  void preload(const std::string& name);
  // Makes an image from elsewhere a picture of that name, at one pixel to the point. One added before
  // under that name is let go, and its frames must no longer be drawn.
  const Frame& add(const std::string& name, Image image);

  // For whoever draws: once before each drawn frame, then for each page in it.
  void beginFrame();
  [[nodiscard]] const Texture* texture(Page& page);
  // A page that holds nothing but its white corner.
  [[nodiscard]] Page& whitePage() { return *white_; }

  [[nodiscard]] std::size_t residentBytes() const;

 private:
  void readSheet(const std::string& name);
  [[nodiscard]] bool readFrames(const pugi::xml_document& sheet, std::vector<Page*>& pages);
  void readUnreadSheets();
  [[nodiscard]] Frame* knownFrame(const std::string& name);
  Page* pageOfFile(const std::string& name);
  Page& pageOfImage(Image image);
  Frame wholeFile(const std::string& name);
  void startDecoding(Page* page);
  std::future<DecodedPage> decodeAside(const Page& page);
  bool finishPreloads();
  void finishAskedFor(bool uploaded);
  DecodedPage decoded(Page& page);
  void releaseOldPages();

  Platform platform_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::unordered_map<std::string, Page*> pagesByFile_;
  std::unordered_map<std::string, std::vector<Page*>> sheets_;
  std::unordered_map<std::string, Frame> frames_;
  std::vector<std::string> unreadSheets_;  // for a passing reason, such as too many open files
  std::vector<Page*> preloads_;
  std::vector<Page*> askedFor_;  // decoding since they were asked for, and not drawn yet
  Page* white_;
  Frame placeholder_;
  std::uint64_t framesDrawn_ = 0;
  // Last, so that its threads are joined before anything they read goes.
  std::unique_ptr<WorkerPool> decoders_;
};

}  // namespace engine
