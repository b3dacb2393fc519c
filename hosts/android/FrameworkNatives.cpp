// The shell's call-backs into the framework.

#include "hosts/android/Jni.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/TaskManager.h"

// The task number is passed on unchanged, while the name is copied into a native string first. A
// null name arrives as an empty one.
JAVA_NATIVE(void)
Java_com_tolvar_shell_ShellTaskPool_nativeRun(JNIEnv* env, jclass, jlong task, jstring name,
                                              jboolean autoDelete, jboolean canceled) {
    qv::TaskManager::nativeRun(task, jni::fromJava(env, name), autoDelete, canceled);
}

JAVA_NATIVE(void)
Java_com_tolvar_shell_QVAssetsHelp_nativeCheckSDCard(JNIEnv* env, jclass, jboolean mounted,
                                                     jstring pathWhenUnmounted, jstring pathWhenMounted,
                                                     jint pid, jint freeKilobytes) {
    // The unmounted path comes before the mounted one. Both are plain strings, so the compiler
    // would not notice a swap.
    qv::PlatformHelper::nativeCheckSDCard(mounted, jni::fromJava(env, pathWhenUnmounted),
                                          jni::fromJava(env, pathWhenMounted), pid, freeKilobytes);
}
