/*
 * Parses a server's text into a document and reads its members by name. The readers share one
 * lookup, which gives a null value for a missing member, so their type checks cover absence too.
 * Arrays refer into the document, which must outlive them.
 */
#include "online/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace online::json {
namespace {

const Value& member(const Value& object, const char* name) {
  static const Value kAbsent;
  if (!object.IsObject()) {
    return kAbsent;
  }
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? kAbsent : found->value;
}

}  // namespace

// Whatever follows the last brace is cut off: {"a":1}xyz is parsed as {"a":1}.
std::optional<rapidjson::Document> parseObject(std::string_view text) {
  const std::size_t lastBrace = text.rfind('}');
  if (lastBrace == std::string_view::npos) {
    return std::nullopt;
  }
  // The recursive parser would overflow the stack on deep nesting.
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), lastBrace + 1);
  if (document.HasParseError() || !document.IsObject()) {
    return std::nullopt;
  }
  return document;
}

std::string text(const Value& object, const char* name) {
  const Value& value = member(object, name);
  // Taken with its length, so a zero character inside the string does not end it.
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

int integer(const Value& object, const char* name) {
  const Value& value = member(object, name);
  // 3000000000 and 1.5 are no int, so both give 0.
  return value.IsInt() ? value.GetInt() : 0;
}

bool isOn(const Value& object, const char* name) {
  return member(object, name).IsTrue();
}

Value::ConstArray array(const Value& object, const char* name) {
  // Static, because the returned array only refers to this value.
  static const Value kEmpty(rapidjson::kArrayType);
  const Value& value = member(object, name);
  return (value.IsArray() ? value : kEmpty).GetArray();
}

std::string quoted(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace online::json
