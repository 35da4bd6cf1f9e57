/*
 * Holds the functions that expressions can call and turns colour names into paint values.
 * callFunction wraps the arguments in a Call and picks one of three tables by result type, and
 * applyFrom checks the argument count before it runs the entry. Colour arguments are read through
 * resolvePaint, which follows names through the palette and the variables in the scope.
 * isColorCall uses the colour table to recognise the calls that resolvePaint leaves as they stand.
 */
#include "bake/art/functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

#include "bake/art/color.h"
#include "bake/art/error.h"

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kDefaultTone = 0.3;
constexpr size_t kMany = 64;

/// The arguments of one call, read as numbers or colours.
struct Call {
  std::string_view name;
  const std::vector<Value>& arguments;
  const Scope& scope;

  // Does not check the index: the argument counts in the tables keep it in range.
  [[nodiscard]] double operator[](size_t index) const { return arguments[index].number(); }
  [[nodiscard]] double tone() const { return arguments.size() > 1 ? (*this)[1] : kDefaultTone; }
  [[nodiscard]] Color color(size_t index) const {
    const std::string paint = resolvePaint(arguments[index], scope);
    // "none" becomes a colour with alpha 0, so that the colour functions can still work with it.
    return paint == "none" ? Color{.alpha = 0} : Color::fromHex(paint);
  }
};

template <typename Result>
struct Function {
  size_t leastArguments;
  size_t mostArguments;
  Result (*apply)(const Call&);
};

template <typename Result>
using Functions = std::map<std::string_view, Function<Result>>;

/// Hashes the arguments with the SplitMix64 finaliser.
double noise(const Call& call) {
  // The same arguments give the same result, and their order matters. Numbers are rounded to
  // thousandths, so 0.5 and 0.5001 both enter as 500.
  uint64_t state = 0;
  for (const Value& argument : call.arguments) {
    state += static_cast<uint64_t>(std::llround(argument.number() * 1000)) + 0x9e3779b97f4a7c15U;
    state = (state ^ (state >> 30U)) * 0xbf58476d1ce4e5b9U;
    state = (state ^ (state >> 27U)) * 0x94d049bb133111ebU;
    state ^= state >> 31U;
  }
  // The upper 53 bits fit a double exactly, and the scaling gives a value from 0 up to but not
  // including 1.
  return std::ldexp(static_cast<double>(state >> 11U), -53);
}

template <typename Order>
double extreme(const Call& call) {
  // std::min with std::greater as its order yields the largest value, so one body serves both min
  // and max.
  double best = call[0];
  for (const Value& argument : call.arguments) {
    best = std::min(best, argument.number(), Order());
  }
  return best;
}

Value pick(const Call& call) {
  const auto count = static_cast<long>(call.arguments.size()) - 1;
  // The index wraps both ways: for pick(-1,a,b,c) count is 3, -1 % 3 is -1, and adding 3 gives 2,
  // which picks c. The table's minimum of two arguments keeps count above zero.
  const long index = (std::lround(std::floor(call[0])) % count + count) % count;
  return call.arguments[static_cast<size_t>(index) + 1];
}

Value pad(const Call& call) {
  // pad(7,3) gives "007"; both numbers are rounded first.
  return Value(fmt::format("{:0{}}", std::lround(call[0]), std::lround(call[1])));
}

// Keeps the call's name but replaces its stops by hex colours, so the result no longer depends on
// the scope and still passes isColorCall.
std::string gradient(const Call& call) {
  std::vector<std::string> stops;
  for (size_t index = 0; index < call.arguments.size(); ++index) {
    stops.push_back(call.color(index).hex());
  }
  return fmt::format("{}({})", call.name, fmt::join(stops, ","));
}

