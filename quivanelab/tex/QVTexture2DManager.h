#pragma once

// The registry of the framework's textures. It rebuilds them after a lost context, totals their memory,
// decides which file a texture really loads, and serves the engine's own textures the same files.

#include "engine/base/Geometry.h"
#include "quivanelab/g2d/Blend.h"
#include "quivanelab/tex/GpuFormats.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
}

namespace qv {

class QVTexture2D;

class QVTexture2DManager {
public:
    /// The registry made last. When there is none, a plain one.
    static QVTexture2DManager* getInstance();

    /// Becomes the instance, and takes over the textures that exist.
    QVTexture2DManager();
    virtual ~QVTexture2DManager();
    QVTexture2DManager(const QVTexture2DManager&) = delete;
    QVTexture2DManager& operator=(const QVTexture2DManager&) = delete;

    /// The file to read in place of an image file. Any thread.
    virtual std::string redirectTextureFile(const std::string& path);
    /// Waits for any pass over the textures to end, and does nothing else.
    virtual void onMemWarning(uint16_t level);
    virtual void reloadAllTextures();
    virtual void unloadAllTextures();

    /// For the texture's constructor and destructor. Any thread.
    void addTexture(QVTexture2D* texture);
    void removeTexture(QVTexture2D* texture);

    size_t getTextureCount() const;
    uint64_t allTexMemSize() const;
    void dumpTextureInfo() const;

    /// Decodes a JPEG file (by its ending) or else a PNG file, to straight alpha. Null when the file is
    /// missing and, after a message box, when it is corrupt. Any thread.
    static std::unique_ptr<engine::Image> createEngineImage(const std::string& path);
    /// Text with straight alpha, outlined when `outlineWidth` is above 0. Dimensions of 0 take the text's
    /// own; the alignment is 0 left, 1 centre, 2 right. Null when it cannot be rendered.
    static std::unique_ptr<engine::Image> createEngineImage(const std::string& text, engine::Size dimensions,
                                                            int alignment, const std::string& fontName,
                                                            float fontSize, int outlineWidth,
                                                            uint32_t textColor, uint32_t outlineColor);
    /// Prints the red bytes, a column of the image to a line.
    static void printHexImage(const engine::Image& image);

    /// Asks the GPU which compressed families it has, the first time only.
    static void listSupportCompressedFormats();
    static bool isSupportPVR();
    static bool isSupportATC();
    static bool isSupportS3TC();
    static bool isSupportETC();

    /// The GL units (GL_TEXTURE1 and GL_TEXTURE0 at start) that alpha masks and pictures are bound on and
    /// sampled from. False, and nothing changes, for a unit that the context may lack. GL thread only.
    static bool setActiveMaskTexture(uint32_t unit);
    static bool setActiveNormalTexture(uint32_t unit);

    static constexpr Blend getOpacityBlend() { return BLEND_ALPHA; }
    static constexpr Blend getTransparentBlend() { return BLEND_ALPHA; }
    static constexpr Blend getEffectBlend() { return BLEND_ALPHA; }

private:
    /// What the probe found by extension name, false until it ran.
    static constexpr bool& s_gIsPVRTCsupported = probedGpuFormats.pvrtc;
    static constexpr bool& s_gIsATITCsupported = probedGpuFormats.atc;
    static constexpr bool& s_gIsS3TCsupported = probedGpuFormats.s3tc;
    static constexpr bool& s_gIsETCsupported = probedGpuFormats.etc1;
    /// GL's list of the compressed formats it takes, zero-filled and then filled by the first probe and
    /// kept: that it exists is what makes every later probe return at once.
    static inline std::unique_ptr<int32_t[]> s_gSupportCompressedFormats;
    static inline int32_t s_gSupportCompressedFormatsCount = 0;
};

} // namespace qv
