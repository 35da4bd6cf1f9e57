/*
 * Arranges baked pictures in rows on one or more sheets and paints each sheet with a caption under
 * every picture. `layOutContactSheets` fixes the box of each cell first; `compose` then sizes the
 * image to fit those boxes and paints them. Both use `cellWidth`, so that the space reserved and
 * the image size agree. Cells only point to the baked pictures, which must outlive the sheets.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/render.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1300;
constexpr int kLongestSide = 1040;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 18;
constexpr int kLetterWidth = 7;

std::string captionOf(const Baked& baked) {
  const std::string& name = baked.picture->names.front();
  return name.substr(0, name.rfind('.'));
}

int cellWidth(const Baked& baked, int pictureWidth) {
  // A long caption widens the cell: 20 letters take 140 pixels, even under a picture of 64.
  return std::max(pictureWidth, static_cast<int>(captionOf(baked).size()) * kLetterWidth);
}

Box shownSize(const Baked& baked) {
  const int longest = std::max({baked.canvasWidth, baked.canvasHeight, kLongestSide});
  // Tall and square pictures get only three quarters of the limit. 2000x1000 shrinks to 1040x520,
  // but 1000x2000 to 390x780. Nothing is enlarged.
  const int shown = longest == baked.canvasHeight ? kLongestSide * 3 / 4 : kLongestSide;
  if (longest == kLongestSide) {
    return {0, 0, baked.canvasWidth, baked.canvasHeight};
  }
  return {0, 0, baked.canvasWidth * shown / longest, baked.canvasHeight * shown / longest};
}

void paintCell(cairo_t* cairo, const ContactSheet::Cell& cell) {
  const Baked& baked = *cell.baked;
  cairo_set_source_rgb(cairo, 0.27, 0.31, 0.37);
  cairo_rectangle(cairo, cell.box.x, cell.box.y, cell.box.width, cell.box.height);
  cairo_fill(cairo);
  cairo_set_source_rgb(cairo, 0.9, 0.9, 0.9);
  cairo_move_to(cairo, cell.box.x, cell.box.y + cell.box.height);
  paintText(cairo, captionOf(baked), "Noto Sans 13px");

  // The cast avoids integer division, which would turn every reduction into 0.
  const double scale = static_cast<double>(cell.box.width) / baked.canvasWidth;
  cairo_save(cairo);
  cairo_translate(cairo, cell.box.x, cell.box.y);
  cairo_scale(cairo, scale, scale);
  // The trimmed image goes back to its offset on the canvas. The offset is in canvas units, which
  // is why the scale is set before.
  cairo_set_source_surface(cairo, baked.trimmed().surface(), baked.visible.x, baked.visible.y);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

}  // namespace

std::string ContactSheet::key() const {
  std::string recipe = "contact";
  for (const Cell& cell : cells) {
    // Keys and captions count in the order of the cells; the boxes and the sheet's name do not.
    recipe += fmt::format(" {} {}", cell.baked->key, captionOf(*cell.baked));
  }
  return fingerprint(recipe);
}

Image ContactSheet::compose() const {
  int width = 0;
  int height = 0;
  for (const Cell& cell : cells) {
    width = std::max(width, cell.box.x + cellWidth(*cell.baked, cell.box.width) + kGap);
    height = std::max(height, cell.box.y + cell.box.height + kCaptionHeight + kGap);
  }
  Image image(width, height);
  const Painter cairo = image.painter();
  cairo_set_source_rgb(cairo.get(), 0.17, 0.19, 0.23);
  cairo_paint(cairo.get());
  for (const Cell& cell : cells) {
    paintCell(cairo.get(), cell);
  }
  return image;
}

std::vector<ContactSheet> layOutContactSheets(const std::string& stem,
                                              const std::vector<const Baked*>& pictures) {
  std::vector<ContactSheet> sheets;
  int x = kGap;
  int y = kGap;
  int nextRow = kGap;
  for (const Baked* const baked : pictures) {
    const Box size = shownSize(*baked);
    // The row must wrap before the height is tested, since wrapping changes `y`. With three
    // pictures of 600x400 and short captions, `x` goes 8, 616, 1224; the third would end at 1824,
    // so it moves to x 8, y 434.
    if (x + cellWidth(*baked, size.width) > kSheetWidth) {
      x = kGap;
      y = nextRow;
    }
    if (sheets.empty() || y + size.height > kSheetHeight) {
      sheets.push_back({fmt::format("{}-{}.png", stem, sheets.size() + 1)});
      x = y = nextRow = kGap;
    }
    sheets.back().cells.push_back({baked, {x, y, size.width, size.height}});
    x += cellWidth(*baked, size.width) + kGap;
    // The tallest picture of a row decides where the next one starts.
    nextRow = std::max(nextRow, y + size.height + kCaptionHeight + kGap);
  }
  return sheets;
}

}  // namespace bake
