/*
 * Answers the two 64-bit store methods from the save file and declines the rest. The second
 * argument is the fallback when reading and the new value when writing.
 */
#include "app/storing_host.h"

namespace app {

std::optional<bridge::Value> StoringHost::call(bridge::Method method, bridge::Arguments arguments) {
  if (method != bridge::Method::GetLongForKey && method != bridge::Method::SetLongForKey) {
    return std::nullopt;
  }
  const auto& key = std::get<std::string>(arguments[0]);
  const auto number = std::get<std::int64_t>(arguments[1]);
  if (method == bridge::Method::GetLongForKey) {
    return save_.get(key, number);
  }
  save_.set(key, number);
  return bridge::Done();
}

}  // namespace app
