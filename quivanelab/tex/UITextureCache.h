#pragma once

// The engine's texture cache as the game's screens use it: with sprites by image name, and with the
// framework's image decoders for controls that work on pixels.

#include "engine/base/Geometry.h"
#include "engine/texture/TextureCache.h"
#include "quivanelab/core/Locks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace qv {

class UITextureCache : public engine::TextureCache {
public:
    /// The engine's shared cache, whatever its class. When there is none, one of these is installed.
    static engine::TextureCache* sharedTextureCache();

    ~UITextureCache() override;

    /// An autoreleased sprite of the image, or of a rectangle of it. Null when there is no such image.
    engine::Sprite* spriteByName(const std::string& name);
    engine::Sprite* spriteByName(const std::string& name, const engine::Rect& rect);

    /// As those of `QVTexture2DManager`.
    static std::unique_ptr<engine::Image> createEngineImage(const std::string& path);
    static std::unique_ptr<engine::Image> createEngineImage(const std::string& text, engine::Size dimensions,
                                                            int alignment, const std::string& fontName,
                                                            float fontSize, int outlineWidth,
                                                            uint32_t textColor, uint32_t outlineColor);

private:
    // Kept for the cache's users to come; nothing reads them yet.
    int32_t state_ = 0;
    ReentrantLock lock_;
};

} // namespace qv
