#pragma once

// The device's font engine, as a glyph atlas uses it: one font at one size, a character at a time.

#include "engine/texture/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GlyphFont;
}

namespace qv {

struct Glyph {
    /// White, with the glyph's coverage as its alpha.
    engine::Image bitmap;
    float advance = 0;
    /// Of the bitmap inside its cell.
    float xOffset = 0;
    float yOffset = 0;
};

class NativeFont {
public:
    /// The host's font, or null when it has none.
    static std::unique_ptr<NativeFont> create();

    virtual ~NativeFont() = default;

    virtual void setFont(const std::string& name, int size, bool bold) = 0;
    /// Nothing when the font cannot render the character.
    virtual std::optional<Glyph> loadCharactor(char32_t code) = 0;
    /// The height of a line; 0 before `setFont`.
    virtual float getDefaultHeight() const = 0;
};

/// Over the Java shell's font class, or what the desktop host has in its place.
class NativeFontAndroid final : public NativeFont {
public:
    explicit NativeFontAndroid(std::unique_ptr<engine::GlyphFont> font);
    ~NativeFontAndroid() override;

    void setFont(const std::string& name, int size, bool bold) override;
    std::optional<Glyph> loadCharactor(char32_t code) override;
    float getDefaultHeight() const override { return defaultHeight_; }

private:
    std::unique_ptr<engine::GlyphFont> font_;
    float defaultHeight_ = 0;
};

} // namespace qv
