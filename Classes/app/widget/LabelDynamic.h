#pragma once

// A line of text with one label for each character, so that the characters can move on their own.

#include "Classes/app/widget/NodeRGB.h"
#include "engine/text/TextSource.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

namespace quivane {

class LabelDynamic : public NodeRGB, public engine::TextSource {
public:
    /// `spacing` is the gap between characters. Packed ones are outlined.
    static LabelDynamic* labelWithStr(const std::string& text, float spacing, const std::string& fontName,
                                      float fontSize, bool packed);

    LabelDynamic();
    ~LabelDynamic() override;
    bool initWitStr(const std::string& text, float spacing, const std::string& fontName, float fontSize,
                    bool packed);

    /// `update` runs every frame between these two.
    void startAction();
    void finishAction();
    bool isStarted() const { return startTime_ != 0; }

    using NodeRGB::setColor;
    /// Both are 0xRRGGBB; only packed characters have an outline.
    void setColor(uint32_t textColor, uint32_t outlineColor);

    /// In the order of the text.
    virtual const std::vector<engine::Ref<engine::LabelTTF>>& getLabels() const { return labels_; }
    /// Replaces the list only; the children stay as they are.
    virtual void setLabels(std::vector<engine::Ref<engine::LabelTTF>> labels) { labels_ = std::move(labels); }
    /// Puts the children in a row, and sizes the node to it.
    virtual void arrangeChildrenPosition();
    /// The characters stand still; a variant moves them.
    void update(float /*seconds*/) override {}

    std::string displayedText() const override { return text_; }
    /// The text as code points, one character label each.
    const std::u32string& textWS() const { return textWS_; }

private:
    std::vector<engine::Ref<engine::LabelTTF>> labels_;
    /// Seconds of the wall clock at `startAction`; 0 while stopped.
    double startTime_ = 0;
    std::string text_;
    float spacing_ = 0;
    std::u32string textWS_;
    std::string fontName_;
    float fontSize_ = 0;
    bool packed_ = false;
};

/// Its characters bob on a wave that is as long as the text. Waves of one speed are all in step.
class LabelDynamicSin : public LabelDynamic {
public:
    /// `amplitude` is in points and `speed` in radians a second.
    static LabelDynamicSin* labelWithStr(const std::string& text, float spacing, float amplitude, float speed,
                                         const std::string& fontName, float fontSize, bool packed);

    bool initWitStr(const std::string& text, float spacing, float amplitude, float speed,
                    const std::string& fontName, float fontSize, bool packed);

    void update(float seconds) override;

private:
    float amplitude_ = 0;
    float speed_ = 0;
};

} // namespace quivane
