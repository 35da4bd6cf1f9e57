#pragma once

#include <string>

#include <jni.h>

#include "bridge/host.h"

namespace bridge::jni {

// A host written in Java: each call looks its method up on the activity's class, by name and signature.
// A method that throws, or returns null for a text or the activity, counts as missing.
class JavaHost : public Host {
 public:
  // The class is named with slashes, as in "com/example/Activity".
  JavaHost(JavaVM& machine, std::string activityClass);

  std::optional<Value> call(Method method, Arguments arguments) override;

 private:
  JavaVM& machine_;
  std::string activityClass_;
};

}  // namespace bridge::jni
