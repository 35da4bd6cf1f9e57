#pragma once

#include <string>

#include "bake/art/catalogue.h"
#include "bake/art/files.h"
#include "bake/art/image.h"

namespace bake {

constexpr int kPixelsPerPoint = 2;

/// A rendered picture, trimmed to what is visible. All measures are pixels.
struct Baked {
  const Picture* picture = nullptr;
  std::string key;
  int canvasWidth = 0;
  int canvasHeight = 0;
  Box visible;
  std::string png;

  [[nodiscard]] Image trimmed() const { return Image::fromPng(png); }
  [[nodiscard]] Image untrimmed() const;
};

/// Expands the picture, and renders it unless the cache has the result.
[[nodiscard]] Baked bakePicture(const Catalogue& catalogue, const Picture& picture, const Cache& cache,
                                double pixelsPerPoint);

}  // namespace bake
