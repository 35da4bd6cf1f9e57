#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A number or a text. One that was read from a source keeps its spelling, so "07" stays "07" in a name.
class Value {
 public:
  explicit Value(double number) : number_(number) {}
  explicit Value(std::string text) : text_(std::move(text)) {}

  /// A text that also counts as a number if it is spelled like one.
  [[nodiscard]] static Value read(std::string text);

  [[nodiscard]] bool isNumber() const { return number_.has_value(); }
  [[nodiscard]] bool isTrue() const { return number_ ? *number_ != 0 : !text_.empty(); }
  [[nodiscard]] double number() const;
  [[nodiscard]] std::string text() const;

 private:
  std::optional<double> number_;
  std::string text_;
};

using Variables = std::map<std::string, Value, std::less<>>;

/// The variables that an element sees. The palette lies behind them all.
class Scope {
 public:
  explicit Scope(const Variables& palette) : palette_(&palette) {}

  /// An empty scope in front of this one, which must outlive it.
  [[nodiscard]] Scope inner() const;

  /// A copy that no longer depends on the scopes behind it.
  [[nodiscard]] Scope flattened() const;

  void set(const std::string& name, Value value) { own_.insert_or_assign(name, std::move(value)); }
  [[nodiscard]] const Value* find(std::string_view name) const;
  [[nodiscard]] const Variables& palette() const { return *palette_; }

 private:
  const Variables* palette_;
  const Scope* outer_ = nullptr;
  Variables own_;
};

/// At most four decimals and no trailing zeros.
[[nodiscard]] std::string formatNumber(double number);

/// Splits at white space; double quotes keep a word together.
[[nodiscard]] std::vector<std::string> splitWords(std::string_view text);

/// Reads numbers separated by white space or commas, and insists on how many there are.
[[nodiscard]] std::vector<double> readNumbers(std::string_view text, size_t least, size_t most);

}  // namespace bake
