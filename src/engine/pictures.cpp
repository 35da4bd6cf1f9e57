#include "engine/pictures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

#include <pugixml.hpp>

#include "engine/page.h"
#include "engine/worker_pool.h"

namespace engine {
namespace {

// A preloaded page waits in memory until its turn to become a texture, one a frame, so only a few are
// decoded ahead at once.
constexpr std::size_t kMostPreloadsAtOnce = 3;
// Decoding must leave a processor for the frame itself, and beyond a few threads the pages of one screen
// are done no sooner.
constexpr unsigned kMostDecodingThreads = 4;

// The value that follows a key in a plist dictionary.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
  for (const pugi::xml_node entry : dictionary.children("key")) {
    if (entry.child_value() == key) {
      return entry.next_sibling();
    }
  }
  return {};
}

template <std::size_t Count>
std::array<int, Count> numbersOf(pugi::xml_node dictionary, std::string_view key) {
  const std::string_view text = valueOf(dictionary, key).child_value();
  const char* const end = text.data() + text.size();
  const char* next = text.data();
  std::array<int, Count> numbers{};
  for (int& number : numbers) {
    next = std::from_chars(std::find_if(next, end, [](char c) { return c != ' '; }), end, number).ptr;
  }
  return numbers;
}

Rect fractionOf(const Page& page, const Rect& pixels) {
  const auto width = static_cast<float>(page.size.width);
  const auto height = static_cast<float>(page.size.height);
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

Frame frameOnSheet(Page& page, pugi::xml_node entry) {
  const auto [x, y, width, height] = numbersOf<4>(entry, "rect");
  const auto [left, top] = numbersOf<2>(entry, "offset");
  const auto [canvasWidth, canvasHeight] = numbersOf<2>(entry, "size");
  const auto points = [](int pixels) { return static_cast<float>(pixels) / kPicturePixelsPerPoint; };
  return {.page = &page,
          .source = fractionOf(page, {x, y, width, height}),
          .area = {points(left), points(canvasHeight - top - height), points(width), points(height)},
          .size = {points(canvasWidth), points(canvasHeight)}};
}

Frame wholePage(Page& page, float pixelsPerPoint) {
  const Size size{static_cast<float>(page.size.width) / pixelsPerPoint,
                  static_cast<float>(page.size.height) / pixelsPerPoint};
  return {.page = &page, .source = {0, 0, 1, 1}, .area = {{}, size}, .size = size};
}

Image whiteImage() {
  constexpr int kSide = 4;
  return {{kSide, kSide}, std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide, 255)};
}

// Magenta and black squares, which no real picture looks like.
Image placeholderImage() {
  constexpr int kSide = 32;
  constexpr int kSquare = 8;
  Image image{{kSide, kSide}, {}};
  for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
    const std::uint8_t lit = (pixel % kSide / kSquare + pixel / kSide / kSquare) % 2 == 0 ? 255 : 0;
    image.pixels.insert(image.pixels.end(), {lit, 0, lit, 255});
  }
  return image;
}

DecodedPage decodeFile(const Platform& platform, const std::string& file) {
  PackagedFile opened = platform.package.open(file);
  return {.image = opened.bytes ? platform.images.decode(*opened.bytes) : std::nullopt,
          .wasRead = opened.bytes.has_value(),
          .mayComeLater = opened.mayComeLater};
}

unsigned decodingThreads() {
  const unsigned processors = std::thread::hardware_concurrency();
  return std::clamp(processors > 1 ? processors - 1 : 1U, 1U, kMostDecodingThreads);
}

// With a single processor a page decoded ahead only takes time from the frame that waits for another.
bool decodesAsked() {
  return std::thread::hardware_concurrency() != 1;
}

}  // namespace

Pictures::Pictures(const Platform& platform)
    : platform_(platform),
      white_(&pageOfImage(whiteImage())),
      decoders_(std::make_unique<WorkerPool>(decodingThreads())) {
  white_->hasWhiteCorner = true;
  placeholder_ = wholePage(pageOfImage(placeholderImage()), 1);
  for (const std::string& name : platform_.package.list()) {
    if (name.ends_with(".plist")) {
      readSheet(name);
    }
  }
}

Pictures::~Pictures() = default;

// A sheet that cannot be read now, whole or in part, is known as a sheet until it is read again.
void Pictures::readSheet(const std::string& name) {
  PackagedFile opened = platform_.package.open(name);
  std::string text = std::move(opened.bytes).value_or("");
  pugi::xml_document document;
  if (opened.mayComeLater) {
    sheets_.try_emplace(name);
  } else if (!document.load_buffer_inplace(text.data(), text.size()) || readFrames(document, sheets_[name])) {
    return;
  }
  unreadSheets_.push_back(name);
}

