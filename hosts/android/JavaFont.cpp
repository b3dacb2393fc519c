/*
 * Draws glyphs through a Java font object and turns their pixels into white-plus-alpha bitmaps.
 * `create` looks up the class and its methods and keeps one instance under a global reference,
 * which the other methods call. Pixels don't come back as a return value: `loadCharactor` parks
 * the target glyph in a file-level pointer, Java calls `onCharactorLoaded` during that call, and
 * `fillGlyph` writes the result. Java exceptions are cleared after the calls, so none stays
 * pending for the next one.
 */
#include "hosts/android/JavaFont.h"

#include "engine/platform/ShellClasses.h"
#include "hosts/android/Jni.h"

namespace android {
namespace {

constexpr size_t kLocalReferences = 4;
constexpr int kAlphaShift = 24;
constexpr uint8_t kWhite = 0xFF;

/// The glyph being loaded, which the call-back fills. GL thread only.
engine::Glyph* loadingGlyph = nullptr;

// A failed lookup leaves a Java exception pending, which must be cleared before the next lookup
// may run.
jmethodID findMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetMethodID(owner, name, signature);
    return jni::clearException(env) ? nullptr : method;
}

/// White with the alpha of each 0xAARRGGBB value. A glyph without a width is left as it was.
void fillGlyph(engine::Glyph& glyph, const std::vector<jint>& argb, int width) {
    // Also guards the division by `width` below.
    if (width <= 0)
        return;
    glyph.bitmap.assign(argb.size() * engine::Glyph::kBytesPerPixel, 0);
    for (size_t i = 0; i < argb.size(); ++i) {
        glyph.bitmap[2 * i] = kWhite;
        // The unsigned cast comes before the shift because an opaque pixel is a negative `jint`.
        // For 0x80FFFFFF the shift gives 0x80.
        glyph.bitmap[2 * i + 1] = static_cast<uint8_t>(static_cast<uint32_t>(argb[i]) >> kAlphaShift);
    }
    glyph.width = static_cast<float>(width);
    // Whole rows only, by integer division: 200 pixels at width 10 give height 20.
    glyph.height = static_cast<float>(static_cast<int>(argb.size()) / width);
    glyph.advance = static_cast<float>(width);
}

} // namespace

std::unique_ptr<JavaFont> JavaFont::create() {
    JNIEnv* env = jni::environment();
    const jni::LocalFrame frame(env, kLocalReferences);
    jclass fontClass = jni::findClass(env, engine::shell::kFont);
    if (!fontClass)
        return nullptr;

    // The constructor is private, so `make_unique` can't reach it. On the early returns below
    // `font_` is still null and the destructor has nothing to release.
    std::unique_ptr<JavaFont> font(new JavaFont);
    jmethodID constructor = findMethod(env, fontClass, "<init>", "()V");
    font->setFont_ = findMethod(env, fontClass, "setFont", "(Ljava/lang/String;IZZ)V");
    font->getHeight_ = findMethod(env, fontClass, "getHeight", "()I");
    font->loadCharactor_ = findMethod(env, fontClass, "loadCharactor", "(C)Z");
    if (!constructor || !font->setFont_ || !font->getHeight_ || !font->loadCharactor_)
        return nullptr;

    jobject instance = env->NewObject(fontClass, constructor);
    if (jni::clearException(env))
        return nullptr;
    // The local reference dies with `frame` on return; the global one lasts until the destructor
    // and works on any thread.
    font->font_ = env->NewGlobalRef(instance);
    return font;
}

JavaFont::~JavaFont() {
    JNIEnv* env = jni::environment();
    if (env && font_)
        env->DeleteGlobalRef(font_);
}

void JavaFont::setFont(const std::string& face, int size, bool bold, bool italic) {
    JNIEnv* env = jni::environment();
    const jni::LocalFrame frame(env, kLocalReferences);
    env->CallVoidMethod(font_, setFont_, jni::toJava(env, face), size, bold, italic);
    jni::clearException(env);
}

int JavaFont::getHeight() {
    JNIEnv* env = jni::environment();
    const jint height = env->CallIntMethod(font_, getHeight_);
    return jni::clearException(env) ? 0 : height;
}

bool JavaFont::loadCharactor(char32_t code, engine::Glyph* glyph) {
    JNIEnv* env = jni::environment();
    loadingGlyph = glyph;
    // The cast keeps the low 16 bits: U+0041 stays 0x0041, but U+1F600 becomes 0xF600.
    const bool drawn = env->CallBooleanMethod(font_, loadCharactor_, static_cast<jchar>(code));
    // A call-back out of turn finds no glyph to write into.
    loadingGlyph = nullptr;
    // The exception is cleared first, whatever `drawn` says, since the result means nothing after
    // a throw.
    return !jni::clearException(env) && drawn;
}

} // namespace android

JAVA_NATIVE(void)
Java_com_tolvar_shell_ShellFont_onCharactorLoaded(JNIEnv* env, jobject, jintArray argb, jint width) {
    if (android::loadingGlyph)
        android::fillGlyph(*android::loadingGlyph, jni::fromJava(env, argb), width);
}
