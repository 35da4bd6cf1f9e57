#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The evaluated attributes of one element. Whoever understands one takes it; the rest pass through to SVG.
class Attributes {
 public:
  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  void setDefault(const std::string& name, std::string value) { values_.emplace(name, std::move(value)); }

  [[nodiscard]] std::optional<std::string> take(const std::string& name);
  [[nodiscard]] std::string take(const std::string& name, std::string_view fallback);
  [[nodiscard]] std::string takeRequired(const std::string& name);
  [[nodiscard]] double takeNumber(const std::string& name, double fallback);

  /// What is left, as it stands in a tag: ` a="1" b="2"`.
  [[nodiscard]] std::string markup() const;

 private:
  std::map<std::string, std::string> values_;
};

[[nodiscard]] std::string escapeXml(std::string_view text);

}  // namespace bake
