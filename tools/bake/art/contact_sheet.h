#pragma once

#include <string>
#include <vector>

#include "bake/art/baked.h"

namespace bake {

/// Pictures of one source side by side with their names, for judging them by eye.
struct ContactSheet {
  struct Cell {
    const Baked* baked = nullptr;
    Box box;
  };

  std::string name;
  std::vector<Cell> cells;

  [[nodiscard]] std::string key() const;
  [[nodiscard]] Image compose() const;
};

/// Spreads the pictures over as many sheets as it takes to keep each legible on a screen.
[[nodiscard]] std::vector<ContactSheet> layOutContactSheets(const std::string& stem,
                                                            const std::vector<const Baked*>& pictures);

}  // namespace bake
