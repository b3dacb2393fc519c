#pragma once

// The object through which the host reaches the game: it sets up the view and the first scene at launch,
// follows the application into the background and back, and has a hook in every frame.

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

#include <memory>
#include <string>
#include <string_view>

class MyTexture2DManager;

namespace quivane {

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    /// The design area and how the director fits it into the screen.
    struct View {
        engine::Size design;
        int scaleMode = 0;
        float scaleFactor = 0;
        bool operator==(const View&) const = default;
    };
    /// The view for a screen of `uiSize`. Under auto view: scale mode 5 at factor 1.2, and the tablet's
    /// design when the screen holds it. Otherwise the phone's design in mode 2 at factor 1.0.
    static View viewFor(engine::Platform platform, engine::Size uiSize);
    /// The build's revision number for the text of "rev.txt": 0 without a revision of two digits or more.
    static int32_t buildRevisionNumber(std::string_view revisionFile);

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onUpdate() override;

    /// When set, the next frame frees what it can and clears the flag.
    virtual bool getLowMemory() const { return lowMemory_; }
    virtual void setLowMemory(bool low) { lowMemory_ = low; }

    /// Ends the application.
    void removeAll();

private:
    std::string debugLine() const;

    std::unique_ptr<MyTexture2DManager> textureManager_;
    std::string deviceId_;
    /// The build's revision, as "rev.txt" gives it.
    std::string revision_;
    bool lowMemory_ = false;
};

} // namespace quivane
