#pragma once

// The framework's GL texture. A picture goes into the top left of power-of-two storage, and the texture
// remembers how it was made, so it can drop that storage on request and come back after a lost context.
//
// On the GL thread an init uploads at once. On a loading thread it only reads and decodes, and the upload
// waits for the first `beginRender` or draw. Everything else is for the GL thread.

#include "engine/base/Geometry.h"
#include "engine/gl/GLState.h"
#include "engine/texture/PixelFormat.h"
#include "quivanelab/core/Locks.h"
#include "quivanelab/core/TaskManager.h"
#include "quivanelab/g2d/Color.h"
#include "quivanelab/g2d/Quad.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Image;
class ShaderProgram;
} // namespace engine

namespace qv {

class CompressedTextureData;
class QVTexture2D;

/// Fills a texture whose picture only its owner can make.
class QVTexture2DListener {
public:
    virtual ~QVTexture2DListener() = default;

    /// True when the listener has filled the texture.
    virtual bool onContentReload(QVTexture2D* texture) = 0;
};

class QVTexture2D : public Runnable {
public:
    /// `pixelFormat` is for pictures with an alpha channel; the others are stored as RGB888, or as RGB565
    /// when their source has fewer than 8 bits a component.
    explicit QVTexture2D(engine::PixelFormat pixelFormat = engine::defaultAlphaPixelFormat(),
                         bool antialias = true, uint32_t wrap = engine::TextureParameters::kClampToEdge);
    ~QVTexture2D() override;
    QVTexture2D(const QVTexture2D&) = delete;
    QVTexture2D& operator=(const QVTexture2D&) = delete;

    /// An image file or a compressed container, after the registry's redirection.
    bool initWithImageFile(const std::string& path);
    /// The same by way of `run`, on the calling thread. Always true: a texture that failed draws nothing.
    bool initWithImageFileAsync(const std::string& path);
    /// Reads and decodes the file that the texture was made from.
    void run(const std::string& name) override;

    /// The image must outlive the texture, which is rebuilt from it.
    bool initWithImage(const engine::Image* image);
    /// Keeps no record of the image: only a listener can bring such a texture back.
    bool initWithImageData(const engine::Image* image);
    /// Exactly `width` x `height` texels in an uncompressed format. Keeps no record either.
    bool initWithData(std::span<const uint8_t> data, engine::PixelFormat pixelFormat, uint32_t width,
                      uint32_t height, engine::Size contentSize);
    /// As `initWithData` with texels that are all transparent black, which `updateRegion` then paints,
    /// without a picture of the whole in memory.
    bool initCleared(engine::PixelFormat pixelFormat, uint32_t width, uint32_t height);

    /// White text. Dimensions of 0 take the text's own; the alignment is 0 left, 1 centre, 2 right.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, engine::Size dimensions, int alignment,
                        const std::string& fontName, float fontSize);
    /// Outlined text. Colours are 0xAARRGGBB.
    bool initWithStringCBG(const std::string& text, engine::Size dimensions, int alignment,
                           const std::string& fontName, float fontSize, int outlineWidth, uint32_t textColor,
                           uint32_t outlineColor);

    /// Replaces a rectangle of a texture made by `initWithData` with texels of its format, on the GL thread.
    /// False when it holds no such storage, or the rectangle does not fit in it.
    bool updateRegion(std::span<const uint8_t> texels, uint32_t x, uint32_t y, uint32_t width,
                      uint32_t height);

    /// Has the listener fill the texture now, and whenever it must be rebuilt. The listener is not owned.
    bool initWithLoader(QVTexture2DListener* listener);
    /// The same without filling it now.
    void setContentListener(QVTexture2DListener* listener) { listener_ = listener; }

    /// Uploads what is waiting. The GL name, or 0 when there is nothing to draw.
    uint32_t beginRender();

    // All draw through the model-view matrix in the current blend, the picture's first row at the smaller y.
    void drawAtPoint(engine::Point point) { drawAtPointOpacity(point, 1); }
    void drawAtPointOpacity(engine::Point point, float opacity);
    void drawInRect(const engine::Rect& rect);
    void drawQuard(const QuadCorners& vertices, const QuadCorners& texcoords, const Color& color);
    void drawQuards(std::span<const QuadCorners> vertices, std::span<const QuadCorners> texcoords,
                    const Color& color);
    /// `count` quads of a GL array buffer of `_Quard_4V`, from byte `offset` on, as a tile set keeps one
    /// for each tile. Uploads nothing first: a texture without storage draws nothing.
    void drawQuardsBuffer(uint32_t buffer, uint32_t offset, uint32_t count, const Color& color);
    /// A triangle fan about the first vertex.
    void drawFan(std::span<const engine::Point> vertices, std::span<const engine::Point> texcoords,
                 const Color& color);

