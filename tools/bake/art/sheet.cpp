/*
 * Packs trimmed frames onto texture pages and derives each page's cache key, its image and the
 * property list that says where the frames lie. packSheet opens a page, lets FreeSpace hand out
 * corners until no further frame fits, and carries the rest over to the next page. Slots only
 * point to their frames, so the frames must outlive the pages.
 */
#include "bake/art/sheet.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "bake/art/attributes.h"
#include "packing/names.h"

namespace bake {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kPadding = 2;
constexpr int kWhiteCorner = 4;

/// The free space of a page, as rectangles that are cut up as frames take their corners.
class FreeSpace {
 public:
  // The space starts at x 6 and y 2, clear of the white corner and its padding. Each frame brings
  // padding for its right and bottom sides only, so the left and top margins have to come from
  // here.
  FreeSpace(int width, int height) : free_{{kLeft, kPadding, width - kLeft, height - kPadding}} {}

  std::optional<Box> take(int width, int height) {
    const auto found = std::find_if(free_.begin(), free_.end(), [&](const Box& box) {
      return box.width >= width && box.height >= height;
    });
    if (found == free_.end()) {
      return std::nullopt;
    }
    // This has to be a copy, since the rectangle is overwritten next and the insertion may move
    // the whole list. Taking 100 by 50 from the fresh space (6, 2, 2042, 1022) leaves (106, 2,
    // 1942, 50) beside it and (6, 52, 2042, 972) below.
    const Box box = *found;
    // What lies beside the frame comes before what lies below it, so pages fill from the top.
    *found = {box.x, box.y + height, box.width, box.height - height};
    free_.insert(found, {box.x + width, box.y, box.width - width, height});
    return box;
  }

 private:
  static constexpr int kLeft = kWhiteCorner + kPadding;
  std::vector<Box> free_;
};

/// A frame that is taller than a page stands its page upright.
FreeSpace emptyPageFor(const Baked& tallest) {
  // Padding counts above and below: a height of 1020 still fits a lying page, and 1021 needs an
  // upright one.
  const bool upright = tallest.visible.height + 2 * kPadding > kPageHeight;
  return upright ? FreeSpace(kPageHeight, kPageWidth) : FreeSpace(kPageWidth, kPageHeight);
}

std::optional<Slot> place(const Baked& frame, FreeSpace& space) {
  const auto box = space.take(frame.visible.width + kPadding, frame.visible.height + kPadding);
  return box ? std::optional(Slot{&frame, box->x, box->y}) : std::nullopt;
}

// The rectangle gives the trimmed pixels on the page; offset and size tell where they sit in the
// untrimmed canvas.
std::string plistEntry(const std::string& name, const Page& page, const Slot& slot) {
  const Baked& frame = *slot.frame;
  return fmt::format(
      "<key>{}</key><dict><key>page</key><string>{}</string><key>rect</key><string>{} {} {} {}</string>"
      "<key>offset</key><string>{} {}</string><key>size</key><string>{} {}</string></dict>\n",
      escapeXml(name), escapeXml(page.name), slot.x, slot.y, frame.visible.width, frame.visible.height,
      frame.visible.x, frame.visible.y, frame.canvasWidth, frame.canvasHeight);
}

}  // namespace

// The key covers each frame's own key and position but not the page's name, so pages with equal
// content have equal keys.
std::string Page::key() const {
  std::string recipe = "lz4 page";
  for (const Slot& slot : slots) {
    recipe += fmt::format(" {} {} {}", slot.frame->key, slot.x, slot.y);
  }
  return fingerprint(recipe);
}

Image Page::compose() const {
  // The page grows only as far as its slots reach: a single frame of 100 by 50 at (6, 2) makes an
  // image of 108 by 54.
  int width = kWhiteCorner;
  int height = kWhiteCorner;
  for (const Slot& slot : slots) {
    width = std::max(width, slot.x + slot.frame->visible.width + kPadding);
    height = std::max(height, slot.y + slot.frame->visible.height + kPadding);
  }
  Image image(width, height);
  for (const Slot& slot : slots) {
    // The bleed keeps a seam from showing where frames are tiled and filtered.
    image.paste(slot.frame->trimmed(), slot.x, slot.y, kPadding / 2);
  }
  const Painter cairo = image.painter();
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_rectangle(cairo.get(), 0, 0, kWhiteCorner, kWhiteCorner);
  cairo_fill(cairo.get());
  return image;
}

// Tries the frame on a page of its own. The limit is 2040 by 1020 on a lying page and 1016 by 2044
// on an upright one.
void checkFitsPage(const Baked& frame) {
  if (FreeSpace emptyPage = emptyPageFor(frame); !place(frame, emptyPage)) {
    throw SourceError(fmt::format("{}: '{}' is too large for a page: make it a loose file",
                                  frame.picture->source->placeOf(frame.picture->node),
                                  frame.picture->names.front()));
  }
}

std::vector<Page> packSheet(const std::string& sheet, std::vector<const Baked*> frames) {
  // With the tallest first, neighbours have similar heights and waste little space, and the front
  // frame can decide which way the page stands. A stable sort keeps the layout the same for the
  // same input.
  std::stable_sort(frames.begin(), frames.end(),
                   [](const Baked* a, const Baked* b) { return a->visible.height > b->visible.height; });
  std::vector<Page> pages;
  while (!frames.empty()) {
    Page page{packing::packedName(fmt::format("pages/{}-{}", sheet, pages.size()))};
    FreeSpace space = emptyPageFor(*frames.front());
    std::vector<const Baked*> leftOver;
    for (const Baked* const frame : frames) {
      // This also makes the loop end: the front frame is sure to fit its fresh page, so each round
      // places at least one.
      checkFitsPage(*frame);
      // A frame with the same key reuses the spot and takes no space, but only twins on the
      // current page are found.
      const auto twin = std::find_if(page.slots.begin(), page.slots.end(),
                                     [&](const Slot& slot) { return slot.frame->key == frame->key; });
      if (twin != page.slots.end()) {
        page.slots.push_back({frame, twin->x, twin->y});
      } else if (const auto slot = place(*frame, space)) {
        page.slots.push_back(*slot);
      } else {
        leftOver.push_back(frame);
      }
    }
    pages.push_back(std::move(page));
    frames = std::move(leftOver);
  }
  return pages;
}

std::string plistOf(const std::vector<Page>& pages) {
  std::string entries;
  for (const Page& page : pages) {
    for (const Slot& slot : page.slots) {
      // A picture with several names gets one entry for each, all with the same rectangle.
      for (const std::string& name : slot.frame->picture->names) {
        entries += plistEntry(name, page, slot);
      }
    }
  }
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n"
      "{}</dict></dict></plist>\n",
      entries);
}

}  // namespace bake
