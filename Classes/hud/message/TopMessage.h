#pragma once

// The overlay on top of a scene: the net wait, which swallows touches until a reply comes, the warning line
// and the information box. It lives in a space whose y grows downward. Screens reach it through
// "Classes/app/screen/Messages.h" and "NetWait.h".

#include "Classes/hud/message/Banner.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/g2d/QVNode.h"

#include <cstdint>
#include <string>

namespace ui {
class SimpleAnimat;
class UIComponent;
} // namespace ui

namespace quivane {

class TextShow;
class WaitingListener;

class TopMessage : public qv::QVNode {
public:
    static constexpr int32_t kNoMessage = -1;

    /// The type of the request that was last waited for.
    static inline int32_t msgId = 0;

    /// A new overlay, which takes the place of the present one. The caller adds it to its scene.
    static TopMessage* node();
    /// Null while there is none.
    static TopMessage* getInstance();

    TopMessage();
    void update(float seconds) override;

    // The net wait.

    /// How long a wait lasts unless it is given its own time.
    static constexpr float kDefaultWaitSeconds = 20;

    /// Replaces a running wait. After `seconds` (20 unless above 0) a warning is shown and `listener` is
    /// told.
    void setNetWaiting(WaitingListener* listener = nullptr, int32_t seconds = 0,
                       int32_t messageType = kNoMessage);
    void closeNetWaiting();
    bool getIsNetWaitting() const;
    /// A listener that is destroyed does this by itself.
    void removeListener(const WaitingListener* listener);
    /// Moves the spinner to a point of the screen.
    void setShowPosition(float x, float y);

    // The warning line and the information box. An empty text is ignored.

    /// `text` is markup, and 0 seconds means 3; a line given less never opens. The text that is showing
    /// already is not renewed.
    void setWarning(const std::string& text, uint32_t rgb, int32_t seconds = 0);
    /// How long the warning line has left if it shows `text`, else 0.
    float sameWarning(const std::string& text) const;
    /// Plain text.
    void setInfo(const std::string& text);
    /// Ends the warning line, unless `text` is given and the line shows another.
    void closeWarning(const std::string& text = {});
    void closeInfo();

    /// What they show, without markup; empty while they are away.
    std::string getWarningText() const { return warning_.text(); }
    std::string getInfoText() const { return info_.text(); }

    // Both apply to what is opened from now on.
    void setDrawWarningY(int32_t y) { warningY_ = y; }
    int32_t getDrawWarningY() const { return warningY_; }
    void setThisSize(engine::Size size) { usedSize_ = size; }

private:
    void buildNetWait();
    void updateNetWait(float seconds);
    TextShow* addBannerView(int outlineWidth, float y);

    engine::WeakListener<WaitingListener> waitingListener_; ///< The waiting screen, which may go first.
    engine::Ref<ui::UIComponent> waitPanel_;
    engine::Ref<ui::SimpleAnimat> spinner_;
    float waitSecondsLeft_ = 0;
    Banner warning_;
    Banner info_;
    int32_t warningY_ = 0;
    engine::Size usedSize_;
};

} // namespace quivane
