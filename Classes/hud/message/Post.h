#pragma once

// The broadcast ticker: a strip that fades in, lets the queued broadcasts scroll up through it piece by
// piece, and fades out. Its colour and opacity are those of its background.

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

#include <deque>
#include <string>

namespace engine {
class Sprite;
}

namespace quivane {

class Post : public engine::Node, public engine::Tintable {
public:
    /// The one ticker, or null; its destructor clears it.
    static inline Post* instance = nullptr;

    /// The one ticker. A new one is autoreleased, transparent and flipped for the menu layer.
    static Post* getInstanceWithColorWidthHeight(engine::Color4 color, float width, float height);
    /// The one ticker, or null before the first broadcast.
    static Post* getInstance();
    static Post* postWithColorWidthHeight(engine::Color4 color, float width, float height,
                                          const std::string& fontName, float fontSize,
                                          engine::Color3 textColor);

    /// The background is tinted with the red, green and blue of `color`; its alpha is not used. True even
    /// when its picture is missing.
    bool initWithColorWidthHeight(engine::Color4 color, float width, float height,
                                  const std::string& fontName, float fontSize, engine::Color3 textColor);

    ~Post() override;

    /// Plain text.
    void postMessage(const std::string& text);
    /// Between the start of its fade-in and the end of its fade-out; otherwise nothing of it shows.
    bool isDrawn() const { return showing_; }

    void setColor(engine::Color3 color) override;
    engine::Color3 getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;
    /// Fades act on the background alone, so nothing passes on to the pieces.
    engine::Color3 getDisplayedColor() const override;
    uint8_t getDisplayedOpacity() const override;
    bool isOpacityModifyRGB() const override { return false; }
    void setOpacityModifyRGB(bool) override {}
    bool isCascadeColorEnabled() const override { return false; }
    void setCascadeColorEnabled(bool) override {}
    bool isCascadeOpacityEnabled() const override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedColor(engine::Color3) override {}
    void updateDisplayedOpacity(uint8_t) override {}
    void visit() override;

private:
    void showStart();
    void prePostAction();
    /// Halfway through a piece: the next one, if any, enters while this one leaves.
    void middlePostAction();
    void afterPostActionWithNode(engine::Node* label);
    void showEndCB();

    std::deque<std::string> pieces_;
    std::string fontName_;
    /// The piece that entered last; a child, so not owned.
    engine::Node* currentLabel_ = nullptr;
    float fontSize_ = 0;
    engine::Color3 textColor_;
    engine::Sprite* background_ = nullptr;
    int labelCount_ = 0;
    bool showing_ = false; ///< From the start of the fade-in to the end of the fade-out.
};

} // namespace quivane