// Tells whether the pages of every frame could be read now.
bool Pictures::readFrames(const pugi::xml_document& sheet, std::vector<Page*>& pages) {
  bool whole = true;
  for (const pugi::xml_node key : valueOf(sheet.child("plist").child("dict"), "frames").children("key")) {
    const pugi::xml_node entry = key.next_sibling();
    const std::string file = valueOf(entry, "page").child_value();
    Page* page = pageOfFile(file);
    if (page == nullptr) {
      whole = whole && pagesByFile_.contains(file);
      continue;
    }
    page->hasWhiteCorner = true;
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) {
      pages.push_back(page);
    }
    frames_.emplace(key.child_value(), frameOnSheet(*page, entry));
  }
  return whole;
}

// A sheet that could not be read now is read again when a name is next not found or the sheet is
// preloaded, as any picture that could not be read now is opened again when next asked for.
void Pictures::readUnreadSheets() {
  for (const std::string& name : std::exchange(unreadSheets_, {})) {
    readSheet(name);
  }
}

// Nothing if the file is not there, cannot be measured, or cannot be read now; only the last is asked
// for again.
Page* Pictures::pageOfFile(const std::string& name) {
  const auto [known, isNew] = pagesByFile_.try_emplace(name, nullptr);
  if (!isNew) {
    return known->second;
  }
  auto [file, opened] = platform_.package.openPicture(name);
  const auto size = opened.bytes ? platform_.images.measure(*opened.bytes) : std::nullopt;
  if (!size) {
    if (opened.mayComeLater) {
      pagesByFile_.erase(known);
    } else if (opened.bytes) {
      platform_.package.reportDamaged(file);
    } else {
      platform_.package.reportMissing(name);
    }
    return nullptr;
  }
  return known->second =
             pages_.emplace_back(std::make_unique<Page>(Page{.file = std::move(file), .size = *size})).get();
}

Page& Pictures::pageOfImage(Image image) {
  const PixelSize size = image.size;
  return *pages_.emplace_back(std::make_unique<Page>(Page{.image = std::move(image), .size = size}));
}

Frame Pictures::wholeFile(const std::string& name) {
  Page* page = pageOfFile(name);
  return page != nullptr ? wholePage(*page, kPicturePixelsPerPoint) : placeholder_;
}

// A picture that could not be read now is not remembered as missing, so a later ask tries it again; nor
// is one that a sheet still unread may hold.
const Frame& Pictures::frame(const std::string& name) {
  Frame* known = knownFrame(name);
  if (known == nullptr) {
    Frame found = wholeFile(name);
    if (found.page == placeholder_.page && (!pagesByFile_.contains(name) || !unreadSheets_.empty())) {
      pagesByFile_.erase(name);
      return placeholder_;
    }
    known = &frames_.emplace(name, found).first->second;
  }
  startDecoding(known->page);
  return *known;
}

Frame* Pictures::knownFrame(const std::string& name) {
  if (!frames_.contains(name)) {
    readUnreadSheets();
  }
  const auto known = frames_.find(name);
  return known != frames_.end() ? &known->second : nullptr;
}

Frame Pictures::cut(const std::string& name, const Rect& part) {
  Frame picture = wholeFile(name);
  startDecoding(picture.page);
  if (picture.page != placeholder_.page) {
    // Half a pixel in from each edge, or filtering would blend the neighbouring parts in.
    picture.source = fractionOf(
        *picture.page, {part.x * kPicturePixelsPerPoint + 0.5F, part.y * kPicturePixelsPerPoint + 0.5F,
                        part.width * kPicturePixelsPerPoint - 1, part.height * kPicturePixelsPerPoint - 1});
  }
  picture.size = part.size();
  picture.area = {{}, picture.size};
  return picture;
}

// The page of a picture added before under the name goes with it: nothing else can show that page.
const Frame& Pictures::add(const std::string& name, Image image) {
  Frame& frame = frames_[name];
  const Page* replaced = frame.page;
  frame = wholePage(pageOfImage(std::move(image)), 1);
  if (replaced != nullptr && replaced != white_ && replaced->file.empty()) {
    std::erase_if(pages_, [replaced](const auto& page) { return page.get() == replaced; });
  }
  return frame;
}

void Pictures::preload(const std::string& name) {
  readUnreadSheets();
  const auto sheet = sheets_.find(name);
  for (Page* page : sheet != sheets_.end() ? sheet->second : std::vector{pageOfFile(name)}) {
    if (page != nullptr && !page->texture && std::count(preloads_.begin(), preloads_.end(), page) == 0) {
      preloads_.push_back(page);
    }
  }
}

