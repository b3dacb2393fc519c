#include "engine/text/LabelAtlas.h"

#include "engine/gl/QuadBatch.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <algorithm>

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& imagePath, int glyphWidth,
                               int glyphHeight, char firstCharacter) {
    return engine::create<LabelAtlas>(text, imagePath, glyphWidth, glyphHeight, firstCharacter);
}

bool LabelAtlas::init(const std::string& text, const std::string& imagePath, int glyphWidth, int glyphHeight,
                      char firstCharacter) {
    if (glyphWidth <= 0 || glyphHeight <= 0)
        return false;
    texture_ = TextureCache::sharedTextureCache()->addImage(imagePath);
    if (!texture_)
        return false;
    glyphSize_ = {glyphWidth, glyphHeight};
    firstCharacter_ = uint8_t(firstCharacter);
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize({glyphSize_.width * float(text_.size()), glyphSize_.height});
}

void LabelAtlas::draw() {
    if (!texture_)
        return;
    const auto [width, height] = glyphSize_;
    const int columns = int(texture_->getContentSize().width / width);
    // A picture that is a little lower than its glyphs still has its one row.
    const int rows = std::max(1, int(texture_->getContentSize().height / height));
    const Material material = texture_->material(texture_->defaultBlend());
    const Color4 tint = Color4::from(color_, opacity_);
    const Color4 color = texture_->hasPremultipliedAlpha() ? premultiplied(tint) : tint;
    for (size_t i = 0; i < text_.size(); ++i) {
        const int glyph = uint8_t(text_[i]) - firstCharacter_;
        if (glyph < 0 || glyph >= columns * rows)
            continue;
        const Rect source({float(glyph % columns) * width, float(glyph / columns) * height}, glyphSize_);
        quadBatch().addRect(material, {{float(i) * width, 0}, glyphSize_}, texture_->regionOf(source), color);
    }
}

} // namespace engine
