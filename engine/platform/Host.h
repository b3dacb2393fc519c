#pragma once

// The one interface through which the engine reaches the device. The Android library, the desktop
// program and the tests each install their own before anything else runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/TextRendering.h"

namespace engine {

class AudioEngine;
class JavaBridge;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Everything here is for the GL thread unless it says otherwise.
class Host {
public:
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The installed host; there must be one.
    static Host& current();
    /// The installed host, or null.
    static Host* find();
    /// The host stays the caller's, and uninstalls itself when it is destroyed.
    static void install(Host* host);

    /// What kind of device this is.
    virtual Platform platform() const { return Platform::Android; }
    /// The size of the drawing surface.
    virtual PixelSize frameSize() const = 0;
    /// How long the host should leave between the starts of two frames.
    virtual void setFrameInterval(double seconds) = 0;
    /// Closes the application once the running frame is over.
    virtual void requestExit() = 0;

    /// Seconds on a clock that never goes back. Measure game time with this and `wallTime`: a headless
    /// host stops both and lets its caller advance them. Any thread.
    virtual double now() const;
    /// Seconds since 1970, UTC. Any thread.
    virtual double wallTime() const;

    /// While the keyboard is open, typing arrives through the input-method dispatcher.
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    /// Returns at once. Any thread.
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;

    /// The picture of a text; 0 x 0 when it cannot be drawn, or is empty and has no given size.
    virtual TextBitmap renderText(const TextRequest& request) = 0;
    /// A source of single glyphs for an atlas, or null. It must not outlive the host.
    virtual std::unique_ptr<GlyphFont> createGlyphFont() = 0;

    virtual AudioEngine& audio() = 0;
    /// Use it through `callJava`. Any thread.
    virtual JavaBridge& java() = 0;

    /// The protected credential store. Nothing when the entry is missing or the store cannot be opened.
    virtual std::optional<std::string> loadSecret(const std::string& key) = 0;
    /// An empty secret removes the entry.
    virtual bool storeSecret(const std::string& key, const std::string& secret) = 0;

    /// The bytes of this process's resident memory that on a phone would be the system's (a software GL
    /// driver, a sanitizer), and so don't count against the game's budget.
    virtual int64_t memoryOverhead() const { return 0; }
    /// The bytes of memory that the game is to take the device to have; 0 for what the system reports.
    virtual int64_t deviceMemory() const { return 0; }

protected:
    Host() = default;
};

} // namespace engine
