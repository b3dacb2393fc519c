/*
 * Shows a rectangle of a texture as one quad. The create functions resolve a path or frame name to
 * a texture and return null if there is none; those that need the picture log the miss. The
 * material, region and vertex colour are worked out afresh for each draw, and ProgressTimer uses
 * the same three to draw a part of the sprite.
 */
#include "engine/sprite/Sprite.h"

#include "engine/base/Missing.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace engine {
namespace {

Texture2D* requiredTexture(const std::string& path) {
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(path);
    if (!texture)
        logMissing("picture", path);
    return texture;
}

} // namespace

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& path) {
    return createWithTexture(requiredTexture(path));
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    return createWithTexture(requiredTexture(path), rect);
}

Sprite* Sprite::find(const std::string& path) {
    // Skips requiredTexture, so a picture that may be absent gives null without this class logging
    // it.
    return createWithTexture(TextureCache::sharedTextureCache()->addImage(path));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, {{}, texture->getContentSize()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture)
        return nullptr;
    Sprite* const sprite = create();
    sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame)
        logMissing("sprite frame", name);
    return frame ? createWithTexture(frame->texture, frame->rect) : nullptr;
}

Sprite::Sprite() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& path) {
    return initWithTexture(requiredTexture(path));
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // The null test must come first, as the texture's size is read right after it.
    return texture && initWithTexture(texture, {{}, texture->getContentSize()});
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture)
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // The rectangle and content size stay as they were, so a texture of another size needs
    // setTextureRect as well.
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // The content size follows the rectangle, so it replaces any size set before.
    setContentSize(rect.size);
}

BlendFunc Sprite::getBlendFunc() const {
    // A blend set on the sprite wins, then the texture's own default. The fallback is evaluated
    // even when a blend is set, so the null test is needed in both cases.
    return blend_.value_or(texture_ ? texture_->defaultBlend() : kBlendPremultiplied);
}

void Sprite::draw() {
    // An invisible or empty sprite adds no quad to the batch.
    if (opacity_ != 0 && !rect_.empty())
        quadBatch().addRect(material(), {{}, rect_.size}, region(), vertexColor());
}

Material Sprite::material() const {
    return texture_ ? texture_->material(getBlendFunc()) : Material{};
}

TexRegion Sprite::region() const {
    TexRegion region = texture_ ? texture_->regionOf(rect_) : TexRegion{};
    // Swapping texture coordinates mirrors the picture within the same quad, so position and
    // content size do not change.
    if (flipX_)
        std::swap(region.s0, region.s1);
    if (flipY_)
        std::swap(region.t0, region.t1);
    return region;
}

Color4 Sprite::vertexColor() const {
    // A blend that takes the source as it is leaves the fading to the colour.
    const Color4 color = Color4::from(color_, opacity_);
    // At opacity 128, a source factor of one would add the colour at full strength, so its
    // channels are scaled to about half here. Other blends get the plain colour, since scaling it
    // here as well could fade it twice.
    return getBlendFunc().source == BlendFunc::kOne ? premultiplied(color) : color;
}

} // namespace engine
