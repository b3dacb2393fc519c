/*
 * Turns each device service into a call on a named Java method, passing the shell class, the
 * method name and its JNI signature. Queries unwrap an optional result and fall back to 0 or an
 * empty text, while commands discard the outcome. The only state kept here is the last reported
 * free space, which both `getDirFreeMemory` and the start-up report `nativeCheckSDCard` write.
 * That report runs the other way, carrying values from the shell into native code.
 */
#include "quivanelab/core/PlatformHelper.h"

#include <atomic>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"
#include "quivanelab/core/AndroidMemInfo.h"
#include "quivanelab/core/codec/Base64.h"
#include "quivanelab/file/FileControl.h"

namespace qv {
namespace {

using engine::callJava;
using namespace engine::shell;

constexpr std::string_view kGivesText = "()Ljava/lang/String;";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

// Atomic so that a report and a read may come from different threads. It is 0 until the first
// report.
std::atomic<int> lastFreeKilobytes{0};

} // namespace

std::string PlatformHelper::getDeviceUUID() {
    const auto mac = callJava<std::string>({kQVHelper, "getLocalMacAddress", kGivesText});
    // Only a missing answer ends the call here. A missing model does not, because `getDeviceModel`
    // turns it into an empty text and the id is still built.
    if (!mac)
        return {};
    // The servers know devices by this exact text, so nothing in it is escaped.
    return "android-" + base64Encode(R"({"mac":")" + *mac + R"(","model":")" + getDeviceModel() + R"("})");
}

std::string PlatformHelper::getDeviceModel() {
    return callJava<std::string>({kHelper, "getDeviceModel", kGivesText}).value_or("");
}

int64_t PlatformHelper::getFreeMemory() {
    return callJava<int64_t>({kQVHelper, "getSystemAvaialbeMemorySize", "()J"}).value_or(0);
}

int64_t PlatformHelper::getSelfMemory() {
    return callJava<int64_t>({kQVHelper, "getProcessMemoryUsed", "()J"}).value_or(0);
}

int PlatformHelper::getDirFreeMemory() {
    const auto kilobytes = callJava<int32_t>({kQVAssetsHelp, "getCurrentDirFreeMemKB", "()I"});
    // A failed query returns 0 but leaves the stored figure alone: after an answer of 5000, a
    // failure gives 0 here and `lastDirFreeMemory` still gives 5000.
    if (kilobytes)
        lastFreeKilobytes = *kilobytes;
    return kilobytes.value_or(0);
}

int PlatformHelper::lastDirFreeMemory() {
    return lastFreeKilobytes;
}

void PlatformHelper::setScreenBrightness(int level) {
    callJava({kQVHelper, "setScreenBrightness", "(I)V"}, level);
}

int PlatformHelper::getCurrenBrigthness() {
    return callJava<int32_t>({kQVHelper, "getScreenBrightness", "()I"}).value_or(0);
}

void PlatformHelper::openURL(const char* url, bool) {
    callJava({kQVHelper, "openURL", kTakesText}, url);
}

int PlatformHelper::getNetworkConnectedType() {
    // The fallback of 0 is not `kNetworkNone`, which is 3, so a caller that tests only for that
    // value takes a failed query for some connection.
    return callJava<int32_t>({kQVHelper, "getNetworkConnectedType", "()I"}).value_or(0);
}

void PlatformHelper::openWIFI() {
    callJava({kQVHelper, "openWIFI", "()V"});
}

bool PlatformHelper::RSAEnCrypto(const std::string& text, std::string& out, const char* modulus,
                                 const char* exponent) {
    constexpr engine::JavaMethod kEncrypt{
        kQVHelper, "RSAEnCrypto",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};
    // The Java method takes text, modulus and exponent; `out` has no place in that order. All
    // three are strings, so the signature would not reveal a swap.
    auto encrypted = callJava<std::string>(kEncrypt, text, modulus, exponent);
    if (!encrypted)
        return false;
    // Moved before the emptiness test, so an empty answer clears `out` and returns false, whereas
    // a missing one returned above with `out` untouched.
    out = std::move(*encrypted);
    return !out.empty();
}

void PlatformHelper::openLocalAlbums(int width, int height, int quality, const DataCallback&) {
    callJava({kQVAlbumManager, "openAlbums", "(III)V"}, width, height, quality);
}

void PlatformHelper::openCamera(int width, int height, int quality, const DataCallback&) {
    callJava({kQVAlbumManager, "openCamera", "(III)V"}, width, height, quality);
}

void PlatformHelper::saveScreenShotToAlbums() {
    callJava({kQVAlbumManager, "saveScreenToAlbums", "()V"});
}

void PlatformHelper::startRecording(const char* path, const FinishedCallback&, const DataCallback&) {
    callJava({kQVMediaVoice, "startRecording", kTakesText}, path);
}

void PlatformHelper::stopRecording(int keep) {
    callJava({kQVMediaVoice, "stopRecording", "(I)V"}, keep);
}

void PlatformHelper::startPlayVoice(const char* path, const FinishedCallback&) {
    callJava({kQVMediaVoice, "startPlayVoice", kTakesText}, path);
}

void PlatformHelper::stopPlayVoice() {
    callJava({kQVMediaVoice, "stopPlayVoice", "()V"});
}

int PlatformHelper::getVoicePercent() {
    return callJava<int32_t>({kQVMediaVoice, "getRecordingVoicePercent", "()I"}).value_or(0);
}

void PlatformHelper::readUploadVoiceFile(const char* path) {
    callJava({kQVMediaVoice, "readUploadVoiceFile", kTakesText}, path);
}

void PlatformHelper::pushLocalNotification(int id, int time, const char* ticker, const char* title,
                                           const char* text) {
    constexpr engine::JavaMethod kPush{kQVNotification, "pushNotification",
                                       "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    // `id` and `time` are both ints, so swapping them would still compile and match the signature.
    // `TolvarPlatformHelper::setNotification` uses another order, with the texts first and the two
    // ints last.
    callJava(kPush, id, time, ticker, title, text);
}

void PlatformHelper::cancelLocalNotification(int id) {
    callJava({kQVNotification, "cancelLocalNotification", "(I)V"}, id);
}

void PlatformHelper::removeAllLocalNotification() {
    callJava({kQVNotification, "removeAllLocalNotification", "()V"});
}

void PlatformHelper::clearNotificationBar() {
    callJava({kQVNotification, "clearNotificationBar", "()V"});
}

void PlatformHelper::nativeCheckSDCard(bool mounted, const std::string& pathWhenUnmounted,
                                       const std::string& pathWhenMounted, int pid, int freeKilobytes) {
    FileControl::setSDCardData(mounted, pathWhenUnmounted, pathWhenMounted);
    AndroidMemInfo::getAndroidMemInfo()->setPID(pid);
    // Seeds the stored figure, so that `lastDirFreeMemory` can answer before `getDirFreeMemory`
    // has been called.
    lastFreeKilobytes = freeKilobytes;
}

bool TolvarPlatformHelper::setNotification(const std::string& ticker, const std::string& title,
                                           const std::string& text, int id, int time) {
    constexpr engine::JavaMethod kSet{kToolsNotification, "setNotification",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)Z"};
    // `has_value` asks whether an answer came, not what it was: a Java false still gives true
    // here.
    return callJava<bool>(kSet, ticker, title, text, id, time).has_value();
}

void TolvarPlatformHelper::startCheckDownLoadState() {
    callJava({kDownLoadResources, "startCheckDownLoadState", "()V"});
}

} // namespace qv
