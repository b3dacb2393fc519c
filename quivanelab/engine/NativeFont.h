#pragma once

// The device's font engine, as a glyph atlas uses it: one font at one size, a character at a time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GlyphFont;
}

namespace qv {

/// One character as the font drew it.
struct Glyph {
    static constexpr int kBytesPerPixel = 2;

    float width = 0;
    float height = 0;
    float advance = 0;
    /// Of the bitmap inside its cell; the font leaves both at 0.
    float xOffset = 0;
    float yOffset = 0;
    /// Width x height pixels, top row first, each a luminance and an alpha byte: white with the coverage.
    std::vector<uint8_t> bitmap;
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
