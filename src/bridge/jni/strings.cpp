/*
 * Converts text between the game's UTF-8 and Java's UTF-16. Lengths are counted in 16-bit units,
 * so a zero character inside a text survives and an emoji counts as two.
 */
#include "bridge/jni/strings.h"

#include <vector>

#include "util/utf8.h"

namespace bridge::jni {

jstring toJava(JNIEnv& env, std::string_view text) {
  const std::u16string units = util::toUtf16(text);
  return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
  if (text == nullptr) {
    return {};
  }
  const jsize length = env.GetStringLength(text);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  // This copies into our own buffer, so no characters have to be released afterwards.
  env.GetStringRegion(text, 0, length, units.data());
  return util::toUtf8(std::u16string(units.begin(), units.end()));
}

}  // namespace bridge::jni
