// The natives of BridgeTest.java.

#include <sstream>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Host.h"
#include "engine/platform/JavaBridge.h"
#include "hosts/android/Jni.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/TaskManager.h"
#include "tests/support/InputRecorder.h"

namespace {

using engine::callJava;
using engine::Host;
using qv::PlatformHelper;

// Takes one string. `callWhatFails` also calls it with a number, to ask for parameter types that
// the method does not have.
constexpr engine::JavaMethod kEcho{"BridgeTest", "echo"};
// 2^512 - 1: a key of 512 bits, whose block is 128 hexadecimal digits.
constexpr char kModulus[] =
    "1340780792994259709957402499820584612747936582059239337772356144372176403007354697680187"
    "4298166903427690031858186486050853753882811946569946433649006084095";

// Also serves as the callback of the input recorder, so input events reach the Java test by the
// same way as reports made here.
void report(const std::string& event) {
    callJava({"BridgeTest", "report"}, event);
}

// Writes the bytes as numbers, so the Java test can compare a bitmap as text: one pixel with the
// bytes 255 and 0 reads "1x1 255 0".
std::string describe(int width, int height, const std::vector<uint8_t>& bytes) {
    std::string text = std::to_string(width) + "x" + std::to_string(height);
    for (const uint8_t byte : bytes)
        text += " " + std::to_string(byte);
    return text;
}

// The destructor reports too, so the test can see when the task is deleted, even one that never
// ran.
struct ReportingTask : qv::Runnable {
    ~ReportingTask() override { report("deleted"); }
    void run(const std::string& name) override { report("ran " + name); }
};

} // namespace

// Text comes and goes as bytes of UTF-8 and not as a jstring, because JNI's own UTF functions use
// a modified form that writes NUL and characters above U+FFFF differently. Only the call in the
// middle has to convert it.
JAVA_NATIVE(jbyteArray) Java_BridgeTest_echoThroughJava(JNIEnv* env, jclass, jbyteArray utf8) {
    const std::vector<uint8_t> sent = jni::fromJava(env, utf8);
    const std::string echo =
        callJava<std::string>(kEcho, std::string(sent.begin(), sent.end())).value_or("failed");
    return jni::toJava(env, std::vector<uint8_t>(echo.begin(), echo.end()));
}

// Makes calls that cannot succeed and writes down 1 or 0 for each. The last one must work again:
// it follows a method that throws, and a Java exception left pending would spoil further JNI calls
// on this thread.
JAVA_NATIVE(jstring) Java_BridgeTest_callWhatFails(JNIEnv* env, jclass) {
    std::ostringstream seen;
    seen << "no class " << callJava({"com/tolvar/sdk/None", "login"});
    seen << ", no method " << callJava({"BridgeTest", "none"});
    seen << ", other types " << callJava(kEcho, 1);
    seen << ", throws " << callJava<std::string>({"BridgeTest", "fail"}).has_value();
    seen << ", afterwards " << callJava<std::string>(kEcho, "x").has_value();
    return jni::toJava(env, seen.str());
}

// Calls Java from threads that the virtual machine did not start, which must be attached to it
// before they can use JNI. The result counts right answers: 4 threads with 50 calls each should
// give 200.
JAVA_NATIVE(jint) Java_BridgeTest_callFromNativeThreads(JNIEnv*, jclass, jint threadCount, jint callsEach) {
    std::atomic<int> answered = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            for (int call = 0; call < callsEach; ++call)
                answered += callJava<std::string>(kEcho, "x") == "x";
        });
    }
    // Destroying a jthread joins it, so every answer is counted before the return.
    threads.clear();
    return answered;
}

// Services with an answer come first, their values joined by spaces; those that follow return
// nothing used here, so only the Java side can tell that they arrived.
JAVA_NATIVE(jstring) Java_BridgeTest_callEveryService(JNIEnv* env, jclass) {
    std::string cipher;
    PlatformHelper::RSAEnCrypto("text", cipher, kModulus, "65537");
    std::ostringstream seen;
    // Operands of `<<` are evaluated from left to right since C++17, so the calls are made in the
    // order written. Only the size of the cipher is shown, 128 on success.
    seen << PlatformHelper::getDeviceUUID() << ' ' << PlatformHelper::getFreeMemory() << ' '
         << PlatformHelper::getSelfMemory() << ' ' << PlatformHelper::getDirFreeMemory() << ' '
         << PlatformHelper::getCurrenBrigthness() << ' ' << PlatformHelper::getNetworkConnectedType() << ' '
         << cipher.size() << ' ' << PlatformHelper::getVoicePercent() << ' '
         << qv::TolvarPlatformHelper::setNotification("a", "b", "c", 1, 2);

    PlatformHelper::setScreenBrightness(9);
    PlatformHelper::openURL("http://example.org");
    PlatformHelper::openWIFI();
    PlatformHelper::openLocalAlbums(364, 440, 50);
    PlatformHelper::openCamera(366, 440, 50);
    PlatformHelper::saveScreenShotToAlbums();
    PlatformHelper::startRecording("in.amr");
    PlatformHelper::stopRecording(1);
    PlatformHelper::startPlayVoice("out.amr");
    PlatformHelper::stopPlayVoice();
    PlatformHelper::readUploadVoiceFile("up.amr");
    PlatformHelper::pushLocalNotification(1, 2, "a", "b", "c");
    PlatformHelper::cancelLocalNotification(1);
    PlatformHelper::removeAllLocalNotification();
    PlatformHelper::clearNotificationBar();
    qv::TolvarPlatformHelper::startCheckDownLoadState();
    Host::current().showMessageBox("text", "title");
    Host::current().requestExit();
    return jni::toJava(env, seen.str());
}

