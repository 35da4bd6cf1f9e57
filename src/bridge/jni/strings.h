#pragma once

#include <string>
#include <string_view>

#include <jni.h>

// Texts cross as UTF-16: the interface's own "UTF" functions speak a variant that garbles emoji and zero
// bytes, and may abort on bytes that are not UTF-8.
namespace bridge::jni {

// A new local reference.
[[nodiscard]] jstring toJava(JNIEnv& env, std::string_view text);

// Null gives the empty text.
[[nodiscard]] std::string fromJava(JNIEnv& env, jstring text);

}  // namespace bridge::jni
