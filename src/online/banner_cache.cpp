#include "online/banner_cache.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <numeric>
#include <sstream>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace online {
namespace {

constexpr std::string_view kHeader = "ostrel banner cache 1\n";
constexpr std::string_view kKept = "kept";
constexpr std::string_view kUnfinishedEntry = "unfinished";
// Far more pictures than a configuration's budget lets a start fetch, for a few configurations at once.
constexpr std::size_t kMostEntries = 1000;
// The name of a picture, with what marks it as unfinished, fits the folder's longest name.
constexpr std::size_t kLongestName = NAME_MAX - 20;
// An entry's line: its kind, two numbers of 20 digits at most, the name and the spaces between.
constexpr std::size_t kMostRecordBytes =
    kHeader.size() + kMostEntries * (kUnfinishedEntry.size() + NAME_MAX + 45);

bool isPlainName(const std::string& name, bool finished) {
  return finished ? cacheNameOf(name) == name
                  : isUnfinishedFile(name) && name.find('/') == std::string::npos && name.size() <= NAME_MAX;
}

// One line of the record, or nothing when it was cut short or is not one of ours.
std::optional<std::pair<std::string, RecordedFile>> entryOf(const std::string& line) {
  std::istringstream fields(line);
  std::string kind;
  std::string name;
  RecordedFile entry;
  fields >> kind >> entry.identity.inode >> entry.identity.size >> name;
  entry.finished = kind == kKept;
  if (!fields || !fields.eof() || (!entry.finished && kind != kUnfinishedEntry) ||
      !isPlainName(name, entry.finished)) {
    return std::nullopt;
  }
  return std::pair{std::move(name), entry};
}

}  // namespace

// The record, read and written whole while the folder's lock is held. It is rewritten in place, so a
// game that is killed as it writes leaves the header and whole lines before any that it cut short.
class BannerCache::Record {
 public:
  // The folder's record, made when there is none; nothing when what lies there is not a record of ours.
  static std::optional<Record> load(const OwnFolder& folder) {
    Record record;
    record.file_ = folder.openOwnFile(std::string(kCacheRecord));
    if (!record.file_.isOpen() && !folder.isTaken(std::string(kCacheRecord))) {
      record.file_ = folder.createNew(std::string(kCacheRecord));
      return record.file_.isOpen() && record.save() ? std::optional(std::move(record)) : std::nullopt;
    }
    if (!record.file_.isOpen()) {
      return std::nullopt;
    }
    const util::WholeFile whole = util::readWhole(record.file_, kMostRecordBytes);
    if (!whole.bytes || !whole.bytes->starts_with(kHeader)) {
      return std::nullopt;
    }
    record.read(whole.bytes->substr(kHeader.size()));
    return record;
  }

  [[nodiscard]] bool save() const {
    std::string text(kHeader);
    for (const auto& [name, entry] : entries) {
      text += std::string(entry.finished ? kKept : kUnfinishedEntry) + ' ' +
              std::to_string(entry.identity.inode) + ' ' + std::to_string(entry.identity.size) + ' ' + name +
              '\n';
    }
    return ::lseek(file_.get(), 0, SEEK_SET) == 0 && util::writeAll(file_, text) &&
           ::ftruncate(file_.get(), static_cast<off_t>(text.size())) == 0;
  }

  // What the recorded files take on disk, or will once finished.
  [[nodiscard]] std::uintmax_t total() const {
    return std::accumulate(
        entries.begin(), entries.end(), std::uintmax_t{0},
        [](std::uintmax_t sum, const auto& entry) { return sum + entry.second.identity.size; });
  }

  [[nodiscard]] std::optional<FileIdentity> kept(const std::string& name) const {
    const auto entry = entries.find(name);
    return entry != entries.end() && entry->second.finished ? std::optional(entry->second.identity)
                                                            : std::nullopt;
  }

  std::map<std::string, RecordedFile> entries;

 private:
  // Whole lines only, as many as the record may hold.
  void read(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; entries.size() < kMostEntries && std::getline(lines, line) && !lines.eof();) {
      if (auto entry = entryOf(line)) {
        entries.insert(std::move(*entry));
      }
    }
  }

  util::Descriptor file_;
};

std::optional<std::string> cacheNameOf(std::string_view url) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
  const std::string_view name = url.substr(url.rfind('/') + 1);  // the whole address when it has no slash
  const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
  if (!isPicture || name.starts_with('.') || name.find_first_not_of(kPlain) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name);
}

BannerCache::BannerCache(OwnFolder folder, const CacheBounds& bounds, std::stop_token stop)
    : folder_(std::move(folder)), bounds_(bounds), stop_(std::move(stop)) {}

std::unique_ptr<BannerCache> BannerCache::keepOnly(const std::string& folder,
                                                   const std::vector<std::string>& names,
                                                   const CacheBounds& bounds, const std::stop_token& stop) {
  auto own = OwnFolder::open(folder);
  if (!own) {
    return nullptr;
  }
  auto cache = std::make_unique<BannerCache>(std::move(*own), bounds, stop);
  const auto lock = cache->folder_.lock(stop);
  auto record = lock ? Record::load(cache->folder_) : std::nullopt;
  if (!record) {
    return nullptr;
  }
  cache->tidy(*record, names);
  return !stop.stop_requested() && record->save() ? std::move(cache) : nullptr;
}

