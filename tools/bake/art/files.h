#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folders it needs, and lets no reader see a half-written file.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// A short name for a recipe: equal recipes bake to equal bytes.
[[nodiscard]] std::string fingerprint(std::string_view recipe);

using Producer = std::function<std::string()>;

/// Keeps what was baked before, by fingerprint. Several bakes may use one folder at the same time.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] std::string fetch(const std::string& key, const Producer& produce) const;

 private:
  std::filesystem::path folder_;
};

/// A folder that the baker shares with other tools. A manifest remembers which files are the baker's and
/// what each was made from, so that unchanged files are left alone and stale ones removed.
class OutputFolder {
 public:
  OutputFolder(std::filesystem::path folder, std::filesystem::path manifest);

  /// May be called from several threads.
  void provide(const std::string& name, const std::string& key, const Producer& produce);

  /// Removes what the last bake provided and this one did not.
  void finish();

 private:
  std::filesystem::path folder_;
  std::filesystem::path manifest_;
  std::map<std::string, std::string> before_;
  std::map<std::string, std::string> now_;
  std::mutex mutex_;
};

}  // namespace bake
