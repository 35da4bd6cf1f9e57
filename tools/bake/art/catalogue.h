#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/art/library.h"

namespace bake {

/// One drawing, before it is expanded: a frame of a sheet, or a loose file if `sheet` is empty.
struct Picture {
  std::vector<std::string> names;
  std::string sheet;
  double width = 0;
  double height = 0;
  const Source* source = nullptr;
  pugi::xml_node node;
  Scope scope;
};

/// Every picture and sheet that the sources declare, in the order of the files and within them.
class Catalogue {
 public:
  Catalogue(const Library& library, std::vector<Fault>& faults);

  [[nodiscard]] const Library& library() const { return library_; }
  [[nodiscard]] const std::deque<Picture>& pictures() const { return pictures_; }
  [[nodiscard]] const std::set<std::string>& sheets() const { return sheets_; }
  [[nodiscard]] const Picture& picture(const std::string& name) const;

 private:
  void declare(const Source& source, pugi::xml_node node, const Scope& scope);
  void add(Picture picture);

  const Library& library_;
  std::deque<Picture> pictures_;
  std::map<std::string, size_t> indexByName_;
  std::set<std::string> sheets_;
};

}  // namespace bake
