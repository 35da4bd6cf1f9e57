#pragma once

#include <string>
#include <vector>

#include "bake/art/baked.h"

namespace bake {

/// A frame, and where its trimmed picture lies on a page.
struct Slot {
  const Baked* frame = nullptr;
  int x = 0;
  int y = 0;
};

/// One texture of a sheet. Its top left corner is opaque white, which the engine draws plain colours with.
struct Page {
  std::string name;
  std::vector<Slot> slots;

  [[nodiscard]] std::string key() const;
  [[nodiscard]] Image compose() const;
};

/// Throws if the frame is too large for any page.
void checkFitsPage(const Baked& frame);

/// Lays the frames out on as few pages as it can. Frames that look the same share their pixels.
[[nodiscard]] std::vector<Page> packSheet(const std::string& sheet, std::vector<const Baked*> frames);

[[nodiscard]] std::string plistOf(const std::vector<Page>& pages);

}  // namespace bake
