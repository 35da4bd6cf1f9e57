/*
 * Walks every source of the library and records the pictures and sheet names it declares, to be
 * listed or looked up by name later. For each node of the walk, `declare` picks what to do,
 * `readPicture` checks the attributes and `add` files the result. Pictures keep pointers to the
 * library's sources, so the library must outlive the catalogue.
 */
#include "bake/art/catalogue.h"

#include <fmt/format.h>

#include "bake/art/expression.h"
#include "bake/art/flow.h"

namespace bake {
namespace {

constexpr double kLongestSide = 2048;

/// An attribute of the picture, or else the default that its file gives.
std::string setting(const Source& source, pugi::xml_node node, const char* name, const Scope& scope) {
  // Braces are filled in after the choice, so a default from the root is evaluated in the
  // picture's own scope. A value that comes out empty counts as missing.
  std::string value =
      interpolate(node.attribute(name).as_string(source.root().attribute(name).value()), scope);
  if (value.empty()) {
    throw Error(fmt::format("'{}' is missing", name));
  }
  return value;
}

void checkName(const std::string& name, bool isLoose) {
  if (!name.ends_with(".png") && !(isLoose && name.ends_with(".jpg"))) {
    throw Error(fmt::format("'{}' must end in .png{}", name, isLoose ? " or .jpg" : ""));
  }
  // Two dots are refused anywhere, even inside a word as in "a..b.png".
  if (name.starts_with('/') || name.find("..") != std::string::npos) {
    throw Error(fmt::format("'{}' leads out of the package", name));
  }
}

Picture readPicture(const Source& source, pugi::xml_node node, const Scope& scope) {
  // Only an attribute of the picture itself makes it loose; a `file` at the root does not count.
  const bool isLoose = !node.attribute("file").empty();
  const std::vector<std::string> names = splitWords(setting(source, node, isLoose ? "file" : "name", scope));
  if (names.empty()) {
    throw Error("the picture has no name");
  }
  for (const std::string& name : names) {
    checkName(name, isLoose);
  }
  const std::vector<double> size = readNumbers(setting(source, node, "size", scope), 2, 2);
  if (std::min(size[0], size[1]) < 1 || std::max(size[0], size[1]) > kLongestSide) {
    throw Error(fmt::format("each side must be from 1 to {} points", kLongestSide));
  }
  // `setting` throws on an empty value, so a picture's sheet is empty only if it is loose.
  const std::string sheet = isLoose ? "" : setting(source, node, "sheet", scope);
  return {names, sheet, size[0], size[1], &source, node, scope.flattened()};
}

}  // namespace

Catalogue::Catalogue(const Library& library, std::vector<Fault>& faults) : library_(library) {
  for (const auto& entry : library.sources()) {
    const Source& source = entry.second;
    try {
      walkChildren(library, source, source.root(), source.constants,
                   [&](pugi::xml_node node, const Scope& scope) { declare(source, node, scope); });
    } catch (const Error& error) {
      // An error that ends the walk of one source becomes a fault, and the loop goes on with the
      // next source.
      faults.push_back({source.stem, error.what()});
    }
  }
}

const Picture& Catalogue::picture(const std::string& name) const {
  const auto found = indexByName_.find(name);
  if (found == indexByName_.end()) {
    throw Error(fmt::format("unknown picture '{}'", name));
  }
  return pictures_[found->second];
}

void Catalogue::declare(const Source& source, pugi::xml_node node, const Scope& scope) {
  const std::string_view kind = node.name();
  if (kind == "picture") {
    add(readPicture(source, node, scope));
  } else if (kind == "sheet") {
    sheets_.insert(setting(source, node, "name", scope));
  } else if (kind != "part" && kind != "table" && kind != "palette") {
    throw Error(fmt::format("<{}> cannot stand outside a picture or part", kind));
  }
}

void Catalogue::add(Picture picture) {
  // All names are checked before the first is stored, so a refused picture leaves none behind in
  // the index.
  for (const std::string& name : picture.names) {
    if (const auto known = indexByName_.find(name); known != indexByName_.end()) {
      const Picture& first = pictures_[known->second];
      throw Error(fmt::format("'{}' is already defined at {}", name, first.source->placeOf(first.node)));
    }
  }
  for (const std::string& name : picture.names) {
    // The size before `push_back` is the index that the picture is about to get, and all its names
    // share it.
    indexByName_[name] = pictures_.size();
  }
  if (!picture.sheet.empty()) {
    sheets_.insert(picture.sheet);
  }
  pictures_.push_back(std::move(picture));
}

}  // namespace bake
