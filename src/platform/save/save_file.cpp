/*
 * Keeps the save as a map in memory, backed by one SQLite table. set changes the map and notes the
 * key, commit writes the noted keys in one transaction, and committed reads the table back. Both
 * constructors go through open, which gives a blank database its schema, verifies it and loads the
 * entries.
 */
#include "platform/save/save_file.h"

#include <bit>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = SaveFile::Value;

constexpr std::int64_t kApplicationId = 0x5A4F5354;  // "ZOST"
constexpr std::int64_t kFormatVersion = 1;

// The `type` column: the index of the type in SaveFile::Value.
enum Type : std::int64_t { Bool, Int32, Int64, Float, Text };

// Floats are stored as their bits, since SQLite would change a NaN or a negative zero.
std::int64_t toInteger(const Value& value) {
  switch (value.index()) {
    case Bool: return std::get<Bool>(value) ? 1 : 0;
    case Int32: return std::get<Int32>(value);
    // The bits go through an unsigned type, so -0.0F is stored as 2147483648 and not as 0.
    case Float: return std::bit_cast<std::uint32_t>(std::get<Float>(value));
    // Meant for Int64. A Text would make std::get throw, so callers handle Text before they come
    // here.
    default: return std::get<Int64>(value);
  }
}

// A type number outside the enum gives nothing, and committed then leaves that row out.
std::optional<Value> readValue(std::int64_t type, const sqlite::Statement& row, int column) {
  switch (type) {
    case Bool: return row.integer(column) != 0;
    case Int32: return static_cast<std::int32_t>(row.integer(column));
    case Int64: return row.integer(column);
    case Float: return std::bit_cast<float>(static_cast<std::uint32_t>(row.integer(column)));
    case Text: return row.bytes(column);
    default: return std::nullopt;
  }
}

// Floats compare by their bits: a NaN equals the same NaN, so setting it again is no change, while
// 0.0F and -0.0F differ.
bool isSame(const Value& a, const Value& b) {
  return a.index() == b.index() && (a.index() == Text ? a == b : toInteger(a) == toInteger(b));
}

bool isBlank(const sqlite::Database& database) {
  return database.firstRow("SELECT count(*) FROM sqlite_schema").integer(0) == 0 &&
         database.firstRow("PRAGMA user_version").integer(0) == 0;
}

// One transaction, so an interruption leaves the file blank and the next launch creates the schema
// afresh.
void createSchema(sqlite::Database& database) {
  database.execute(fmt::format(
      "BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {};"
      "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID; COMMIT",
      kApplicationId, kFormatVersion));
}

// Only reads, so that a file which is refused stays as it was.
void verify(const sqlite::Database& database) {
  if (database.firstRow("PRAGMA application_id").integer(0) != kApplicationId) {
    throw sqlite::Damaged("not a save of this game");
  }
  if (database.firstRow("PRAGMA user_version").integer(0) > kFormatVersion) {
    // A plain Error and not Damaged, so the constructor refuses the file where it lies instead of
    // moving it aside.
    throw sqlite::Error("it comes from a newer version of the game");
  }
  if (database.firstRow("PRAGMA integrity_check(1)").bytes(0) != "ok") {
    throw sqlite::Damaged("its content is inconsistent");
  }
}

// Gives the file, and the journal that belongs to it, a name that no earlier casualty has.
std::string moveAside(const std::string& path) {
  std::string target;
  // The empty target forces a first pass. Where the name ending in .damaged-1 is taken, the second
  // pass tries .damaged-2.
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = fmt::format("{}.damaged-{}", path, number);
  }
  // The main file goes last, so the old journal never lies beside a missing save, where a new
  // database could come upon it.
  for (const char* const suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path + suffix)) {
      fs::rename(path + suffix, target + suffix);
    }
  }
  return target;
}

}  // namespace

// Calling an empty std::function would throw, so commit and reload get one that does nothing.
SaveFile::SaveFile() : notify_([](const std::string&) {}) {
  open(":memory:");
}

SaveFile::SaveFile(const std::string& folder, Notify notify)
    : lock_(std::in_place, folder), notify_(std::move(notify)) {
  const std::string path = fs::absolute(fs::path(folder) / kFileName);
  try {
    open(path);
  } catch (const sqlite::Damaged&) {
    // Closes the file before it is renamed.
    database_.reset();
    const std::string aside = moveAside(path);
    open(path);
    notify_(fmt::format("The save is damaged, so a new game begins. The old file is kept as {}", aside));
  } catch (const sqlite::Error& error) {
    throw std::runtime_error(fmt::format("cannot use the save {}: {}", path, error.what()));
  }
}

void SaveFile::open(const std::string& path) {
  database_.emplace(path);
  if (isBlank(*database_)) {
    createSchema(*database_);
  }
  verify(*database_);
  entries_ = committed();
  // Switching to WAL writes to the file, so it waits until the checks and the load have passed.
  database_->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  database_->allowCheckpoints();
}

void SaveFile::set(std::string_view key, Value value) {
  const auto entry = entries_.find(key);
  // An equal value marks nothing. A key changed and then changed back stays marked, and commit
  // writes its latest value.
  if (entry == entries_.end() || !isSame(entry->second, value)) {
    entries_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
  }
}

void SaveFile::commit() {
  if (changed_.empty()) {
    return;
  }
  try {
    writeChanges();
    // Reached only once COMMIT has succeeded, so a failure leaves every pending key for the next
    // attempt.
    changed_.clear();
    isFailing_ = false;
  } catch (const sqlite::Error& error) {
    database_->rollBack();
    // exchange returns the former flag: the first failure notifies, and later ones stay silent
    // until a commit succeeds.
    if (!std::exchange(isFailing_, true)) {
      notify_(fmt::format("Your progress cannot be saved ({}). The game will keep trying.", error.what()));
    }
  }
}

void SaveFile::writeChanges() {
  // Takes the write lock at the start, so a busy file shows before any row is written.
  database_->execute("BEGIN IMMEDIATE");
  sqlite::Statement write = database_->prepare("REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)");
  for (const std::string& key : changed_) {
    const Value& value = entries_.at(key);
    // The bound bytes belong to changed_ and entries_, which stay untouched during the loop.
    write.bindText(1, key);
    write.bindInteger(2, static_cast<std::int64_t>(value.index()));
    if (value.index() == Text) {
      write.bindBytes(3, std::get<Text>(value));
    } else {
      write.bindInteger(3, toInteger(value));
    }
    write.step();
  }
  database_->execute("COMMIT");
}

void SaveFile::reload() {
  try {
    // If committed throws, nothing is assigned, and both the entries and the pending changes
    // remain.
    entries_ = committed();
    changed_.clear();
  } catch (const sqlite::Error& error) {
    notify_(fmt::format("The save cannot be read again ({}).", error.what()));
  }
}

SaveFile::Entries SaveFile::committed() const {
  Entries entries;
  sqlite::Statement row = database_->prepare("SELECT key, type, value FROM entries");
  while (row.step()) {
    if (std::optional<Value> value = readValue(row.integer(1), row, 2)) {
      // The hint makes appending cheap when rows come in key order; in another order it costs only
      // time.
      entries.emplace_hint(entries.end(), row.bytes(0), std::move(*value));
    }
  }
  return entries;
}

}  // namespace platform
