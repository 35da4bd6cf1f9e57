#pragma once

#include <jni.h>

// The head of a native method of the activity's class. Java finds such a method by a symbol that spells
// out the class path, a build setting, and only the preprocessor can put that name together.
#define OSTREL_NATIVE(Result, name) \
  extern "C" JNIEXPORT Result JNICALL OSTREL_JOIN(OSTREL_NATIVE_PREFIX, name)
#define OSTREL_JOIN(prefix, name) OSTREL_PASTE(prefix, name)
#define OSTREL_PASTE(prefix, name) prefix##name
