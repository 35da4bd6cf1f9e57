// Checks the PO files and compiles them into the sources of the text catalogue.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "checks.h"
#include "generate.h"

namespace {

/// Reads a PO file and throws, naming the file, if `check` finds a fault in it.
template <typename Check>
bake::Messages readChecked(const std::string& path, Check check) {
  try {
    bake::Messages messages = bake::readPoFile(path);
    if (const auto faults = check(messages); !faults.empty()) {
      throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
    return messages;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: error:\n{}", path, error.what()));
  }
}

/// An unchanged file keeps its time, which spares the build everything that includes it.
void writeIfChanged(const std::string& path, const std::string& content) {
  std::ifstream existing(path, std::ios::binary);
  if (std::string(std::istreambuf_iterator<char>(existing), {}) == content) {
    return;
  }
  if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error(fmt::format("{}: error: cannot be written", path));
  }
}

void compile(const std::string& slotsPath, const std::string& tablesPath, const std::string& sourcePath,
             const std::vector<std::string>& languagePaths) {
  const bake::Messages source = readChecked(sourcePath, bake::checkSource);
  std::vector<bake::Messages> languages;
  for (const std::string& path : languagePaths) {
    languages.push_back(readChecked(path, [&](const bake::Messages& translation) {
      return bake::checkTranslation(source, translation);
    }));
  }
  writeIfChanged(slotsPath, bake::generateSlots(source));
  writeIfChanged(tablesPath, bake::generateTranslations(languages));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    fmt::print(stderr, "usage: ostrel-bake-text SLOTS.h TABLES.cpp ENGLISH.po LANGUAGE.po...\n");
    return EXIT_FAILURE;
  }
  try {
    compile(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
