#include "online/banner_cache.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <numeric>
#include <sstream>
#include <utility>

namespace online {
namespace {

constexpr std::string_view kHeader = "ostrel banner cache 2\n";
// The files of an earlier version's record are known by less than an identity, which cannot tell them
// from a player's: that record is forgotten, and none of its files is touched.
constexpr std::string_view kEarlierHeader = "ostrel banner cache 1\n";
constexpr std::string_view kKept = "kept";
// Far more pictures than a configuration's budget lets a start fetch, for a few configurations at once.
constexpr std::size_t kMostEntries = 1000;
// The name of a picture fits the folder's longest name.
constexpr std::size_t kLongestName = NAME_MAX;
// Of an entry's line beside its kind and its name: four numbers of 20 digits at most and a sign each, the
// five spaces between the six fields and the line's end.
constexpr std::size_t kEntryNumbersAndSpaces = 4 * (20 + 1) + 5 + 1;
constexpr std::size_t kMostRecordBytes =
    kHeader.size() + kMostEntries * (kKept.size() + kLongestName + kEntryNumbersAndSpaces);

// One line of the record, or nothing when it was cut short or is not one of ours.
std::optional<std::pair<std::string, FileIdentity>> entryOf(const std::string& line) {
  std::istringstream fields(line);
  std::string kind;
  std::string name;
  FileIdentity identity;
  fields >> kind >> identity.device >> identity.inode >> identity.size >> identity.changed >> name;
  if (!fields || !fields.eof() || kind != kKept || cacheNameOf(name) != name) {
    return std::nullopt;
  }
  return std::pair{std::move(name), identity};
}

std::string lineOf(const std::string& name, const FileIdentity& identity) {
  return std::string(kKept) + ' ' + std::to_string(identity.device) + ' ' + std::to_string(identity.inode) +
         ' ' + std::to_string(identity.size) + ' ' + std::to_string(identity.changed) + ' ' + name + '\n';
}

}  // namespace

// The record, read and written whole while the folder's lock is held. The record in force names, by its
// own file's number, the two unfinished files that may come after it: the next record and the next
// picture, each written whole under that name before it takes its own. So a game killed at any step
// leaves a record whole, and no file that it does not name: the next start removes those two.
class BannerCache::Record {
 public:
  // The folder's record, made empty when there is none, without what a game killed under it left
  // unfinished; nothing when what lies there is not a record of ours. An empty file is a record that
  // was made and then killed before it named anything.
  static std::optional<Record> load(const OwnFolder& folder, std::uintmax_t mostPictureBytes) {
    const std::string name(kCacheRecord);
    OwnRead read = folder.readOwn(name, kMostRecordBytes);
    if (read.isFree && folder.createNew(name).isOpen()) {
      read = folder.readOwn(name, kMostRecordBytes);
    }
    const std::string bytes = read.file ? read.file->bytes : std::string();
    if (!read.file || (!bytes.empty() && !bytes.starts_with(kHeader) && !bytes.starts_with(kEarlierHeader))) {
      return std::nullopt;
    }
    Record record(folder, read.file->identity.inode);
    folder.removeOwn(record.successor_, kMostRecordBytes);
    folder.removeOwn(record.nextPicture, mostPictureBytes);
    if (bytes.starts_with(kHeader)) {
      record.read(bytes.substr(kHeader.size()));
    }
    return record;
  }

  [[nodiscard]] bool save() {
    std::string text(kHeader);
    for (const auto& [name, identity] : entries) {
      text += lineOf(name, identity);
    }
    const auto identity = folder_->replace(std::string(kCacheRecord), successor_, text);
    if (identity) {
      mark(identity->inode);
    }
    return identity.has_value();
  }

  // What the recorded files take on disk.
  [[nodiscard]] std::uintmax_t total() const {
    return std::accumulate(entries.begin(), entries.end(), std::uintmax_t{0},
                           [](std::uintmax_t sum, const auto& entry) { return sum + entry.second.size; });
  }

  [[nodiscard]] std::optional<FileIdentity> kept(const std::string& name) const {
    const auto entry = entries.find(name);
    return entry != entries.end() ? std::optional(entry->second) : std::nullopt;
  }

  std::map<std::string, FileIdentity> entries;
  std::string nextPicture;  // where the next picture is written