    void setTexParameters(const engine::TextureParameters& parameters);
    const engine::TextureParameters& getTexParameters() const { return parameters_; }
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    /// Mipmaps are never built.
    void generateMipmap() {}
    bool hasMipmaps() const { return false; }

    /// Every upload chooses the program anew.
    const engine::ShaderProgram* getShaderProgram() const { return shader_; }
    void setShaderProgram(const engine::ShaderProgram* program) { shader_ = program; }

    // The sizes survive `unload`.
    uint32_t getContentW() const { return uint32_t(layout_.content.width); }
    uint32_t getContentH() const { return uint32_t(layout_.content.height); }
    const engine::Size& getContentSize() const { return layout_.content; }
    uint32_t getPow2W() const { return layout_.storageWidth; }
    uint32_t getPow2H() const { return layout_.storageHeight; }
    /// The texture coordinates of the picture's far edges.
    float getMaxS() const { return layout_.maxS; }
    float getMaxT() const { return layout_.maxT; }
    engine::PixelFormat getPixelFormat() const { return layout_.format; }
    bool hasPremultipliedAlpha() const { return layout_.premultiplied; }
    uint32_t getGLName() const { return name_; }
    uint32_t getGLMaskName() const { return maskName_; }

    /// The figure that memory budgets count with, which for compressed formats is above the real one.
    /// 0 while the texture holds nothing.
    uint32_t bitsPerPixelForFormat() const;
    uint64_t getMemSize() const;

    /// No init outlasts its call.
    bool isAsyncLoading() const { return false; }
    void setAnsyncPriority(int) {}

    /// What the texture was made from, for diagnostics.
    std::string getCreateRes() const;
    std::string getCreateDesc() const;

    /// Drops the storage until `reload`. Meanwhile nothing is uploaded or drawn.
    void unload();
    void reload();
    /// Builds a loaded texture again, from its listener or from what it was made from.
    void reloadContext();
    /// Frees the storage and whatever waits for upload.
    void release();

private:
    /// How many textures exist, on any thread.
    static inline AtomicInteger g_qvTextureCount{0};

    struct CreateInfo {
        enum class Kind { None, ImageFile, Image, Text };

        Kind kind = Kind::None;
        /// After redirection.
        std::string path = {};
        const engine::Image* image = nullptr;
        std::string text = {};
        engine::Size dimensions = {};
        int alignment = 0;
        std::string fontName = {};
        float fontSize = 0;
        int outlineWidth = 0;
        uint32_t textColor = 0;
        uint32_t outlineColor = 0;
    };

    struct Layout {
        engine::PixelFormat format = engine::PixelFormat::RGBA8888;
        engine::Size content;
        uint32_t storageWidth = 0;
        uint32_t storageHeight = 0;
        float maxS = 0;
        float maxT = 0;
        /// As the picture came, until it is uploaded; the stored texels are taken as straight.
        bool premultiplied = false;

        static Layout of(engine::PixelFormat format, engine::Size content, engine::Size used,
                         uint32_t storageWidth, uint32_t storageHeight);
    };

    /// A picture between decoding and upload: plain texels or compressed data.
    struct Pending;

    std::unique_ptr<Pending> formatFile(const std::string& path) const;
    std::unique_ptr<Pending> _formatTextureWithImage(const engine::Image* image) const;
    static std::unique_ptr<Pending> _formatTextureWithCompressed(std::unique_ptr<CompressedTextureData> data);
    bool accept(std::unique_ptr<Pending> pending, const CreateInfo* origin);
    bool beginDataToGL();
    bool _initGLData(const Pending& pending);
    bool _initCompressedGLData(CompressedTextureData& data);
    void deleteStorage();
    void rebuildFromRecord();
    void drawWhole(const engine::Rect& rect, const Color& color);
    engine::Material material() const;

    /// Lets the registry visit a texture that a loading thread is still filling.
    mutable std::recursive_mutex mutex_;
    const engine::PixelFormat requestedFormat_;
    engine::TextureParameters parameters_;
    Layout layout_;
    CreateInfo createInfo_;
    std::unique_ptr<Pending> pending_;
    QVTexture2DListener* listener_ = nullptr;
    const engine::ShaderProgram* shader_ = nullptr;
    uint32_t name_ = 0;
    uint32_t maskName_ = 0;
    /// The context that the names belong to.
    uint32_t generation_ = 0;
    bool loaded_ = true;
};

} // namespace qv
