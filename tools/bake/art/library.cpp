/*
 * Loads the SVG files under one folder and answers when one file asks for a part or table of
 * another. Loading takes two passes: the first parses each file and gathers the palette, the
 * second runs the definitions directly under each root. The palette is therefore complete before
 * the first constant is evaluated, whichever file a colour stands in. What a lookup returns points
 * into the library, so it must not outlive it.
 */
#include "bake/art/library.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "bake/art/expression.h"
#include "bake/art/files.h"
#include "bake/art/vocabulary.h"

namespace bake {
namespace {

// The set sorts the paths, so files load in the same order whatever order the directory yields.
// That order decides which of two clashing files or colours is reported as the second one.
std::set<std::filesystem::path> sourcesUnder(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") {
      paths.insert(entry.path());
    }
  }
  return paths;
}

// The pieces are joined first because a comment or CDATA section can split the text. The first
// line with words names the columns, and blank lines are skipped. With two columns, a second row
// of one cell throws "row 2 has 1 cells for 2 columns"; the number counts rows, not lines.
Table readTable(pugi::xml_node node) {
  std::string text;
  for (const pugi::xml_node piece : node.children()) {
    text += piece.value();
  }
  Table table;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells = splitWords(line);
    if (table.columns.empty()) {
      table.columns = std::move(cells);
    } else if (cells.size() == table.columns.size()) {
      table.rows.push_back(std::move(cells));
    } else if (!cells.empty()) {
      throw Error(fmt::format("row {} has {} cells for {} columns", table.rows.size() + 1, cells.size(),
                              table.columns.size()));
    }
  }
  return table;
}

void checkPart(pugi::xml_node part) {
  const std::string_view name = part.attribute("name").value();
  if (isSvgElement(name) || isBuiltInElement(name)) {
    throw Error(fmt::format("a part cannot be called '{}': that is an element", name));
  }
  for (const pugi::xml_attribute parameter : part.attributes()) {
    if (isPlacingAttribute(parameter.name())) {
      throw Error(
          fmt::format("a parameter cannot be called '{}': that is a placing attribute", parameter.name()));
    }
  }
}

// A repeated name keeps its first definition and throws. Nodes of another kind, `palette` among
// them, pass without effect. A part is stored as a handle into the source's document, so the
// document must stay loaded.
void define(pugi::xml_node node, Source& source) {
  const std::string_view kind = node.name();
  const std::string name = node.attribute("name").value();
  bool isNew = true;
  if (kind == "let") {
    bindVariables(node, source.constants);
  } else if (kind == "table") {
    isNew = source.tables.emplace(name, readTable(node)).second;
  } else if (kind == "part") {
    checkPart(node);
    isNew = source.parts.emplace(name, node).second;
  }
  if (!isNew) {
    throw Error(fmt::format("the {} '{}' is defined twice", kind, name));
  }
}

// Without a dot, find gives npos, and npos + 1 wraps round to 0, so the whole name is kept.
// "icons.star" becomes "star".
std::string_view withoutFile(std::string_view name) {
  return name.substr(name.find('.') + 1);
}

}  // namespace

std::string Source::placeOf(ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
  return fmt::format("{}:{}", path, 1 + std::count(text.begin(), end, '\n'));
}

Library::Library(const std::filesystem::path& folder, std::vector<Fault>& faults) {
  // An Error ends only the piece of work that raised it: a file in the first loop, a single node
  // in the second. One file can thus yield several faults.
  const auto attempt = [&](const std::string& stem, const auto& work) {
    try {
      work();
    } catch (const Error& error) {
      faults.push_back({stem, error.what()});
    }
  };
  for (const auto& path : sourcesUnder(folder)) {
    attempt(path.stem(), [&] { parse(path); });
  }
  for (auto& entry : sources_) {
    Source& source = entry.second;
    for (const pugi::xml_node node : source.root().children()) {
      attempt(source.stem, [&] { source.blaming(node, [&] { define(node, source); }); });
    }
  }
}

void Library::parse(const std::filesystem::path& path) {
  // Sources are keyed by stem alone, so files of the same name in different folders clash, and the
  // first one stays.
  const auto [entry, isNew] = sources_.try_emplace(path.stem(), palette_);
  Source& source = entry->second;
  if (!isNew) {
    throw SourceError(fmt::format("{}:1: {} has the same file name", path.string(), source.path));
  }
  source.path = path;
  source.stem = path.stem();
  // A file that cannot be read counts as empty, which pugixml rejects for having no root element,
  // so it still ends as a fault.
  source.text = readFile(path).value_or("");
  if (const auto result = source.document.load_buffer(source.text.data(), source.text.size()); !result) {
    // After a failed parse pugixml may keep half a tree. Dropping it leaves the second pass
    // nothing to define from this file.
    source.document.reset();
    throw SourceError(fmt::format("{}: {}", source.placeOf(result.offset), result.description()));
  }
  readPalette(source);
}

void Library::readPalette(const Source& source) {
  for (const pugi::xml_node node : source.root().children("palette")) {
    for (const pugi::xml_attribute color : node.attributes()) {
      if (!palette_.emplace(color.name(), Value(color.value())).second) {
        throw SourceError(
            fmt::format("{}: the colour '{}' is defined twice", source.placeOf(node), color.name()));
      }
    }
  }
}

// The name is split at its first dot, so a file whose stem itself holds a dot cannot be named
// here.
const Source& Library::ownerOf(std::string_view name, const Source& asker) const {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) {
    return asker;
  }
  const auto found = sources_.find(name.substr(0, dot));
  if (found == sources_.end()) {
    throw Error(fmt::format("there is no file {}.svg", name.substr(0, dot)));
  }
  return found->second;
}

Part Library::part(std::string_view name, const Source& asker) const {
  const Source& owner = ownerOf(name, asker);
  const auto found = owner.parts.find(withoutFile(name));
  if (found == owner.parts.end()) {
    throw Error(fmt::format("unknown element or part '{}'", name));
  }
  return {&owner, found->second};
}

const Table& Library::table(std::string_view name, const Source& asker) const {
  const Source& owner = ownerOf(name, asker);
  const auto found = owner.tables.find(withoutFile(name));
  if (found == owner.tables.end()) {
    throw Error(fmt::format("unknown table '{}'", name));
  }
  return found->second;
}

void bindVariables(pugi::xml_node let, Scope& scope) {
  for (const pugi::xml_attribute variable : let.attributes()) {
    scope.set(variable.name(), evaluateArgument(variable.value(), scope));
  }
}

}  // namespace bake
