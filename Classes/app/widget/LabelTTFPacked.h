#pragma once

// A label with a one-pixel outline, black at first, that keeps its colours when its parent is tinted.

#include "engine/text/LabelTTF.h"

namespace quivane {

class LabelTTFPacked : public engine::LabelTTF {
public:
    /// The last two are spare: nothing reads them.
    static LabelTTFPacked* labelTTFPackedWithStr(const std::string& text, engine::Color3 color,
                                                 const std::string& fontName, float fontSize, float = 0,
                                                 int = 0);

    virtual bool initWitStr(const std::string& text, engine::Color3 color, const std::string& fontName,
                            float fontSize, float = 0, int = 0);

    /// Both are 0xRRGGBB.
    virtual void setColor(uint32_t textColor, uint32_t outlineColor) { setColorCBG(textColor, outlineColor); }
    void setColor(engine::Color3) override {}
};

} // namespace quivane
