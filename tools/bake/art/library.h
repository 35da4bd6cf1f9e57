#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "bake/art/error.h"
#include "bake/art/value.h"

namespace bake {

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

/// One parsed file under assets/art.
struct Source {
  explicit Source(const Variables& palette) : constants(palette) {}

  std::string path;
  std::string stem;
  std::string text;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node, std::less<>> parts;
  std::map<std::string, Table, std::less<>> tables;
  Scope constants;

  [[nodiscard]] pugi::xml_node root() const { return document.document_element(); }

  /// "path:line", as compilers write it.
  [[nodiscard]] std::string placeOf(pugi::xml_node node) const { return placeOf(node.offset_debug()); }
  [[nodiscard]] std::string placeOf(ptrdiff_t offset) const;

  /// Runs the work, and blames the node for any error that has no place yet.
  template <typename Work>
  auto blaming(pugi::xml_node node, const Work& work) const {
    try {
      return work();
    } catch (const SourceError&) {
      throw;
    } catch (const Error& error) {
      throw SourceError(placeOf(node) + ": " + error.what());
    }
  }
};

/// Something wrong in one source. The others are baked all the same, so one bake reports every fault.
struct Fault {
  std::string stem;
  std::string message;
};

struct Part {
  const Source* source = nullptr;
  pugi::xml_node node;
};

/// All sources, with the palette, parts and tables that they offer each other.
class Library {
 public:
  Library(const std::filesystem::path& folder, std::vector<Fault>& faults);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  [[nodiscard]] const std::map<std::string, Source, std::less<>>& sources() const { return sources_; }

  /// Both take "name" for something of the asking file and "file.name" for another file's.
  [[nodiscard]] Part part(std::string_view name, const Source& asker) const;
  [[nodiscard]] const Table& table(std::string_view name, const Source& asker) const;

 private:
  void parse(const std::filesystem::path& path);
  void readPalette(const Source& source);
  [[nodiscard]] const Source& ownerOf(std::string_view name, const Source& asker) const;

  Variables palette_;
  std::map<std::string, Source, std::less<>> sources_;
};

/// Gives each attribute of a `let` its variable, in order.
void bindVariables(pugi::xml_node let, Scope& scope);

}  // namespace bake
