#pragma once

// Keeps one texture for each image path. The framework may install a subclass as the shared cache.

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache : public Object {
public:
    /// The shared cache, made when there is none.
    static TextureCache* sharedTextureCache();
    /// The shared cache, or null.
    static TextureCache* getSharedTextureCache();
    /// Retains `cache` and releases the one before it.
    static void setSharedTextureCache(TextureCache* cache);
    static void purgeSharedTextureCache();

    TextureCache();
    ~TextureCache() override;

    /// Finds or loads the texture; null when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    Texture2D* textureForKey(const std::string& path) const;
    size_t size() const { return textures_.size(); }

    /// A removed texture lives on for as long as something else holds it.
    void removeTextureForKey(const std::string& path);
    void removeUnusedTextures();
    void removeAllTextures();

private:
    std::unordered_map<std::string, Ref<Texture2D>> textures_;
};

} // namespace engine
