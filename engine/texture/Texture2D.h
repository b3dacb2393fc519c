#pragma once

// A GL texture for sprites and labels. It remembers how it was made, and so outlives a lost context.
// Images are premultiplied as they are uploaded; their top row is at t = 0. GL thread only.

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/gl/GLState.h"
#include "engine/gl/QuadBatch.h"
#include "engine/texture/PixelFormat.h"

#include <functional>
#include <span>
#include <string>

namespace engine {

class CompressedImage;
class Image;

/// Every init replaces what the texture held; one that fails leaves it empty, of size 0, drawing nothing.
class Texture2D : public Object {
public:
    /// Fills every live texture again, after the context was replaced.
    static void rebuildAll();

    Texture2D();
    ~Texture2D() override;

    /// An image file or a compressed container, through the TextureHooks.
    bool initWithFile(const std::string& path);
    /// Keeps the image for rebuilding.
    bool initWithImage(Image image);
    /// Calls `paint` now and for every rebuild, so that no pixels stay in memory.
    bool initWithPainter(std::function<Image()> paint);
    /// Texels of an uncompressed format as they are stored, `pixelsWide` x `pixelsHigh`, top row first and
    /// rows unpadded, with straight alpha; the picture is the top left `contentSize` of them. `texels` is
    /// called now and for every rebuild, so that its owner can keep them in step with `updateTexels`.
    bool initWithTexels(PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize,
                        std::function<std::span<const uint8_t>()> texels);
    /// The data stays the caller's, so the texture is empty after a context loss.
    bool initWithCompressedData(CompressedImage* data);
    /// Outlined text. Alignments: 0 left or top, 1 centre, 2 right or bottom. Colours are 0xAARRGGBB.
    bool initWithStringCBG(const std::string& text, Size dimensions, int horizontalAlignment,
                           int verticalAlignment, const std::string& fontName, float fontSize,
                           int outlineWidth, uint32_t textColor, uint32_t outlineColor);

    /// Overwrites part of an uncompressed texture. A rebuild forgets it, unless the painter repeats it.
    bool updateRegion(const Image& image, int x, int y);
    /// Overwrites a rectangle of a texture made from texels with texels of its format, rows unpadded.
    bool updateTexels(std::span<const uint8_t> texels, int x, int y, int width, int height);

    uint32_t getName() const { return name_; }
    uint32_t getNameMask() const { return maskName_; }
    /// The picture's size; the storage of a compressed texture may be larger.
    const Size& getContentSize() const { return contentSize_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    float getMaxS() const;
    float getMaxT() const;
    PixelFormat getPixelFormat() const { return pixelFormat_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// True when the picture came without an alpha channel.
    bool isOpaque() const { return opaque_; }
    /// The file it was loaded from, as the caller named it; empty for any other texture.
    const std::string& getPath() const { return path_; }
    /// Null while the texture is empty.
    const ShaderProgram* getShaderProgram() const;

    /// Smooth sampling (the default) or pixel-exact sampling. A rebuild keeps it; a file or compressed init
    /// starts smooth again.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    /// The blend that suits this texture's alpha.
    BlendFunc defaultBlend() const;
    Material material(BlendFunc blend) const;
    /// Coordinates that show `rect` (pixels from the picture's top left) upright where y points up.
    TexRegion regionOf(const Rect& rect) const;

    void bindTexture() const;
    /// Draws the whole storage, in the current blend and the colour (1, 1, 1, opacity).
    void drawAtPointOpacity(Point point, float opacity) const;

private:
    bool initWithSource(std::function<bool()> fill);
    bool loadFile(const std::string& path);
    bool upload(Image image);
    bool upload(CompressedImage& data);
    bool upload(PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize,
                std::span<const uint8_t> texels);
    void setFilter(uint32_t filter);
    void clear();

    std::function<bool()> fill_;
    std::string path_;
    uint32_t name_ = 0;
    uint32_t maskName_ = 0;
    uint32_t generation_ = 0;
    Size contentSize_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    TextureParameters parameters_;
    bool premultiplied_ = false;
    bool opaque_ = false;
    bool fromTexels_ = false;
};

} // namespace engine
