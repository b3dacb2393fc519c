// Where the shell enters the library: loading, the surface, frames, touches, keys and typing. All but the
// first two are called on the GL thread.

#include "Classes/app/AppDelegate.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/text/ImeDispatcher.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/Jni.h"

namespace {

using android::AndroidHost;
using engine::Application;
using engine::Director;
using engine::ImeDispatcher;
using engine::TouchPhase;

/// From android.view.KeyEvent.
constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

// Set by the first `nativeInit` and never cleared, so it outlives a lost surface. It needs no lock
// because only the GL thread touches it.
bool launched = false;
// The host's clock at the last `nativeInit` or frame, from which the next frame's step is
// measured.
double lastFrameTime = 0;

// Runs once, on the first surface. The flag goes up before `onLaunch`, so a launch that fails is
// not tried again with the next surface; the host is asked to exit instead.
void launch() {
    launched = true;
    Director::instance().setGLDefaults();
    AndroidHost::instance().setFrameInterval(Director::instance().getFrameInterval());
    // Never deleted: Android ends the process without unwinding it.
    static Application* const application = new quivane::AppDelegate;
    if (!application->onLaunch())
        AndroidHost::instance().requestExit();
}

// Empty for a key that the engine doesn't handle.
std::optional<engine::Key> keyOf(jint keyCode) {
    if (keyCode == kKeyCodeBack)
        return engine::Key::Back;
    if (keyCode == kKeyCodeMenu)
        return engine::Key::Menu;
    return std::nullopt;
}

// Must pass before a phase from Java is cast to the enum. It relies on `Began` having the lowest
// value and `Cancelled` the highest.
bool isTouchPhase(jint phase) {
    return phase >= static_cast<jint>(TouchPhase::Began) && phase <= static_cast<jint>(TouchPhase::Cancelled);
}

} // namespace

JAVA_NATIVE(jint) JNI_OnLoad(JavaVM* machine, void*) {
    // Comes first because other JNI helpers need the machine and class loader that it stores.
    // Returning JNI_ERR makes the VM refuse the library.
    if (!jni::initialize(machine))
        return JNI_ERR;
    engine::Host::install(&AndroidHost::instance());
    return jni::kVersion;
}

JAVA_NATIVE(void)
Java_com_tolvar_shell_ShellHelper_nativeSetPaths(JNIEnv* env, jclass, jstring apk, jstring filesDirectory) {
    engine::FileUtils::setResourcePath(jni::fromJava(env, apk));
    engine::FileUtils::setWritablePath(jni::fromJava(env, filesDirectory));
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // The size is set before either branch, so launch and recovery both run with the new surface's
    // size known to the host.
    AndroidHost::instance().setFrameSize({width, height});
    // A second call in the same process means a new GL context: the application object is kept and
    // the director recovers.
    if (launched)
        Director::instance().recoverFromContextLoss();
    else
        launch();
    // Read after the launch or recovery, so the time these took is not counted in the first
    // frame's step.
    lastFrameTime = AndroidHost::instance().now();
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    AndroidHost::instance().setFrameSize({width, height});
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeRender(JNIEnv*, jclass) {
    if (!launched)
        return;
    const double now = AndroidHost::instance().now();
    // The exchange stores `now` and yields the previous time in one step: with 12.50 stored and
    // 12.52 read, the frame gets 0.02.
    Director::instance().runFrame(static_cast<float>(now - std::exchange(lastFrameTime, now)));
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (Application* application = Application::current())
        application->onEnterBackground();
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (Application* application = Application::current())
        application->onEnterForeground();
}

JAVA_NATIVE(void)
Java_com_tolvar_shell_ShellRenderer_nativeTouches(JNIEnv* env, jclass, jint phase, jintArray pointerIds,
                                                  jfloatArray positions) {
    const std::vector<jint> ids = jni::fromJava(env, pointerIds);
    const std::vector<jfloat> coordinates = jni::fromJava(env, positions);
    // Each pointer needs an x and a y, so 3 ids go with exactly 6 coordinates. A mismatch drops
    // the whole event, which keeps the loop's indexes within the array.
    if (!launched || !isTouchPhase(phase) || coordinates.size() != 2 * ids.size())
        return;
    std::vector<engine::Pointer> pointers;
    for (size_t i = 0; i < ids.size(); ++i)
        pointers.push_back({ids[i], {coordinates[2 * i], coordinates[2 * i + 1]}});
    engine::TouchDispatcher::instance().handle(static_cast<TouchPhase>(phase), pointers);
}

JAVA_NATIVE(jboolean) Java_com_tolvar_shell_ShellRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    const auto key = keyOf(keyCode);
    if (key)
        engine::KeypadDispatcher::instance().dispatch(*key);
    // True for Back and Menu whatever the dispatcher did with them; false tells the shell that the
    // key was not taken.
    return key.has_value();
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    ImeDispatcher::instance().dispatchInsertText(jni::fromJava(env, text));
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    ImeDispatcher::instance().dispatchDeleteBackward();
}

JAVA_NATIVE(void) Java_com_tolvar_shell_ShellRenderer_nativeResetText(JNIEnv* env, jclass, jstring text) {
    ImeDispatcher::instance().dispatchResetText(jni::fromJava(env, text));
}

JAVA_NATIVE(jstring) Java_com_tolvar_shell_ShellRenderer_nativeGetContentText(JNIEnv* env, jclass) {
    // The local reference passes to Java as the return value, so it must not be deleted here.
    return jni::toJava(env, ImeDispatcher::instance().contentText());
}
