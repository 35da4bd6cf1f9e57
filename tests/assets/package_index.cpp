#include "assets/package_index.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "packing/names.h"
#include "platform/files/picture_codec.h"

namespace assets {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
  for (const pugi::xml_node entry : dictionary.children("key")) {
    if (entry.child_value() == key) {
      return entry.next_sibling();
    }
  }
  return {};
}

std::vector<int> numbersOf(pugi::xml_node dictionary, std::string_view key) {
  std::istringstream text(valueOf(dictionary, key).child_value());
  std::vector<int> numbers;
  for (int number = 0; text >> number;) {
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

PackageIndex::PackageIndex(std::string folder) : folder_(std::move(folder)) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    const std::string name = std::filesystem::relative(entry.path(), folder_).generic_string();
    if (entry.is_regular_file() && !name.starts_with("pages/")) {
      files_.emplace_back(packing::askedName(name));
    }
  }
  std::sort(files_.begin(), files_.end());
  for (const std::string& name : files_) {
    if (name.ends_with(".plist")) {
      readSheet(name);
    }
  }
}

void PackageIndex::readSheet(const std::string& sheet) {
  const std::string text = readFile(std::filesystem::path(folder_) / sheet);
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) {
    return;
  }
  for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
    const pugi::xml_node entry = key.next_sibling();
    const std::vector<int> rect = numbersOf(entry, "rect");
    if (rect.size() == 4) {
      frames_[key.child_value()] = {valueOf(entry, "page").child_value(),
                                    rect[0],
                                    rect[1],
                                    rect[2],
                                    rect[3],
                                    std::string(valueOf(entry, "size").child_value()) + " at " +
                                        valueOf(entry, "offset").child_value()};
    }
  }
}

bool PackageIndex::holds(const std::string& name) const {
  return frames_.contains(name) || std::binary_search(files_.begin(), files_.end(), name);
}

const engine::Image* PackageIndex::page(const std::string& file) const {
  auto [known, isNew] = pages_.try_emplace(file);
  if (isNew) {
    const std::string stored = packing::storedName(file, [this](const std::string& name) {
      return std::filesystem::exists(std::filesystem::path(folder_) / name);
    });
    known->second = platform::PictureCodec().decode(readFile(std::filesystem::path(folder_) / stored));
  }
  return known->second ? &*known->second : nullptr;
}

std::optional<engine::Image> PackageIndex::pixels(const std::string& name) const {
  const auto frame = frames_.find(name);
  if (frame == frames_.end()) {
    const engine::Image* whole = holds(name) ? page(name) : nullptr;
    return whole != nullptr ? std::optional(*whole) : std::nullopt;
  }
  const FramePlace& place = frame->second;
  const engine::Image* sheet = page(place.page);
  if (sheet == nullptr || place.x + place.width > sheet->size.width ||
      place.y + place.height > sheet->size.height) {
    return std::nullopt;
  }
  engine::Image part{{place.width, place.height}, {}};
  for (int row = place.y; row < place.y + place.height; ++row) {
    const auto start = sheet->pixels.begin() + (std::ptrdiff_t{row} * sheet->size.width + place.x) * 4;
    part.pixels.insert(part.pixels.end(), start, start + std::ptrdiff_t{place.width} * 4);
  }
  return part;
}

}  // namespace assets
