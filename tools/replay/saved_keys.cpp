/*
 * Sets, checks and prints the values of a save file for scripts. A word from a script is parsed by
 * visiting a value that already has the key's type, so the key table decides how it is read.
 * Setting changes the rig's save and then commits it, while checking and printing look only at
 * what is committed.
 */
#include "replay/saved_keys.h"

#include <fmt/core.h>

#include "model/save/key_table.h"
#include "replay/rig.h"
#include "replay/script.h"

namespace replay {
namespace {

// Both stores straight from a save file, as no host is connected while the game does not run.
class DirectStores : public app::GameSurroundings {
 public:
  // Keeps only a reference, so the file must outlive this object.
  DirectStores(Rig& rig, platform::SaveFile& file) : GameSurroundings(rig.servicesOn(file)), file_(file) {}

  std::int64_t getLong(const std::string& key, std::int64_t fallback) override {
    return file_.get(key, fallback);
  }
  void setLong(const std::string& key, std::int64_t value) override { file_.set(key, value); }

 private:
  platform::SaveFile& file_;
};

// Reads a word as the type that it is visited with.
struct Parse {
  std::string_view word;

  save::Value operator()(bool /*type*/) const { return parseFlag(word); }
  save::Value operator()(const std::string& /*type*/) const { return std::string(word); }
  // Flags and texts match the plain overloads exactly, and those win over a template, so only the
  // other types come here.
  template <typename Number>
  save::Value operator()(Number /*type*/) const {
    return parseNumber<Number>(word);
  }
};

struct Show {
  std::string operator()(const std::string& text) const { return quote(text); }
  std::string operator()(auto number) const { return fmt::format("{}", number); }
};

const save::Key& keyNamed(const std::string& name) {
  const save::Key* const key = save::findKey(name);
  if (key == nullptr) {
    throw ScriptError("the save has no key " + name);
  }
  return *key;
}

// The word is parsed as the type of the found value, so <= compares two values of one type. With 7
// found, 5..10 is cut at the dots and matches, as 5 <= 7 and 7 <= 10. A text is compared whole,
// since dots may be part of it.
bool matches(const save::Value& found, std::string_view wanted) {
  const auto parse = [&found](std::string_view word) { return std::visit(Parse{word}, found); };
  const std::size_t dots = wanted.find("..");
  if (dots == std::string_view::npos || std::holds_alternative<std::string>(found)) {
    return found == parse(wanted);
  }
  return parse(wanted.substr(0, dots)) <= found && found <= parse(wanted.substr(dots + 2));
}

}  // namespace

void setKeys(Rig& rig, const std::string& names, const std::string& value) {
  if (rig.isRunning()) {
    throw ScriptError("keys are set only while the game is not running");
  }
  DirectStores stores(rig, rig.save());
  for (const std::string& name : expandRanges(names)) {
    // The fallback lends only its type here, not its value.
    save::write(stores, name, std::visit(Parse{value}, keyNamed(name).fallback));
  }
  // Comes after the loop, so a bad name or value throws before this commit.
  rig.save().commit();
}

void expectKeys(Rig& rig, const std::string& names, const std::string& wanted) {
  // Holds the committed values alone, so that one set but not yet committed cannot meet the
  // expectation.
  platform::SaveFile committed;
  for (const auto& [name, value] : rig.save().committed()) {
    committed.set(name, value);
  }
  DirectStores stores(rig, committed);
  for (const std::string& name : expandRanges(names)) {
    const save::Key& key = keyNamed(name);
    const save::Value found = save::read(stores, key, key.fallback);
    if (!matches(found, wanted)) {
      throw Failure(
          fmt::format("expected key {} to be {}, found {}", name, wanted, std::visit(Show(), found)));
    }
  }
}

void printKeys(Rig& rig) {
  for (const auto& [name, value] : rig.save().committed()) {
    fmt::print("{} {}\n", name, std::visit(Show(), value));
  }
}

}  // namespace replay