const Functions<double> kNumberFunctions = {
    {"sin", {1, 1, [](const Call& c) { return std::sin(c[0] * kDegree); }}},
    {"cos", {1, 1, [](const Call& c) { return std::cos(c[0] * kDegree); }}},
    {"atan2", {2, 2, [](const Call& c) { return std::atan2(c[0], c[1]) / kDegree; }}},
    {"abs", {1, 1, [](const Call& c) { return std::abs(c[0]); }}},
    {"floor", {1, 1, [](const Call& c) { return std::floor(c[0]); }}},
    {"ceil", {1, 1, [](const Call& c) { return std::ceil(c[0]); }}},
    {"round", {1, 1, [](const Call& c) { return std::round(c[0]); }}},
    {"sqrt", {1, 1, [](const Call& c) { return std::sqrt(c[0]); }}},
    {"pow", {2, 2, [](const Call& c) { return std::pow(c[0], c[1]); }}},
    {"min", {2, kMany, extreme<std::less<>>}},
    {"max", {2, kMany, extreme<std::greater<>>}},
    {"clamp", {3, 3, [](const Call& c) { return std::min(std::max(c[0], c[1]), c[2]); }}},
    {"lerp", {3, 3, [](const Call& c) { return std::lerp(c[0], c[1], c[2]); }}},
    {"rand", {1, kMany, noise}},
};

const Functions<std::string> kColorFunctions = {
    {"shade", {1, 2, [](const Call& c) { return c.color(0).shaded(c.tone()).hex(); }}},
    {"light", {1, 2, [](const Call& c) { return c.color(0).lit(c.tone()).hex(); }}},
    {"mix", {3, 3, [](const Call& c) { return c.color(0).mixed(c.color(1), c[2]).hex(); }}},
    {"alpha", {2, 2, [](const Call& c) { return c.color(0).withAlpha(c[1]).hex(); }}},
    {"hsl", {3, 3, [](const Call& c) { return Color::fromHsl(c[0], c[1], c[2]).hex(); }}},
    {"vgrad", {2, kMany, gradient}},
    {"hgrad", {2, kMany, gradient}},
    {"dgrad", {2, kMany, gradient}},
    {"rgrad", {2, kMany, gradient}},
};

const Functions<Value> kOtherFunctions = {{"pad", {2, 2, pad}}, {"pick", {2, kMany, pick}}};

template <typename Result>
Value applyFrom(const Functions<Result>& functions, const Call& call) {
  const auto found = functions.find(call.name);
  if (found == functions.end()) {
    throw Error(fmt::format("unknown function '{}'", call.name));
  }
  const Function<Result>& function = found->second;
  if (call.arguments.size() < function.leastArguments || call.arguments.size() > function.mostArguments) {
    throw Error(fmt::format("'{}' does not take {} arguments", call.name, call.arguments.size()));
  }
  return Value(function.apply(call));
}

}  // namespace

Value callFunction(std::string_view name, const std::vector<Value>& arguments, const Scope& scope) {
  const Call call{name, arguments, scope};
  if (kNumberFunctions.contains(name)) {
    return applyFrom(kNumberFunctions, call);
  }
  return kColorFunctions.contains(name) ? applyFrom(kColorFunctions, call) : applyFrom(kOtherFunctions, call);
}

bool isColorCall(std::string_view text) {
  // Tests just the closing bracket and the name before the first opening one; what stands between
  // them is not looked at.
  return text.ends_with(')') && kColorFunctions.contains(text.substr(0, text.find('(')));
}

std::string resolvePaint(const Value& value, const Scope& scope) {
  constexpr int kLongestChain = 8;
  std::string text = value.text();
  // The bound ends names that lead to each other in a circle. The text is tested before each
  // lookup, so a value must turn up after at most seven of them.
  for (int step = 0; step < kLongestChain; ++step) {
    if (text.starts_with('#')) {
      return Color::fromHex(text).hex();
    }
    if (text == "none" || text.starts_with("url(") || isColorCall(text)) {
      return text;
    }
    // The palette comes first here, or a parameter `skin="skin"` would name itself.
    const auto named = scope.palette().find(text);
    const Value* const next = named != scope.palette().end() ? &named->second : scope.find(text);
    if (next == nullptr) {
      break;
    }
    text = next->text();
  }
  throw Error(fmt::format("unknown colour '{}' (a variable is handed to a part in braces)", text));
}

}  // namespace bake
