#include "bake/art/sheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "bake/art/attributes.h"

namespace bake {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kPadding = 2;
constexpr int kWhiteCorner = 4;

/// The free space of a page, as the largest empty rectangles, which may overlap. A frame goes where its
/// bottom edge stays highest, so pages fill from the top and are cut off tight below their last row.
class FreeSpace {
 public:
  FreeSpace(int width, int height) : free_{{kLeft, kPadding, width - kLeft, height - kPadding}} {}

  std::optional<Box> take(int width, int height) {
    const Box* best = nullptr;
    for (const Box& box : free_) {
      if (box.width >= width && box.height >= height &&
          (best == nullptr || std::pair(box.y, box.x) < std::pair(best->y, best->x))) {
        best = &box;
      }
    }
    if (best == nullptr) {
      return std::nullopt;
    }
    const Box taken{best->x, best->y, width, height};
    cutAway(taken);
    return taken;
  }

 private:
  static constexpr int kLeft = kWhiteCorner + kPadding;

  static bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  static bool holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  }

  // Splits every free rectangle that the frame covers into what is left of it on each side.
  void cutAway(const Box& taken) {
    std::vector<Box> next;
    for (const Box& box : free_) {
      if (!overlaps(box, taken)) {
        next.push_back(box);
        continue;
      }
      const int right = box.x + box.width;
      const int bottom = box.y + box.height;
      const int takenRight = taken.x + taken.width;
      const int takenBottom = taken.y + taken.height;
      const std::array<Box, 4> sides{{{box.x, box.y, taken.x - box.x, box.height},
                                      {takenRight, box.y, right - takenRight, box.height},
                                      {box.x, box.y, box.width, taken.y - box.y},
                                      {box.x, takenBottom, box.width, bottom - takenBottom}}};
      for (const Box& side : sides) {
        if (side.width > 0 && side.height > 0) {
          next.push_back(side);
        }
      }
    }
    free_.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (std::size_t j = 0; j < next.size() && !inside; ++j) {
        // Of two equal rectangles, only the first is kept.
        inside = j != i && holds(next[j], next[i]) && (!holds(next[i], next[j]) || j < i);
      }
      if (!inside) {
        free_.push_back(next[i]);
      }
    }
  }

  std::vector<Box> free_;
};

/// A frame that is taller than a page stands its page upright.
FreeSpace emptyPageFor(const Baked& tallest) {
  const bool upright = tallest.visible.height + 2 * kPadding > kPageHeight;
  return upright ? FreeSpace(kPageHeight, kPageWidth) : FreeSpace(kPageWidth, kPageHeight);
}

std::optional<Slot> place(const Baked& frame, FreeSpace& space) {
  const auto box = space.take(frame.visible.width + kPadding, frame.visible.height + kPadding);
  return box ? std::optional(Slot{&frame, box->x, box->y}) : std::nullopt;
}

std::vector<Page> packInOrder(const std::string& sheet, std::vector<const Baked*> frames) {
  std::vector<Page> pages;
  while (!frames.empty()) {
    Page page{fmt::format("pages/{}-{}.png", sheet, pages.size())};
    FreeSpace space = emptyPageFor(*frames.front());
    std::vector<const Baked*> leftOver;
    for (const Baked* const frame : frames) {
      checkFitsPage(*frame);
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

std::string plistEntry(const std::string& name, const Page& page, const Slot& slot) {
  const Baked& frame = *slot.frame;
  return fmt::format(
      "<key>{}</key><dict><key>page</key><string>{}</string><key>rect</key><string>{} {} {} {}</string>"
      "<key>offset</key><string>{} {}</string><key>size</key><string>{} {}</string></dict>\n",
      escapeXml(name), escapeXml(page.name), slot.x, slot.y, frame.visible.width, frame.visible.height,
      frame.visible.x, frame.visible.y, frame.canvasWidth, frame.canvasHeight);
}

}  // namespace

std::string Page::key() const {
  std::string recipe = "page";
  for (const Slot& slot : slots) {
    recipe += fmt::format(" {} {} {}", slot.frame->key, slot.x, slot.y);
  }
  return fingerprint(recipe);
}

std::pair<int, int> Page::extent() const {
  int width = kWhiteCorner;
  int height = kWhiteCorner;
  for (const Slot& slot : slots) {
    width = std::max(width, slot.x + slot.frame->visible.width + kPadding);
    height = std::max(height, slot.y + slot.frame->visible.height + kPadding);
  }
  return {width, height};
}

Image Page::compose() const {
  const auto [width, height] = extent();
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

void checkFitsPage(const Baked& frame) {
  if (FreeSpace emptyPage = emptyPageFor(frame); !place(frame, emptyPage)) {
    throw SourceError(fmt::format("{}: '{}' is too large for a page: make it a loose file",
                                  frame.picture->source->placeOf(frame.picture->node),
                                  frame.picture->names.front()));
  }
}

std::vector<Page> packSheet(const std::string& sheet, std::vector<const Baked*> frames) {
  // Each order suits other shapes; the one whose pages hold the fewest pixels wins.
  using Order = bool (*)(const Baked*, const Baked*);
  const std::array<Order, 3> orders{
      [](const Baked* a, const Baked* b) { return a->visible.height > b->visible.height; },
      [](const Baked* a, const Baked* b) { return a->visible.width > b->visible.width; },
      [](const Baked* a, const Baked* b) {
        return a->visible.width * a->visible.height > b->visible.width * b->visible.height;
      }};
  std::vector<Page> best;
  long long fewest = 0;
  for (const Order order : orders) {
    std::stable_sort(frames.begin(), frames.end(), order);
    std::vector<Page> pages = packInOrder(sheet, frames);
    long long pixels = 0;
    for (const Page& page : pages) {
      const auto [width, height] = page.extent();
      pixels += static_cast<long long>(width) * height;
    }
    if (best.empty() || pixels < fewest) {
      best = std::move(pages);
      fewest = pixels;
    }
  }
  return best;
}

std::string plistOf(const std::vector<Page>& pages) {
  std::string entries;
  for (const Page& page : pages) {
    for (const Slot& slot : page.slots) {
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
