#pragma once

#include "engine/input/TouchRoot.h"
#include "engine/scene/Viewport.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class DebugOverlay;
class Scene;

/// Runs the frames: it owns the running scene, ticks the scheduler, draws, and knows where the design area
/// lies on the screen. As the touch root it also routes touches into the scene. GL thread only.
class Director : public TouchRoot {
public:
    static Director& instance();

    // Scenes.

    /// Takes effect at the end of the frame; the very first scene is entered before the next frame starts.
    /// The old scene exits and is released before the new one enters. With `flipSeconds`, the old one first
    /// turns away and the new one then turns in, and touches are off for that long.
    void replaceScene(Scene* scene, float flipSeconds = 0);
    Scene* getRunningScene() const { return runningScene_; }

    /// Leaves the scene and closes the application, at the end of the frame.
    void end() { ending_ = true; }
    /// Whether `end` has been called.
    bool isEnding() const { return ending_; }

    // Time.

    /// Stops timers and actions. Frames are still drawn, and the application's hook is still called.
    void pause() { paused_ = true; }
    /// The time spent paused is not made up for.
    void resume();
    bool isPaused() const { return paused_; }

    void setFrameInterval(double seconds);
    double getFrameInterval() const { return frameInterval_; }
    /// The seconds that the current frame stands for.
    float getTickTime() const { return tickTime_; }

    // The screen. GL (world) coordinates start at the design area's bottom left and view coordinates at its
    // top left; both are in design units.

    /// How the design area is fitted into the screen. The engine shows it whole and undistorted in every
    /// mode, centred between bars; the mode and its factor are kept as they were given.
    static constexpr int kScaleModeFit = 2;

    /// Until this is called the design area is the screen, pixel for pixel.
    void setDesignSize(Size size, int scaleMode = kScaleModeFit, float scaleFactor = 1) {
        designSize_ = size;
        scaleMode_ = scaleMode;
        scaleFactor_ = scaleFactor;
    }
    int getScaleMode() const { return scaleMode_; }
    float getScaleFactor() const { return scaleFactor_; }
    Viewport getViewport() const;
    /// The design size.
    Size getWinSize() const { return getViewport().design; }
    /// The whole screen, in pixels.
    Size getUISize() const { return getViewport().frame; }
    /// The design area as it is shown, in pixels.
    Size getViewScaleSize() const { return getViewport().area.size; }
    /// The offset of the design area on the screen, in pixels.
    Point getViewPosition() const { return getViewport().area.origin; }

    Point convertToGL(Point viewPoint) const;
    Point convertToView(Point glPoint) const;

    /// Sets the scissor box to a rectangle in GL coordinates. The caller turns the scissor test on and off.
    void setScissorInView(float x, float y, float width, float height);

    /// A number that the game sets at launch and its layouts read back.
    void setAppType(int type) { appType_ = type; }
    int getAppType() const { return appType_; }

    // Diagnostics, drawn over the scene.

    void setDisplayDebugLine(bool display) { displayDebugLine_ = display; }
    bool isDisplayDebugLine() const { return displayDebugLine_; }
    void setDebugLine(std::string text) { debugLine_ = std::move(text); }
    const std::string& getDebugLine() const { return debugLine_; }
    /// The frame rate and the number of nodes.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    /// Frees the cached textures that nothing uses.
    void purgeCachedData();

    // For the host.

    /// Call once there is a GL context, before the application is launched.
    void setGLDefaults();
    /// Call when a new context has replaced a lost one: rebuilds GL state, shaders and textures, and posts
    /// `kComeToForeground`.
    void recoverFromContextLoss();

    /// A frame without drawing needs no GL.
    enum class Drawing { On, Off };
    /// One frame, `seconds` after the last: timers, the application's hook, drawing, the change of scene,
    /// and the draining of the autorelease pool.
    void runFrame(float seconds, Drawing drawing = Drawing::On);

    /// Leaves the scene at once, ends every timer, and returns to the state before the launch.
    void reset();

private:
    static constexpr double kDefaultFrameInterval = 1.0 / 60;

    /// A change of scene that is being shown as a turn.
    struct Flip {
        float duration = 0;
        float elapsed = 0;
    };

    Director();
    ~Director();

    Node* touchScene() const override;
    void drawFrame();
    void finishFrame();
    void advanceFlip();
    void enterNextScene();
    void exitRunningScene(Ref<Scene> successor);

    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    std::optional<Flip> flip_;
    std::optional<Size> designSize_;
    std::unique_ptr<DebugOverlay> overlay_;
    std::string debugLine_;
    double frameInterval_ = kDefaultFrameInterval;
    float tickTime_ = 0;
    int appType_ = 0;
    int scaleMode_ = kScaleModeFit;
    float scaleFactor_ = 1;
    bool paused_ = false;
    bool skipNextTickTime_ = false;
    bool ending_ = false;
    bool displayDebugLine_ = false;
    bool displayStats_ = false;
};

} // namespace engine
