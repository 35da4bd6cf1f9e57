#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

// Reading what a server sent, trusting none of it. A member of the wrong type or range counts as absent,
// and whatever is not an object has no members.
namespace online::json {

using Value = rapidjson::Value;

// The object that the text holds up to its last closing brace.
[[nodiscard]] std::optional<rapidjson::Document> parseObject(std::string_view text);

// An absent member is the empty text, 0, false or an empty array.
[[nodiscard]] std::string text(const Value& object, const char* name);
[[nodiscard]] int integer(const Value& object, const char* name);
[[nodiscard]] bool isOn(const Value& object, const char* name);
[[nodiscard]] Value::ConstArray array(const Value& object, const char* name);

// The text as a JSON string, with its quotes.
[[nodiscard]] std::string quoted(std::string_view text);

}  // namespace online::json
