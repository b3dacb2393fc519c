#pragma once

// The device's font engine, as a glyph atlas uses it: one font at one size, a character at a time.

#include "engine/platform/TextRendering.h"

#include <memory>
#include <string>

namespace qv {

using engine::Glyph;

class NativeFont {
public:
    /// The host's font, or null when it has none.
    static std::unique_ptr<NativeFont> create();

    virtual ~NativeFont() = default;

    virtual void setFont(const std::string& name, int size, bool bold) = 0;
    /// Fills `glyph`, or a new autoreleased one when it is null, and returns it; null when the font cannot
    /// render the character.
    virtual Glyph* loadCharactor(char32_t code, Glyph* glyph) = 0;
    /// The height of a line; 0 before `setFont`.
    virtual float getDefaultHeight() const = 0;
};

/// Over the Java shell's font class, or what the desktop host has in its place.
class NativeFontAndroid final : public NativeFont {
public:
    explicit NativeFontAndroid(std::unique_ptr<engine::GlyphFont> font);
    ~NativeFontAndroid() override;

    void setFont(const std::string& name, int size, bool bold) override;
    Glyph* loadCharactor(char32_t code, Glyph* glyph) override;
    float getDefaultHeight() const override { return defaultHeight_; }

private:
    std::unique_ptr<engine::GlyphFont> font_;
    float defaultHeight_ = 0;
};

} // namespace qv
