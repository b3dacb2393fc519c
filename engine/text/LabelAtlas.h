#pragma once

// A label cut from a picture of equally sized glyphs, which lie row by row in the order of their character
// codes. Changing its text renders nothing, so it suits numbers that change often. Anchored at (0, 0).

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/text/TextSource.h"

#include <string>

namespace engine {

class Texture2D;

class LabelAtlas : public Node, public Tintable, public TextSource {
public:
    /// Null when the picture is missing or the glyphs have no size.
    static LabelAtlas* create(const std::string& text, const std::string& imagePath, int glyphWidth,
                              int glyphHeight, char firstCharacter);

    using Node::init;
    bool init(const std::string& text, const std::string& imagePath, int glyphWidth, int glyphHeight,
              char firstCharacter);

    /// One glyph for each byte. A character that the picture lacks leaves a gap.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::string displayedText() const override { return text_; }
    Texture2D* getTexture() const { return texture_; }

    void setColor(Color3 color) override { color_ = color; }
    Color3 getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

    void draw() override;

private:
    Ref<Texture2D> texture_;
    std::string text_;
    Size glyphSize_;
    uint8_t firstCharacter_ = 0;
    Color3 color_;
    uint8_t opacity_ = 255;
};

} // namespace engine