// Pages decode in the order they were asked for. One that the engine's thread must draw before any thread
// has begun it is taken back and decoded there, rather than wait behind the others.
std::future<DecodedPage> Pictures::decodeAside(const Page& page) {
  auto task = std::make_shared<std::packaged_task<DecodedPage()>>(
      [platform = platform_, file = page.file] { return decodeFile(platform, file); });
  std::future<DecodedPage> decoding = task->get_future();
  decoders_->run([task] { (*task)(); }, &page);
  return decoding;
}

// A picture is asked for just before it is first drawn, mostly while a screen is built, so its page
// decodes while the rest of the screen is made. A page asked for again soon after gets no second
// decoding, so hidden nodes that keep asking cannot keep the threads busy.
void Pictures::startDecoding(Page* page) {
  constexpr std::uint64_t kFramesBetweenAsks = 600;
  if (page == nullptr || page->texture || page->broken || page->file.empty() || page->decoding.valid() ||
      (page->askedAt && framesDrawn_ - *page->askedAt < kFramesBetweenAsks) || !decodesAsked()) {
    return;
  }
  page->askedAt = framesDrawn_;
  page->decoding = decodeAside(*page);
  askedFor_.push_back(page);
}

void Pictures::beginFrame() {
  releaseOldPages();
  ++framesDrawn_;
  finishAskedFor(finishPreloads());
}

// Keeps a few decodings going, and turns at most one finished page into a texture a frame. Tells whether
// it did.
bool Pictures::finishPreloads() {
  if (preloads_.empty()) {
    return false;
  }
  const std::size_t room = kTextureBudget - std::min(kTextureBudget, residentBytes());
  std::erase_if(preloads_, [room](const Page* page) {
    return page->texture || page->broken || (!page->decoding.valid() && page->bytes() > room);
  });

  bool uploaded = false;
  for (Page* page : std::span(preloads_).first(std::min(preloads_.size(), kMostPreloadsAtOnce))) {
    if (!page->decoding.valid()) {
      page->decoding = decodeAside(*page);
    } else if (!uploaded && page->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      uploaded = texture(*page) != nullptr;
    }
  }
  return uploaded;
}

// A page asked for that is decoded but not drawn yet becomes a texture in a frame that has not made one,
// if it fits. One that does not fit lets its image go after a while; drawing it decodes it again.
void Pictures::finishAskedFor(bool uploaded) {
  constexpr std::uint64_t kFramesToHoldImage = 60;
  const std::size_t room = kTextureBudget - std::min(kTextureBudget, residentBytes());
  std::erase_if(askedFor_, [&](Page* page) {
    if (page->texture || page->broken || !page->decoding.valid()) {
      return true;
    }
    if (page->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return false;
    }
    if (!uploaded && page->bytes() <= room) {
      uploaded = texture(*page) != nullptr;
      return true;
    }
    if (framesDrawn_ - page->askedAt.value_or(0) > kFramesToHoldImage) {
      page->decoding = {};
      return true;
    }
    return false;
  });
}

// A page that cannot be read now stays unbroken, so that drawing it again tries again.
const Texture* Pictures::texture(Page& page) {
  page.lastUsed = framesDrawn_;
  if (page.texture || page.broken) {
    return page.texture.get();
  }
  if (page.image) {
    page.texture = platform_.renderer.createTexture(*page.image);
  } else if (DecodedPage decoding = decoded(page); decoding.image) {
    page.texture = platform_.renderer.createTexture(*decoding.image);
  } else if (decoding.mayComeLater) {
    return nullptr;
  } else if (decoding.wasRead) {
    platform_.package.reportDamaged(page.file);
  } else {
    platform_.package.reportMissing(page.file);
  }
  page.broken = !page.texture;
  return page.texture.get();
}

// The first frame that draws a page waits for its decoding, so every frame shows what it would have
// shown had the page been decoded at once.
DecodedPage Pictures::decoded(Page& page) {
  if (!page.decoding.valid()) {
    return decodeFile(platform_, page.file);
  }
  decoders_->takeBack(&page);
  return page.decoding.get();
}

void Pictures::releaseOldPages() {
  while (residentBytes() > kTextureBudget) {
    Page* oldest = nullptr;
    for (const auto& page : pages_) {
      if (page->texture && page->lastUsed < (oldest != nullptr ? oldest->lastUsed : framesDrawn_)) {
        oldest = page.get();
      }
    }
    if (oldest == nullptr) {
      return;
    }
    oldest->texture.reset();
  }
}

std::size_t Pictures::residentBytes() const {
  std::size_t total = 0;
  for (const auto& page : pages_) {
    total += page->texture ? page->bytes() : 0;
  }
  return total;
}

}  // namespace engine
