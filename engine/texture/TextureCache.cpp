#include "engine/texture/TextureCache.h"

#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

/// Never destroyed: by the time the process ends there is no GL context to delete textures in.
Ref<TextureCache>& shared() {
    static auto* const cache = new Ref<TextureCache>;
    return *cache;
}

} // namespace

TextureCache* TextureCache::sharedTextureCache() {
    if (!shared())
        shared() = makeRef<TextureCache>();
    return shared();
}

TextureCache* TextureCache::getSharedTextureCache() {
    return shared();
}

void TextureCache::setSharedTextureCache(TextureCache* cache) {
    shared() = cache;
}

void TextureCache::purgeSharedTextureCache() {
    shared().reset();
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* known = textureForKey(path))
        return known;
    const auto texture = makeRef<Texture2D>();
    if (!texture->initWithFile(path))
        return nullptr;
    return textures_[path] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

} // namespace engine
