#pragma once

// The host for a Linux desktop, with a window or headless. It installs itself when it is made. `GameLoop`
// runs the engine on it.

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Host.h"

namespace desktop {

class MixerAudio;
class NativeShell;
class Surface;
class TaskPool;
class TextRasterizer;

struct HostOptions {
    /// A directory of assets, or an APK.
    std::string assets;
    /// The writable directory; it is created when missing.
    std::string home;
    engine::PixelSize size{800, 480};
    /// A headless host needs no display and leaves the desktop alone: it makes no sound, opens no browser
    /// and keeps its secrets in memory. Its clock stands still between calls of `advanceClock`.
    bool headless = false;
    /// The bytes of memory that the game takes the device to have, as on a phone of that size, which sets
    /// its memory budget; 0 for this machine's.
    int64_t deviceMemory = 0;
};

class DesktopHost : public engine::Host {
public:
    using TaskRunner = void (*)(int64_t task, const std::string& name, bool autoDelete, bool canceled);

    explicit DesktopHost(HostOptions options);
    ~DesktopHost() override;

    bool isHeadless() const { return options_.headless; }

    /// Opens the window or offscreen surface; until then there is everything but GL.
    bool openSurface();
    /// Null until it is opened.
    Surface* surface() { return surface_.get(); }

    /// The methods that `callJava` reaches; more can be defined.
    NativeShell& shell() { return *shell_; }
    /// Defines the shell's task pool, whose workers hand each task to `runner`.
    void serveTasks(TaskRunner runner);
    /// Returns when no background task is queued or running.
    void waitForTasks();

    void advanceClock(double seconds);
    double frameInterval() const { return frameInterval_; }
    bool exitRequested() const { return exitRequested_; }
    bool isKeyboardOpen() const { return keyboardOpen_; }

    /// Shows a page in the browser.
    virtual void openUrl(const std::string& url);

    engine::Platform platform() const override { return engine::Platform::Desktop; }
    engine::PixelSize frameSize() const override;
    void setFrameInterval(double seconds) override { frameInterval_ = seconds; }
    void requestExit() override { exitRequested_ = true; }
    double now() const override;
    double wallTime() const override;
    void openKeyboard() override;
    void closeKeyboard() override;
    void showMessageBox(const std::string& text, const std::string& title) override;
    engine::TextBitmap renderText(const engine::TextRequest& request) override;
    std::unique_ptr<engine::GlyphFont> createGlyphFont() override;
    engine::AudioEngine& audio() override;
    engine::JavaBridge& java() override;
    std::optional<std::string> loadSecret(const std::string& key) override;
    bool storeSecret(const std::string& key, const std::string& secret) override;
    int64_t memoryOverhead() const override;
    int64_t deviceMemory() const override { return options_.deviceMemory; }

protected:
    /// Cancels queued tasks and waits for running ones. A subclass that they may call does this first when
    /// it is destroyed.
    void stopTasks();

private:
    HostOptions options_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<NativeShell> shell_;
    std::unique_ptr<TextRasterizer> text_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<TaskPool> tasks_;

    const double startWallTime_;
    std::atomic<double> steppedTime_{0};
    double frameInterval_ = 1.0 / 60;
    bool exitRequested_ = false;
    bool keyboardOpen_ = false;
    std::map<std::string, std::string> headlessSecrets_;
};

} // namespace desktop
