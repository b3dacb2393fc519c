#pragma once

// A headless host over fresh, empty asset and home folders, which notes what it is asked to show and play.
// It has no GL until a surface is opened, so a test of files or services simply declares one:
//
//     test::TestHost host;
//     host.writeAsset("gs.xml", "<gs/>");
//     host.shell().define("com/tolvar/sdk/uc/UCSDK", "loginUCSDK", [&](bool) { ++logins; });
//
// Tests of the framework use the fixtures of FrameworkTest.h.

#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/desktop/DesktopHost.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TempFolder.h"

namespace test {

/// Writes a file, creating its folders.
void writeFile(const std::filesystem::path& path, std::string_view content);
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> content);
/// Empty when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// The folder is a base so that it is made before the host and removed after it.
class TestHost : private TempFolder, public desktop::DesktopHost {
public:
    /// With `assets`, that folder or APK is used instead of an empty folder.
    explicit TestHost(engine::PixelSize size = {800, 480}, const std::filesystem::path& assets = {});
    ~TestHost() override;

    const std::filesystem::path& assets() const { return assets_; }
    std::filesystem::path home() const { return path() / "home"; }

    void writeAsset(const std::string& name, const auto& content) { writeFile(assets() / name, content); }
    void writeHome(const std::string& name, const auto& content) { writeFile(home() / name, content); }

    /// The texts of the message boxes so far.
    std::vector<std::string> messageBoxes() const;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    RecordingAudio& audio() override { return audio_; }
    void showMessageBox(const std::string& text, const std::string& title) override;
    void openUrl(const std::string& url) override { openedUrls_.push_back(url); }
    /// The bytes of memory that the game takes the device to have; 0 for this machine's.
    int64_t deviceMemory() const override {
        return deviceMemory_ > 0 ? deviceMemory_ : DesktopHost::deviceMemory();
    }
    void setDeviceMemory(int64_t bytes) { deviceMemory_ = bytes; }

private:
    std::filesystem::path assets_;
    RecordingAudio audio_;
    mutable std::mutex messageBoxMutex_;
    std::vector<std::string> messageBoxes_;
    std::vector<std::string> openedUrls_;
    int64_t deviceMemory_ = 0;
};

} // namespace test
