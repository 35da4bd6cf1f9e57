// What makes libostrel.so a whole game for a Java host. Beside the native methods of the bridge, the
// activity's class declares:
//
//   // Plays in a window of its own, on the calling thread, until the game ends. Throws if it cannot start.
//   static native void runGame(String packageFolder, String saveFolder);
//   // Acts like the window's close button. Safe on any thread.
//   static native void closeGame();

#include <exception>

#include "app/entry.h"
#include "bridge/jni/java_host.h"
#include "bridge/jni/native_method.h"
#include "bridge/jni/strings.h"
#include "library_settings.h"
#include "platform/machine.h"

namespace {

void runGame(JNIEnv& env, const std::string& packageFolder, const std::string& saveFolder) {
  JavaVM* machine = nullptr;
  env.GetJavaVM(&machine);
  bridge::jni::JavaHost host(*machine, OSTREL_ACTIVITY_CLASS);
  platform::SaveFile save = app::openSave(saveFolder);
  bridge::Settings settings = app::builtInSettings();
  settings.cacheFolder = saveFolder;
  app::play(platform::PackageFolder(packageFolder), save, host, settings);
}

}  // namespace

OSTREL_NATIVE(void, runGame)(JNIEnv* env, jobject, jstring packageFolder, jstring saveFolder) {
  try {
    runGame(*env, bridge::jni::fromJava(*env, packageFolder), bridge::jni::fromJava(*env, saveFolder));
  } catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

OSTREL_NATIVE(void, closeGame)(JNIEnv*, jobject) {
  platform::Machine::requestClose();
}
