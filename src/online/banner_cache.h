#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "online/files.h"

// The folder where banner pictures are kept between starts, as files named after their addresses.
namespace online {

// The last segment of the address, if that is the plain name of a PNG or JPEG file. The server chooses
// it and the file lies in a folder of the player's, so a picture with any other name stays in memory.
[[nodiscard]] std::optional<std::string> cacheNameOf(std::string_view url);

// Where the cache tells which of the folder's files the game wrote, and what they take together.
inline constexpr std::string_view kCacheRecord = ".ostrel-cache";

// What a game killed under the record of that file number may have left unfinished: the next record,
// and the next picture.
struct Unfinished {
  std::string record;
  std::string picture;
};
[[nodiscard]] Unfinished unfinishedAfter(std::uint64_t recordInode);

struct CacheBounds {
  std::uintmax_t eachFile = 0;
  std::uintmax_t total = 0;  // on disk, however many games share the folder
};

// The pictures that the game wrote to the folder, known by a record kept beside them that every game
// sharing the folder keeps up to date under a lock. It deletes, overwrites and reads only the files of
// that record, each still the file recorded; whatever else lies in the folder stays as it was. Belongs to
// one thread at a time.
class BannerCache {
 public:
  BannerCache(OwnFolder folder, const CacheBounds& bounds, std::stop_token stop);

  // Keeps the recorded pictures of those names that are still as written and within the bounds, taken in
  // the names' order while they fit, and removes the other files of the record, those left unfinished
  // too. Nothing when the folder cannot be used: a link, another user's, one that others may write to, a
  // record not of ours, or a folder that another game holds for longer than a moment. Gives up when asked
  // to stop.
  static std::unique_ptr<BannerCache> keepOnly(const std::string& folder,
                                               const std::vector<std::string>& names,
                                               const CacheBounds& bounds, const std::stop_token& stop);
  static std::unique_ptr<BannerCache> keepOnly(OwnFolder folder, const std::vector<std::string>& names,
                                               const CacheBounds& bounds, const std::stop_token& stop);

  // The names of the pictures that the cache holds.
  [[nodiscard]] const std::set<std::string>& kept() const { return names_; }
  // The picture's bytes, while the file is still the one written.
  [[nodiscard]] std::optional<std::string> read(const std::string& name) const;
  // Writes the picture under its plain name, when it fits the bounds and nothing that is not the game's
  // lies there.
  bool keep(const std::string& name, std::string_view bytes);

 private:
  class Record;

  void tidy(Record& record, const std::vector<std::string>& names);
  void forgetUnnamed(Record& record, const std::set<std::string, std::less<>>& named) const;
  void keepWithinBounds(Record& record, const std::vector<std::string>& names);
  [[nodiscard]] bool hasRoom(const Record& record, const std::string& name, std::size_t size) const;
  std::optional<FileIdentity> place(const std::string& unfinished, const std::string& name,
                                    std::string_view bytes) const;
  bool write(Record& record, const std::string& name, std::string_view bytes);

  OwnFolder folder_;
  CacheBounds bounds_;
  std::stop_token stop_;
  std::map<std::string, FileIdentity> files_;  // as this game last saw them
  std::set<std::string> names_;
};

}  // namespace online
