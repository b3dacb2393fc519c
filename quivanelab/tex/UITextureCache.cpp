/*
 * Makes sprites from image names through the engine's texture cache, and hands image decoding on
 * to `QVTexture2DManager`. The sprite methods need a cache object, while the shared cache and the
 * decoders are reached through static methods.
 */
#include "quivanelab/tex/UITextureCache.h"

#include "engine/base/Missing.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "quivanelab/tex/QVTexture2DManager.h"

namespace qv {

UITextureCache::~UITextureCache() = default;

engine::TextureCache* UITextureCache::sharedTextureCache() {
    // It is the registry that lets the engine's textures read scheme paths.
    QVTexture2DManager::getInstance();
    // A cache that is already installed stays, so the result may be of another class and must not
    // be cast to this one unchecked.
    if (!getSharedTextureCache())
        setSharedTextureCache(engine::makeRef<UITextureCache>());
    return getSharedTextureCache();
}

engine::Sprite* UITextureCache::spriteByName(const std::string& name) {
    engine::Texture2D* texture = addImage(name);
    // A missing picture is logged by name and gives null, so callers have to check the result.
    if (!texture)
        engine::logMissing("picture", name);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

engine::Sprite* UITextureCache::spriteByName(const std::string& name, const engine::Rect& rect) {
    // The rectangle plays no part in the lookup; it only goes to the sprite.
    engine::Texture2D* texture = addImage(name);
    if (!texture)
        engine::logMissing("picture", name);
    return texture ? engine::Sprite::createWithTexture(texture, rect) : nullptr;
}

// The decoded image belongs to the caller and is not entered in this cache.
std::unique_ptr<engine::Image> UITextureCache::createEngineImage(const std::string& path) {
    return QVTexture2DManager::createEngineImage(path);
}

std::unique_ptr<engine::Image> UITextureCache::createEngineImage(const std::string& text,
                                                                 engine::Size dimensions, int alignment,
                                                                 const std::string& fontName, float fontSize,
                                                                 int outlineWidth, uint32_t textColor,
                                                                 uint32_t outlineColor) {
    return QVTexture2DManager::createEngineImage(text, dimensions, alignment, fontName, fontSize,
                                                 outlineWidth, textColor, outlineColor);
}

} // namespace qv
