#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The plain SVG that one picture expands to, with the definitions that its shapes ask for.
class Document {
 public:
  void write(std::string_view markup) { body_ += markup; }

  /// Each of these gives the value of the attribute that uses it. `paint` comes from `evaluatePaint`.
  [[nodiscard]] std::string paint(const std::string& paint);
  [[nodiscard]] std::string glow(const std::string& color);
  [[nodiscard]] std::string clip(const std::string& path);
  [[nodiscard]] std::string filter(const std::string& primitives);

  [[nodiscard]] std::string finish(double width, double height) const;

 private:
  std::string define(std::string_view tag, std::string_view attributes, std::string_view content);

  std::map<std::string, size_t> idByDefinition_;
  std::string definitions_;
  std::string body_;
};

}  // namespace bake