// The order matters: the id from `playEffect` is what pausing, resuming and stopping take, and
// `end` shuts the sound down, so it goes last.
JAVA_NATIVE(void) Java_BridgeTest_playEverySound(JNIEnv*, jclass) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.preloadBackgroundMusic("/m.mp3");
    audio.playBackgroundMusic("/m.mp3", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
    audio.preloadEffect("/e.mp3");
    const engine::EffectId id = audio.playEffect("/e.mp3", false);
    audio.pauseEffect(id);
    audio.resumeEffect(id);
    audio.stopEffect(id);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.setEffectsVolume(0.5f);
    audio.end();
}

JAVA_NATIVE(jstring) Java_BridgeTest_renderText(JNIEnv* env, jclass) {
    // No colour is given, so the defaults of the request are what gets drawn.
    const auto bitmap =
        Host::current().renderText({.text = "hi", .face = "song", .size = 14, .outlineWidth = 8});
    return jni::toJava(env, describe(bitmap.width, bitmap.height, bitmap.pixels));
}

JAVA_NATIVE(jstring) Java_BridgeTest_renderGlyphs(JNIEnv* env, jclass) {
    const auto font = Host::current().createGlyphFont();
    font->setFont("song", 12, true, false);
    engine::Glyph glyph(0, 0, 0, 0, 0);
    const bool drawn = font->loadCharactor(U'中', &glyph);
    // The glyph is described before the later loads, which are handed the same object. U+4E2D plus
    // 0x10000 is U+14E2D: cut to 16 bits it would be 中 again and wrongly be found.
    std::ostringstream seen;
    seen << "height " << font->getHeight() << ", " << drawn << " "
         << describe(int(glyph.width), int(glyph.height), glyph.bitmap) << " advance " << glyph.advance
         << ", other " << font->loadCharactor(U'x', &glyph) << ", cut to 16 bits "
         << font->loadCharactor(U'中' + 0x10000, &glyph);
    return jni::toJava(env, seen.str());
}

JAVA_NATIVE(jstring) Java_BridgeTest_keepSecret(JNIEnv* env, jclass) {
    Host& host = Host::current();
    // Reads before it writes, so the first word shows what an earlier call left behind, or "none".
    // A store that succeeds is read back at once, and a refused one adds "failed".
    std::string seen = host.loadSecret("login").value_or("none");
    for (const char* secret : {"pass", ""})
        seen +=
            host.storeSecret("login", secret) ? ", " + host.loadSecret("login").value_or("none") : ", failed";
    return jni::toJava(env, seen);
}

JAVA_NATIVE(void) Java_BridgeTest_queueTasks(JNIEnv*, jclass) {
    qv::TaskManager* tasks = qv::TaskManager::getInstance();
    // The tasks are handed over with `new` and not deleted here. The name is not ASCII, and `run`
    // reports it as it arrives.
    tasks->executeTask(new ReportingTask, "解压", true, 0);
    const qv::TaskFuture unwanted = tasks->executeTask(new ReportingTask, "unwanted", true, 0);
    tasks->sleep(1);
    // Only a failure is reported here; a task that was cancelled in time shows by the absence of
    // "ran unwanted".
    if (!tasks->cancelTask(&unwanted))
        report("not cancelled");
}

JAVA_NATIVE(void) Java_BridgeTest_listenForInput(JNIEnv*, jclass, jboolean listening) {
    // Static, so the recorder goes on listening after this call returns, until one with false.
    // `emplace` destroys an earlier recorder before it builds the next, so two never listen at
    // once.
    static std::optional<test::InputRecorder> recorder;
    if (listening)
        recorder.emplace(report);
    else
        recorder.reset();
}