 private:
  Record(const OwnFolder& folder, std::uint64_t inode) : folder_(&folder) { mark(inode); }

  void mark(std::uint64_t inode) {
    Unfinished unfinished = unfinishedAfter(inode);
    successor_ = std::move(unfinished.record);
    nextPicture = std::move(unfinished.picture);
  }

  // Whole lines only, as many as the record may hold.
  void read(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; entries.size() < kMostEntries && std::getline(lines, line) && !lines.eof();) {
      if (auto entry = entryOf(line)) {
        entries.insert(std::move(*entry));
      }
    }
  }

  const OwnFolder* folder_;
  std::string successor_;  // where the next record is written
};

Unfinished unfinishedAfter(std::uint64_t recordInode) {
  const std::string record(kCacheRecord);
  return {.record = unfinishedNameFor(record, recordInode),
          .picture = unfinishedNameFor(record + ".picture", recordInode)};
}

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
  return own ? keepOnly(std::move(*own), names, bounds, stop) : nullptr;
}

std::unique_ptr<BannerCache> BannerCache::keepOnly(OwnFolder folder, const std::vector<std::string>& names,
                                                   const CacheBounds& bounds, const std::stop_token& stop) {
  auto cache = std::make_unique<BannerCache>(std::move(folder), bounds, stop);
  const auto lock = cache->folder_.lock(stop);
  auto record = lock ? Record::load(cache->folder_, bounds.eachFile) : std::nullopt;
  if (!record) {
    return nullptr;
  }
  cache->tidy(*record, names);
  return !stop.stop_requested() && record->save() ? std::move(cache) : nullptr;
}

// Removes what is no longer named, and forgets the files that someone else changed.
void BannerCache::forgetUnnamed(Record& record, const std::set<std::string, std::less<>>& named) const {
  for (auto entry = record.entries.begin(); entry != record.entries.end() && !stop_.stop_requested();) {
    const auto& [name, identity] = *entry;
    if (named.contains(name) && folder_.regularFile(name) == identity) {
      ++entry;
      continue;
    }
    folder_.removeIf(name, identity);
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
  forgetUnnamed(record, {names.begin(), names.end()});
  keepWithinBounds(record, names);
}

std::optional<std::string> BannerCache::read(const std::string& name) const {
  const auto known = files_.find(name);
  auto file =
      known != files_.end() ? folder_.readRegular(name, bounds_.eachFile, known->second) : std::nullopt;
  return file ? std::optional(std::move(file->bytes)) : std::nullopt;
}

bool BannerCache::keep(const std::string& name, std::string_view bytes) {
  if (bytes.size() > bounds_.eachFile || cacheNameOf(name) != name || name.size() > kLongestName) {
    return false;
  }
  const auto lock = folder_.lock(stop_);
  auto record = lock ? Record::load(folder_, bounds_.eachFile) : std::nullopt;
  return record && write(*record, name, bytes);
}

// Whether the picture fits beside the others of every game, in place of an older file of its name.
bool BannerCache::hasRoom(const Record& record, const std::string& name, std::size_t size) const {
  const auto old = record.kept(name);
  const std::uintmax_t others = record.total() - (old ? old->size : 0);
  return others + size <= bounds_.total && record.entries.size() < kMostEntries;
}

// The bytes go to a new file under the unfinished name, which then takes the picture's.
std::optional<FileIdentity> BannerCache::place(const std::string& unfinished, const std::string& name,
                                               std::string_view bytes) const {
  const util::Descriptor file = folder_.writeNew(unfinished, bytes);
  return file.isOpen() ? folder_.place(file, unfinished, name) : std::nullopt;
}

// The picture is written under the name that the record in force gives the next one, so that a game
// killed at any step leaves no file that the record does not name, but for a picture that took its name
// just before the kill: nothing can tell that one from a player's afterwards, so it stays. An older file
// of that name that is still the game's goes first, so that the two never lie on the disk together
// beyond the bound. A picture that the record could then not name goes again while the game still knows
// it.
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
  const auto identity = place(record.nextPicture, name, bytes);
  if (identity) {
    record.entries[name] = *identity;
  }
  if (!record.save()) {
    if (identity) {
      folder_.removeIf(name, *identity);
    }
    return false;
  }
  if (identity) {
    files_[name] = *identity;
    names_.insert(name);
  }
  return identity.has_value();
}

}  // namespace online
