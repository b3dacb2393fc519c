#include "hosts/android/JavaFont.h"

#include <utility>

#include "engine/platform/ShellClasses.h"
#include "hosts/android/Jni.h"

namespace android {
namespace {

constexpr size_t kLocalReferences = 4;
constexpr int kAlphaShift = 24;

/// Where the call-back leaves its glyph. GL thread only.
std::optional<engine::GlyphBitmap> loadedGlyph;

jmethodID findMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetMethodID(owner, name, signature);
    return jni::clearException(env) ? nullptr : method;
}

std::optional<engine::GlyphBitmap> glyphFromArgb(const std::vector<jint>& argb, int width) {
    if (width <= 0)
        return std::nullopt;
    engine::GlyphBitmap glyph{width, static_cast<int>(argb.size()) / width};
    for (int i = 0; i < glyph.width * glyph.height; ++i)
        glyph.alpha.push_back(static_cast<uint8_t>(argb[i] >> kAlphaShift));
    return glyph;
}

} // namespace

std::unique_ptr<JavaFont> JavaFont::create() {
    JNIEnv* env = jni::environment();
    const jni::LocalFrame frame(env, kLocalReferences);
    jclass fontClass = jni::findClass(env, engine::shell::kFont);
    if (!fontClass)
        return nullptr;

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

std::optional<engine::GlyphBitmap> JavaFont::renderGlyph(char16_t character) {
    JNIEnv* env = jni::environment();
    const bool drawn = env->CallBooleanMethod(font_, loadCharactor_, static_cast<jchar>(character));
    auto glyph = std::exchange(loadedGlyph, std::nullopt);
    if (jni::clearException(env) || !drawn)
        return std::nullopt;
    return glyph;
}

} // namespace android

JAVA_NATIVE(void)
Java_com_tolvar_shell_ShellFont_onCharactorLoaded(JNIEnv* env, jobject, jintArray argb, jint width) {
    android::loadedGlyph = android::glyphFromArgb(jni::fromJava(env, argb), width);
}
