/*
 * Carries out the game's requests as calls to static methods of the activity's class, or to
 * methods of the activity itself. JavaHost finds the thread's Java environment and makes a Call,
 * which looks up the class and method, packs the arguments, invokes and unpacks the result. A
 * failure at any of these steps ends as an empty result, and the destructor of Call tidies up on
 * every path.
 */
#include "bridge/jni/java_host.h"

#include <utility>
#include <vector>

#include "bridge/jni/strings.h"
#include "util/log.h"

namespace bridge::jni {
namespace {

// The class, the activity, three texts and a result, with room to spare.
constexpr jint kLocalReferences = 8;

// A static method that the activity's class must offer, or else the instance methods cannot be
// reached.
constexpr const char* kGetActivity = "getActivity";
constexpr const char* kGetActivitySignature = "()Ljava/lang/Object;";

// One call into Java. It releases every local reference made while it lives, and leaves no exception
// pending behind it.
class Call {
 public:
  explicit Call(JNIEnv& env) : env_(env), hasFrame_(env.PushLocalFrame(kLocalReferences) == JNI_OK) {}
  ~Call() {
    // Clears what a failed lookup or call has left pending, so that it does not surface later in
    // unrelated Java code. The frame is popped only if it was pushed, since popping otherwise
    // would release the caller's references.
    env_.ExceptionClear();
    if (hasFrame_) {
      env_.PopLocalFrame(nullptr);
    }
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // Must succeed before run, which relies on the class, the method and, for instance methods, the
  // activity found here. A missing class or method gives false without a line in the log.
  [[nodiscard]] bool lookUp(const std::string& className, const MethodInfo& info) {
    class_ = hasFrame_ ? env_.FindClass(className.c_str()) : nullptr;
    if (class_ == nullptr || (info.isInstance && !findActivity())) {
      return false;
    }
    method_ = info.isInstance ? env_.GetMethodID(class_, info.name, info.signature)
                              : env_.GetStaticMethodID(class_, info.name, info.signature);
    return method_ != nullptr;
  }

  [[nodiscard]] std::optional<Value> run(const MethodInfo& info, Arguments arguments) {
    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
      values.push_back(std::visit([this](const auto& value) { return this->pack(value); }, argument));
      // Making a Java string can fail with an exception, and Java allows hardly any further calls
      // while one is pending, so packing stops at once.
      if (threw(info.name)) {
        return std::nullopt;
      }
    }
    std::optional<Value> result = invoke(std::string_view(info.signature).back(), values.data());
    // After an exception the returned value means nothing, so it is dropped even if invoke has
    // wrapped one.
    return threw(info.name) ? std::nullopt : result;
  }

 private:
  bool findActivity() {
    const jmethodID getter = env_.GetStaticMethodID(class_, kGetActivity, kGetActivitySignature);
    if (getter == nullptr) {
      return false;
    }
    activity_ = env_.CallStaticObjectMethod(class_, getter);
    // The exception is checked first, because the reference is meaningless after a throw. An
    // activity that does not exist yet counts as a failed lookup.
    return !threw(kGetActivity) && activity_ != nullptr;
  }

  // Each overload fills the union member that matches the type, so an argument must have exactly
  // the width the signature names: a 32-bit number passed for J would fill the wrong member.
  static jvalue pack(Done) { return {}; }
  static jvalue pack(bool flag) { return {.z = static_cast<jboolean>(flag)}; }
  static jvalue pack(std::int32_t number) { return {.i = number}; }
  static jvalue pack(std::int64_t number) { return {.j = number}; }
  jvalue pack(const std::string& text) { return {.l = toJava(env_, text)}; }

  // The last character of a signature tells its result: boolean, long, void, or else a string.
  std::optional<Value> invoke(char result, const jvalue* values) {
    // Only the result's last character is looked at: "()Z" ends in Z, while a string's signature
    // ends in a semicolon and so takes the default branch.
    switch (result) {
      case 'Z':
        return (activity_ != nullptr ? env_.CallBooleanMethodA(activity_, method_, values)
                                     : env_.CallStaticBooleanMethodA(class_, method_, values)) != JNI_FALSE;
      case 'J': return std::int64_t{env_.CallStaticLongMethodA(class_, method_, values)};
      case 'V':
        activity_ != nullptr ? env_.CallVoidMethodA(activity_, method_, values)
                             : env_.CallStaticVoidMethodA(class_, method_, values);
        return Done();
      default: return readText(env_.CallStaticObjectMethodA(class_, method_, values));
    }
  }

  std::optional<Value> readText(jobject text) {
    // Null counts as no answer, so the caller takes its default rather than an empty text.
    if (env_.ExceptionCheck() != JNI_FALSE || text == nullptr) {
      return std::nullopt;
    }
    return fromJava(env_, static_cast<jstring>(text));
  }

  bool threw(const char* name) {
    if (env_.ExceptionCheck() == JNI_FALSE) {
      return false;
    }
    util::logLine(std::string("the host's method failed: ") + name);
    env_.ExceptionDescribe();
    return true;
  }

  JNIEnv& env_;
  bool hasFrame_;
  jclass class_ = nullptr;
  jobject activity_ = nullptr;
  jmethodID method_ = nullptr;
};

}  // namespace

JavaHost::JavaHost(JavaVM& machine, std::string activityClass)
    : machine_(machine), activityClass_(std::move(activityClass)) {}

std::optional<Value> JavaHost::call(Method method, Arguments arguments) {
  void* env = nullptr;
  // The environment belongs to a single thread, so it is fetched anew for each call. A thread that
  // is not attached to the Java machine gets no answer; it is not attached here.
  if (machine_.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
    return std::nullopt;
  }
  const MethodInfo& info = describe(method);
  Call call(*static_cast<JNIEnv*>(env));
  return call.lookUp(activityClass_, info) ? call.run(info, arguments) : std::nullopt;
}

}  // namespace bridge::jni
