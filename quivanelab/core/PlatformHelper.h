#pragma once

// Device services that only the shell can reach. Each is one call over the Java bridge; where the shell
// lacks the method, a query answers 0, false or an empty text, and a command does nothing.

#include <cstdint>
#include <functional>
#include <string>

namespace qv {

class PlatformHelper {
public:
    /// The shell reports pictures and voice clips through native call-backs of its own, so the functions
    /// that take one of these neither keep nor call it.
    using DataCallback = std::function<void(char* bytes, int size)>;
    using FinishedCallback = std::function<void(const char* path)>;

    /// Values of `getNetworkConnectedType`; any other is another kind of connection.
    static constexpr int kNetworkWifi = 1;
    static constexpr int kNetworkMobile = 2;
    static constexpr int kNetworkNone = 3;

    PlatformHelper() = delete;

    /// "android-" and the Base64 of {"mac":"...","model":"..."}; empty when the MAC address is unknown.
    static std::string getDeviceUUID();
    static std::string getDeviceModel();
    static bool isPad() { return false; }
    static bool isHDDevice() { return false; }

    /// In bytes.
    static int64_t getFreeMemory();
    static int64_t getSelfMemory();
    /// The free space of the data directory in kB.
    static int getDirFreeMemory();
    /// The same figure as it was last reported.
    static int lastDirFreeMemory();

    static void setScreenBrightness(int level);
    static int getCurrenBrigthness();
    static void openURL(const char* url, bool unused = false);
    static int getNetworkConnectedType();
    /// Opens the system's Wi-Fi settings.
    static void openWIFI();

    /// Encrypts under the public key given as two decimal numbers. `out` takes whatever the shell answers,
    /// and is left alone only when the shell lacks the method; an empty answer is a failure.
    static bool RSAEnCrypto(const std::string& text, std::string& out, const char* modulus,
                            const char* exponent);

    static void openLocalAlbums(int width, int height, int quality, const DataCallback& picked = {});
    static void openCamera(int width, int height, int quality, const DataCallback& taken = {});
    static void saveScreenShotToAlbums();

    static void startRecording(const char* path, const FinishedCallback& finished = {},
                               const DataCallback& recorded = {});
    /// `keep` is 1 to keep the clip and 0 to drop it.
    static void stopRecording(int keep);
    static void startPlayVoice(const char* path, const FinishedCallback& finished = {});
    static void stopPlayVoice();
    /// The recording level in percent.
    static int getVoicePercent();
    static void readUploadVoiceFile(const char* path);

    /// The shell receives the five arguments in this order.
    static void pushLocalNotification(int id, int time, const char* ticker, const char* title,
                                      const char* text);
    static void cancelLocalNotification(int id);
    static void removeAllLocalNotification();
    static void clearNotificationBar();

    /// Android has neither.
    static void setIdleTimerDisable(bool) {}
    static void setApplicationIconBadgeNum(int) {}

    /// The shell's report at start-up, which must precede the set-up of the writable root.
    static void nativeCheckSDCard(bool mounted, const std::string& pathWhenUnmounted,
                                  const std::string& pathWhenMounted, int pid, int freeKilobytes);
};

/// Services of the application's own Java package.
class TolvarPlatformHelper {
public:
    TolvarPlatformHelper() = delete;

    /// True when the shell was called, whatever it answered. It receives the arguments in this order.
    static bool setNotification(const std::string& ticker, const std::string& title, const std::string& text,
                                int id, int time);
    /// Has the shell start watching the background resource download.
    static void startCheckDownLoadState();
    /// Android has no push-notification id.
    static bool getApnsID(std::string&) { return false; }
};

} // namespace qv
