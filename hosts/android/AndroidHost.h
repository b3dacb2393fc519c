#pragma once

// The host inside the Android application, where nearly everything is the Java shell's work.
// docs/android-shell.md is the contract.

#include "engine/platform/Host.h"
#include "hosts/android/JniBridge.h"
#include "hosts/android/ShellAudio.h"

namespace android {

class AndroidHost final : public engine::Host {
public:
    /// Lives to the end of the process.
    static AndroidHost& instance();

    void setFrameSize(engine::PixelSize size) { frameSize_ = size; }

    engine::PixelSize frameSize() const override { return frameSize_; }
    void setFrameInterval(double seconds) override;
    void requestExit() override;
    void openKeyboard() override;
    void closeKeyboard() override;
    void showMessageBox(const std::string& text, const std::string& title) override;
    engine::TextBitmap renderText(const engine::TextRequest& request) override;
    std::unique_ptr<engine::GlyphFont> createGlyphFont() override;
    engine::AudioEngine& audio() override { return audio_; }
    engine::JavaBridge& java() override { return bridge_; }
    std::optional<std::string> loadSecret(const std::string& key) override;
    bool storeSecret(const std::string& key, const std::string& secret) override;

private:
    AndroidHost() = default;

    engine::PixelSize frameSize_;
    JniBridge bridge_;
    ShellAudio audio_;
};

} // namespace android
