#pragma once

// A label whose characters are sprites cut from the glyph atlas of its size, and so are drawn in one call.
// Character i is the child with tag i; with an outline it is tag 5i, and its four copies follow.

#include "engine/scene/Tintable.h"
#include "engine/sprite/SpriteBatch.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextSource.h"
#include "quivanelab/core/Delegate.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace qv {

class NativeFontCache;

class LabelNativeFont : public engine::SpriteBatch, public engine::Tintable, public engine::TextSource {
public:
    static constexpr float kNoWrapping = -1;

    /// Null when the host has no font.
    static LabelNativeFont* create();
    /// The size is kept as it is given; the atlas is that of the size rounded to an even number below.
    static LabelNativeFont* create(const std::string& text, const std::string& fontName, float fontSize,
                                   float width = kNoWrapping,
                                   engine::TextAlignment alignment = engine::TextAlignment::Left,
                                   engine::Point imageOffset = {});
    /// `value` rounded to a multiple of `step`; a half goes down.
    static int calSize(int value, int step);
    /// The atlas keeps a kerning dictionary beside its glyphs, but the native fonts fill it with nothing, so
    /// every pair sits at its advance.
    static int kerningAmountForFirst(char32_t first, char32_t second);

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, float width,
                        engine::TextAlignment alignment, engine::Point imageOffset);

    virtual void setString(const std::string& text);
    /// Without `update` the text is only shown as it is, until the next layout brings the kept one back.
    /// An empty text keeps the content size.
    virtual void setString(const std::string& text, bool update);
    /// The same for UTF-16 text, which the UTF-8 forms come down to. Each unit is a character, as the glyph
    /// fonts take them.
    virtual void setString(std::u16string_view text, bool update);
    virtual void setCString(const std::string& text) { setString(text); }
    /// The UTF-8 text last kept; UTF-16 text leaves it as it was.
    virtual const std::string& getString() const { return text_; }
    std::string displayedText() const override { return text_; }

    /// Lays the text out again: wraps it and aligns its lines.
    virtual void updateLabel();
    virtual void setAlignment(engine::TextAlignment alignment);
    /// Lines wrap where their scaled width would pass this.
    virtual void setWidth(float width);
    /// Break before the character that overflows, not before its word.
    virtual void setLineBreakWithoutSpace(bool anywhere);

    /// These two are only kept: the atlas is chosen once, by the size.
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    std::string fontFace() const override { return fontName_; }

    virtual void setUnderLine(engine::Color3 color) { underlineColor_ = color; }
    /// Both are 0xRRGGBB. The outline, one pixel wide, appears with the next layout.
    virtual void setColorCBG(uint32_t textColor, uint32_t outlineColor);

    // The displayed values are the label's own, scaled by what `updateDisplayed...` was last given. They pass
    // on to the glyphs unless cascading is off.

    void setColor(engine::Color3 color) override;
    engine::Color3 getColor() const override { return color_; }
    engine::Color3 getDisplayedColor() const override { return displayedColor_; }
    void updateDisplayedColor(engine::Color3 parent) override;
    void setCascadeColorEnabled(bool enabled) override { cascadeColor_ = enabled; }

    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override { return opacity_; }
    uint8_t getDisplayedOpacity() const override { return displayedOpacity_; }
    void updateDisplayedOpacity(uint8_t parent) override;
    void setCascadeOpacityEnabled(bool enabled) override { cascadeOpacity_ = enabled; }

    /// Whatever is set, nothing cascades into a label that is a child of this one.
    bool isCascadeColorEnabled() const override { return false; }
    bool isCascadeOpacityEnabled() const override { return false; }

    /// Passed on to the glyphs, which a new label gives its atlas's kind of alpha.
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifiesRgb_; }

    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setAnchorPoint(engine::Point anchor) override;
    void draw() override;

    /// The atlas has a new texture: the text is laid out against it.
    void onFontCacheRebuild(NativeFontCache* atlas);
    // A glyph's edges in the label's scale.
    float getLetterPosXLeft(const engine::Sprite& sprite) const;
    float getLetterPosXRight(const engine::Sprite& sprite) const;

private:
    bool createFontChars(std::u32string_view text);
    void placeGlyph(size_t index, const engine::Rect& source, engine::Point position);
    void placeSprite(int tag, bool isOutline, const engine::Rect& source, engine::Point position);
    std::u32string wrapped(std::u32string_view text) const;
    void alignLines(std::u32string_view text);
    engine::Color3 parentColor() const;
    uint8_t parentOpacity() const;
    void tint(engine::Sprite& sprite) const;
    void tintAll();

    int spritesPerCharacter() const;
    engine::Sprite* spriteOf(size_t index) const;

    /// Shared with the manager, but held here too: the manager may let go of all its atlases while labels
    /// still show their text, and a label left pointing at a freed atlas would read it on its next layout.
    engine::Ref<NativeFontCache> atlas_;
    quivane::delegates::DelegateUnlink subscription_;
    std::string text_;
    /// What is laid out, unwrapped.
    std::u16string initial_;
    /// Whether the last pass placed every glyph. One that found the atlas full was cut short, after the
    /// atlas's rebuild had laid the label out again.
    bool laidOut_ = false;
    std::string fontName_;
    float fontSize_ = 0;
    float width_ = kNoWrapping;
    engine::TextAlignment alignment_ = engine::TextAlignment::Center;
    engine::Point imageOffset_;

    engine::Color3 color_;
    engine::Color3 displayedColor_;
    std::optional<engine::Color3> outlineColor_;
    std::optional<engine::Color3> underlineColor_;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool breakAnywhere_ = false;
    bool cascadeColor_ = true;
    bool cascadeOpacity_ = true;
    bool opacityModifiesRgb_ = false;
};

} // namespace qv
