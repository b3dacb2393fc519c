#pragma once

// The chores of JNI: an environment for any thread, class lookup, local references and conversions.

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Opens the definition of a native method that Java calls.
#define JAVA_NATIVE(Result) extern "C" JNIEXPORT Result JNICALL

namespace jni {

constexpr jint kVersion = JNI_VERSION_1_6;

/// Remembers the machine and the application's class loader. Must run inside `JNI_OnLoad`, the one place
/// where that loader is sure to be the current one.
bool initialize(JavaVM* machine);

/// The calling thread's environment, or null. A native thread is attached on first use, and detached when
/// it ends.
JNIEnv* environment();

/// Frees the local references that were made while it lived. Native threads never return to Java, so
/// nothing else would.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, size_t capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

/// A class of the application or the system, from any thread; null when there is none.
jclass findClass(JNIEnv* env, std::string_view path);

/// These use real UTF-8 through the strings' UTF-16 units, in place of JNI's NewStringUTF,
/// GetStringUTFChars and ReleaseStringUTFChars, whose modified UTF-8 mangles characters beyond U+FFFF and
/// aborts on malformed text. Nothing holds characters of the VM's after a call. A text ends at its first zero
/// byte.
jstring toJava(JNIEnv* env, std::string_view text);
jbyteArray toJava(JNIEnv* env, const std::vector<uint8_t>& bytes);

/// Null gives an empty result.
std::string fromJava(JNIEnv* env, jstring text);
std::vector<uint8_t> fromJava(JNIEnv* env, jbyteArray array);
std::vector<jint> fromJava(JNIEnv* env, jintArray array);
std::vector<jfloat> fromJava(JNIEnv* env, jfloatArray array);

} // namespace jni
