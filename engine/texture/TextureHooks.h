#pragma once

// What the engine's textures ask of the framework above them: its path schemes, its compressed containers,
// and its own textures' share in recovering from a lost GL context.

#include "engine/texture/PixelFormat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A picture in a GPU format, which uploads itself into the texture that is bound.
class CompressedImage {
public:
    struct Layout {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t storageWidth = 0;
        uint32_t storageHeight = 0;
        PixelFormat format = PixelFormat::RGBA8888;
    };

    virtual ~CompressedImage() = default;

    virtual Layout layout() const = 0;
    virtual bool hasMask() const = 0;
    virtual bool initGLData(uint32_t glName) = 0;
    virtual bool initMaskGLData(uint32_t glName) = 0;
};

/// The base class is the engine on its own: plain image files, found by its file utilities.
class TextureHooks {
public:
    /// The hooks are not owned; null goes back to the base behaviour.
    static void install(TextureHooks* hooks);
    static TextureHooks& current();

    virtual ~TextureHooks() = default;

    /// The path to load in place of `path`.
    virtual std::string redirect(const std::string& path);
    /// Null when the file is not a compressed container.
    virtual std::unique_ptr<CompressedImage> loadCompressed(const std::string& path);
    virtual std::optional<std::vector<uint8_t>> loadFile(const std::string& path);

    /// A context is current and has its defaults; no texture has been rebuilt yet.
    virtual void onGLDefaultsSet() {}
    /// The engine has rebuilt its own textures in a new context.
    virtual void onTexturesRebuilt() {}
};

/// To be called with each new context current, the first included: sets the GL defaults and rebuilds every
/// live texture. The viewport is kept.
void onGLContextCreated();

} // namespace engine
