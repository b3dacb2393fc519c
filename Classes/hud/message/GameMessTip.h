#pragma once

// A stack of short rich-text tips, oldest on top, which go by themselves.

#include "quivanelab/ui/text/TextAttribute.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace quivane {

class GameMessTipListner {
public:
    virtual void addTip(std::string markup) = 0;

protected:
    ~GameMessTipListner() = default;
};

class GameMessTip : public ui::UIComponent, public GameMessTipListner {
public:
    /// Autoreleased, and flipped for a space whose y grows upward. A new tip joins at most `maximum` others.
    /// `color` is 0xRRGGBB.
    static GameMessTip* getGameMessTip(uint8_t maximum, uint8_t fontSize, std::string face,
                                       qv::TextAnchor anchor, int32_t color);

    GameMessTip(uint8_t maximum, uint8_t fontSize, std::string face, qv::TextAnchor anchor, int32_t color);

    /// An empty text is ignored.
    void addTip(std::string markup) override;
    /// Takes the tip off the stack at once.
    void finishShow(engine::Node* tip);

private:
    engine::Node* createTip(const std::string& markup) const;
    void resetPosition();

    std::vector<engine::Node*> tips_; ///< Children, the oldest first.
    std::string face_;
    qv::TextAnchor anchor_;
    int32_t color_;
    uint8_t maximum_;
    uint8_t fontSize_;
};

} // namespace quivane
