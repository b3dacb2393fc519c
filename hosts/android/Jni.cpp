/*
 * Keeps the Java machine and the application's class loader, and builds the other JNI helpers on
 * them. `initialize` must succeed first; after it, `environment` serves a calling thread,
 * attaching it if needed, and `findClass` goes through the stored loader. Text crosses the border
 * as UTF-16 units, converted to and from UTF-8 here, and arrays are copied whole into vectors.
 * Several helpers leave a Java exception pending for their caller, who ends it with
 * `clearException`.
 */
#include "hosts/android/Jni.h"

#include <pthread.h>

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/platform/ShellClasses.h"

namespace jni {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The two jni.h disagree on this parameter.
#ifdef __ANDROID__
using AttachedEnvironment = JNIEnv*;
#else
using AttachedEnvironment = void*;
#endif

// These three are written by `initialize` while the library loads and only read afterwards.
JavaVM* javaMachine = nullptr;
jobject classLoader = nullptr;
jmethodID loadClass = nullptr;
/// Set on the threads that we attached. Its destructor runs after those of thread-local objects, which may
/// still call Java.
pthread_key_t attachedKey;

void detachThread(void*) {
    javaMachine->DetachCurrentThread();
}

// Looks in the object's class. A missing method gives null and leaves an exception pending.
jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    return env->GetMethodID(env->GetObjectClass(object), name, signature);
}

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

// Characters from U+10000 up become a surrogate pair. U+1F600 has offset 0xF600, which splits into
// 0x3D and 0x200 and gives 0xD83D 0xDE00.
std::vector<jchar> toUtf16(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::utf8::toCodePoints(text)) {
        if (character < kFirstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else if (character <= kLastCodePoint) {
            const char32_t offset = character - kFirstSupplementary;
            units.push_back(static_cast<jchar>(kHighSurrogates + offset / kSurrogateCount));
            units.push_back(static_cast<jchar>(kLowSurrogates + offset % kSurrogateCount));
        } else {
            units.push_back(engine::utf8::kReplacement);
        }
    }
    return units;
}

std::string fromUtf16(const std::vector<jchar>& units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // The reverse step: 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The
        // `++i` consumes the low half, so the loop doesn't meet it again as a lone one.
        if (isIn(kHighSurrogates, character) && i + 1 < units.size() && isIn(kLowSurrogates, units[i + 1])) {
            const char32_t low = units[++i] - kLowSurrogates;
            character = kFirstSupplementary + (character - kHighSurrogates) * kSurrogateCount + low;
        } else if (isIn(kHighSurrogates, character) || isIn(kLowSurrogates, character)) {
            character = engine::utf8::kReplacement;
        }
        engine::utf8::append(text, character);
    }
    return text;
}

// `getRegion` picks the JNI call for the array type. `Element` and `JavaElement` must have the
// same size, as `uint8_t` and `jbyte` do, because the VM writes straight into the vector.
template <class Element, class Array, class JavaElement>
std::vector<Element> copyArray(JNIEnv* env, Array array,
                               void (JNIEnv::*getRegion)(Array, jsize, jsize, JavaElement*)) {
    std::vector<Element> elements(array ? env->GetArrayLength(array) : 0);
    if (!elements.empty()) {
        auto* target = reinterpret_cast<JavaElement*>(elements.data());
        (env->*getRegion)(array, 0, static_cast<jsize>(elements.size()), target);
    }
    return elements;
}

} // namespace

bool initialize(JavaVM* machine) {
    javaMachine = machine;
    // The key must exist before `environment` runs, which may store a value under it.
    if (pthread_key_create(&attachedKey, detachThread) != 0)
        return false;

    JNIEnv* env = environment();
    jclass helper = env ? env->FindClass(std::string(engine::shell::kHelper).c_str()) : nullptr;
    if (!helper)
        return false;
    // `helper` is itself an object of `java.lang.Class`, so `methodOf` finds `getClassLoader`
    // there.
    jobject loader =
        env->CallObjectMethod(helper, methodOf(env, helper, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    if (clearException(env) || !loader)
        return false;
    // Never released: lookups need the loader for as long as the process lives.
    classLoader = env->NewGlobalRef(loader);
    loadClass = methodOf(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    return loadClass != nullptr;
}

// A thread that the VM knows already gets its environment and is not marked, so it is never
// detached from here.
JNIEnv* environment() {
    void* known = nullptr;
    if (javaMachine->GetEnv(&known, kVersion) == JNI_OK)
        return static_cast<JNIEnv*>(known);

    AttachedEnvironment attached = nullptr;
    // Attached as a daemon, so a native thread that is still running doesn't hold up the VM's
    // shutdown.
    if (javaMachine->AttachCurrentThreadAsDaemon(&attached, nullptr) != JNI_OK)
        return nullptr;
    // A key's destructor runs only for a value that isn't null, so storing the environment is what
    // arranges the detach.
    pthread_setspecific(attachedKey, attached);
    return static_cast<JNIEnv*>(attached);
}

LocalFrame::LocalFrame(JNIEnv* env, size_t capacity)
    : env_(env), pushed_(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {
    // A failed push leaves an exception pending. `pushed_` then stays false, so the destructor
    // doesn't pop a frame that belongs to someone else.
    clearException(env);
}

LocalFrame::~LocalFrame() {
    if (pushed_)
        env_->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

jclass findClass(JNIEnv* env, std::string_view path) {
    std::string dottedName(path);
    // `loadClass` expects dots where JNI paths have slashes: "java/lang/String" becomes
    // "java.lang.String".
    std::ranges::replace(dottedName, '/', '.');
    jstring name = toJava(env, dottedName);
    if (clearException(env))
        return nullptr;
    jobject found = env->CallObjectMethod(classLoader, loadClass, name);
    const bool missing = clearException(env);
    // Deleted by hand, as the caller may have no `LocalFrame`. The class returned is a local
    // reference too, and the caller's to release.
    env->DeleteLocalRef(name);
    return missing ? nullptr : static_cast<jclass>(found);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // Without a zero byte `find` gives `npos`, and `substr` then keeps the whole text.
    const std::vector<jchar> units = toUtf16(text.substr(0, text.find('\0')));
    // An empty vector's `data()` may be null, so `NewString` is not given it.
    if (units.empty())
        return env->NewStringUTF("");
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jbyteArray toJava(JNIEnv* env, const std::vector<uint8_t>& bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    // The array is null when the VM had no memory for it. That exception stays pending for the
    // caller.
    if (array && length > 0)
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string fromJava(JNIEnv* env, jstring text) {
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    if (!units.empty())
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return fromUtf16(units);
}

std::vector<uint8_t> fromJava(JNIEnv* env, jbyteArray array) {
    return copyArray<uint8_t>(env, array, &JNIEnv::GetByteArrayRegion);
}

std::vector<jint> fromJava(JNIEnv* env, jintArray array) {
    return copyArray<jint>(env, array, &JNIEnv::GetIntArrayRegion);
}

std::vector<jfloat> fromJava(JNIEnv* env, jfloatArray array) {
    return copyArray<jfloat>(env, array, &JNIEnv::GetFloatArrayRegion);
}

} // namespace jni