// A file that was left unfinished may already have taken its name, when its game was killed before it
// could say so.
void BannerCache::adoptFinished(Record& record, const std::vector<std::string>& names) const {
  std::vector<FileIdentity> unfinished;
  for (const auto& [name, entry] : record.entries) {
    if (!entry.finished) {
      unfinished.push_back(entry.identity);
    }
  }
  for (std::size_t each = 0; !unfinished.empty() && each < names.size() && !stop_.stop_requested(); ++each) {
    const auto file = folder_.regularFile(names[each]);
    if (file && std::find(unfinished.begin(), unfinished.end(), *file) != unfinished.end()) {
      record.entries[names[each]] = RecordedFile{.identity = *file};
    }
  }
}

// Removes the recorded file while it is still the one written: the same size, or, for one that was left
// unfinished, no larger than it was to be.
void BannerCache::removeIfLeft(const std::string& name, const RecordedFile& recorded) const {
  const auto file = folder_.regularFile(name);
  const bool isOurs =
      file && file->inode == recorded.identity.inode &&
      (recorded.finished ? file->size == recorded.identity.size : file->size <= recorded.identity.size);
  if (isOurs) {
    folder_.removeIf(name, *file);
  }
}

// Removes what is unfinished or no longer named, and forgets the files that someone else changed.
void BannerCache::forgetUnnamed(Record& record, const std::set<std::string, std::less<>>& named) const {
  for (auto entry = record.entries.begin(); entry != record.entries.end() && !stop_.stop_requested();) {
    const auto& [name, recorded] = *entry;
    if (recorded.finished && named.contains(name) && folder_.regularFile(name) == recorded.identity) {
      ++entry;
      continue;
    }
    removeIfLeft(name, recorded);
    entry = record.entries.erase(entry);
  }
}

// Of the named pictures, those that come first are kept while they fit.
void BannerCache::keepWithinBounds(Record& record, const std::vector<std::string>& names) {
  std::uintmax_t total = 0;
  for (const std::string& name : names) {
    const auto identity = record.kept(name);
    if (!identity || names_.contains(name)) {
      continue;
    }
    if (identity->size <= bounds_.eachFile && total + identity->size <= bounds_.total) {
      total += identity->size;
      files_.emplace(name, *identity);
      names_.insert(name);
    } else {
      folder_.removeIf(name, *identity);
      record.entries.erase(name);
    }
  }
}

void BannerCache::tidy(Record& record, const std::vector<std::string>& names) {
  adoptFinished(record, names);
  forgetUnnamed(record, {names.begin(), names.end()});
  keepWithinBounds(record, names);
}

std::optional<std::string> BannerCache::read(const std::string& name) const {
  const auto known = files_.find(name);
  auto file = known != files_.end() ? folder_.readRegular(name, bounds_.eachFile) : std::nullopt;
  if (!file || file->identity != known->second) {
    return std::nullopt;
  }
  return std::move(file->bytes);
}

bool BannerCache::keep(const std::string& name, std::string_view bytes) {
  if (bytes.size() > bounds_.eachFile || cacheNameOf(name) != name || name.size() > kLongestName) {
    return false;
  }
  const auto lock = folder_.lock(stop_);
  auto record = lock ? Record::load(folder_) : std::nullopt;
  return record && write(*record, name, bytes);
}

// Whether the picture fits beside the others of every game, in place of an older file of its name.
bool BannerCache::hasRoom(const Record& record, const std::string& name, std::size_t size) const {
  const auto old = record.kept(name);
  const std::uintmax_t others = record.total() - (old ? old->size : 0);
  return others + size <= bounds_.total && record.entries.size() < kMostEntries;
}

// The bytes go to a new file, recorded as unfinished before a byte is written.
std::optional<FileIdentity> BannerCache::writeUnfinished(Record& record, const std::string& unfinished,
                                                         std::string_view bytes) const {
  util::Descriptor file = folder_.createNew(unfinished);
  struct ::stat status {};
  if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
    return std::nullopt;
  }
  const FileIdentity identity{.inode = status.st_ino, .size = bytes.size()};
  record.entries[unfinished] = RecordedFile{.identity = identity, .finished = false};
  if (record.save() && util::writeAll(file, bytes) && file.close()) {
    return identity;
  }
  return std::nullopt;
}

// The file then takes its name. An older file of that name that is still the game's goes first, so that
// the two never lie on the disk together beyond the bound.
bool BannerCache::write(Record& record, const std::string& name, std::string_view bytes) {
  const auto old = record.kept(name);
  if ((folder_.isTaken(name) && (!old || folder_.regularFile(name) != *old)) ||
      !hasRoom(record, name, bytes.size())) {
    return false;  // what lies there is not the game's, or there is no room
  }
  if (old) {
    folder_.removeIf(name, *old);
    record.entries.erase(name);
    files_.erase(name);
    names_.erase(name);
  }
  const std::string unfinished = unfinishedNameFor(name);
  const auto identity = writeUnfinished(record, unfinished, bytes);
  const bool placed = identity && folder_.rename(unfinished, name);
  if (placed) {
    record.entries[name] = RecordedFile{.identity = *identity};
    files_[name] = *identity;
    names_.insert(name);
  } else if (const auto entry = record.entries.find(unfinished); entry != record.entries.end()) {
    removeIfLeft(unfinished, entry->second);
  }
  record.entries.erase(unfinished);
  return record.save() && placed;
}

}  // namespace online
