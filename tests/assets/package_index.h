#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace assets {

// Where a frame of a sheet lies on its page, in pixels.
struct FramePlace {
  std::string page;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The canvas it is drawn on, and where on it the frame lies, as the sheet states them.
  std::string canvas;
};

// The baked package as the engine sees it: the frames of every sheet, and the files beside them.
class PackageIndex {
 public:
  explicit PackageIndex(std::string folder);

  // A frame of a sheet, a picture file or a sound, as the game would ask for it.
  [[nodiscard]] bool holds(const std::string& name) const;
  [[nodiscard]] const std::map<std::string, FramePlace>& frames() const { return frames_; }
  [[nodiscard]] const std::vector<std::string>& files() const { return files_; }
  // The pixels of a frame or of a picture file; empty when they cannot be read.
  [[nodiscard]] std::optional<engine::Image> pixels(const std::string& name) const;

 private:
  void readSheet(const std::string& sheet);
  [[nodiscard]] const engine::Image* page(const std::string& file) const;

  std::string folder_;
  std::map<std::string, FramePlace> frames_;
  std::vector<std::string> files_;
  mutable std::map<std::string, std::optional<engine::Image>> pages_;
};

}  // namespace assets
