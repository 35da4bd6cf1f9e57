#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <cairo.h>

namespace bake {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels in memory, transparent at first.
class Image {
 public:
  Image(int width, int height);
  [[nodiscard]] static Image fromPng(std::string_view bytes);
  [[nodiscard]] static Image fromPacked(std::string_view bytes);

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
  [[nodiscard]] Painter painter();

  /// One row of premultiplied ARGB.
  [[nodiscard]] std::span<const uint32_t> row(int y) const;

  /// The smallest box that holds everything visible; one pixel if nothing is.
  [[nodiscard]] Box visibleBox() const;
  [[nodiscard]] Image cropped(const Box& box) const;

  /// Copies another image in, and repeats its outermost pixels `bleed` times around it.
  void paste(const Image& other, int x, int y, int bleed = 0);

  [[nodiscard]] std::string png() const;
  [[nodiscard]] std::string jpeg() const;
  /// Packed pixels that the game reads exactly as it would read png(): each colour goes through the PNG's
  /// straight alpha, as if it had been written and read back.
  [[nodiscard]] std::string packed() const;
  /// The same for the pixels of jpeg(), as the game decodes them.
  [[nodiscard]] std::string packedJpeg() const;

 private:
  explicit Image(cairo_surface_t* surface);

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace bake
