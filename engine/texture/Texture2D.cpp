#include "engine/texture/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/gl/UnitBinding.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextImage.h"
#include "engine/texture/Image.h"
#include "engine/texture/TextureHooks.h"

#include <GLES2/gl2.h>

#include <optional>
#include <unordered_set>

namespace engine {
namespace {

constexpr GLint kUnpackAlignment = 4;

/// Never destroyed, so that static objects may hold textures.
std::unordered_set<Texture2D*>& liveTextures() {
    static auto* const textures = new std::unordered_set<Texture2D*>;
    return *textures;
}

/// Leaves the new texture bound.
uint32_t createForUpload(const TextureParameters& parameters) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, kUnpackAlignment);
    return gl::createTexture(parameters);
}

/// How GL takes texels of an uncompressed format.
struct TexelLayout {
    GLenum format = 0;
    GLenum type = 0;
    int bytes = 0;
    bool alpha = false;
};

std::optional<TexelLayout> texelLayoutOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return TexelLayout{GL_RGBA, GL_UNSIGNED_BYTE, 4, true};
    case PixelFormat::RGB888:
        return TexelLayout{GL_RGB, GL_UNSIGNED_BYTE, 3, false};
    case PixelFormat::RGB565:
        return TexelLayout{GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, false};
    case PixelFormat::A8:
        return TexelLayout{GL_ALPHA, GL_UNSIGNED_BYTE, 1, true};
    case PixelFormat::I8:
        return TexelLayout{GL_LUMINANCE, GL_UNSIGNED_BYTE, 1, false};
    case PixelFormat::AI88:
        return TexelLayout{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2, true};
    case PixelFormat::RGBA4444:
        return TexelLayout{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2, true};
    case PixelFormat::RGB5A1:
        return TexelLayout{GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2, true};
    default:
        return std::nullopt;
    }
}

/// Sends unpadded rows of texels: with the largest unpack alignment that a texel's size allows, and the one
/// that was set before restored afterwards.
template <typename Upload> void withTexelAlignment(const TexelLayout& layout, const Upload& upload) {
    GLint before = kUnpackAlignment;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &before);
    glPixelStorei(GL_UNPACK_ALIGNMENT, layout.bytes % 4 == 0 ? 4 : layout.bytes % 2 == 0 ? 2 : 1);
    upload();
    glPixelStorei(GL_UNPACK_ALIGNMENT, before);
}

} // namespace

void Texture2D::rebuildAll() {
    // A painter may make or release textures of its own.
    const std::vector<Ref<Texture2D>> textures(liveTextures().begin(), liveTextures().end());
    for (const auto& texture : textures) {
        texture->clear();
        if (texture->fill_ && !texture->initWithSource(texture->fill_))
            log("texture \"%s\" could not be rebuilt", texture->path_.c_str());
    }
}

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    clear();
}

bool Texture2D::initWithFile(const std::string& path) {
    path_ = path;
    parameters_ = {};
    return initWithSource([this] { return loadFile(path_); });
}

bool Texture2D::initWithImage(Image image) {
    image.premultiplyAlpha();
    return initWithPainter([kept = std::move(image)] { return kept; });
}

bool Texture2D::initWithPainter(std::function<Image()> paint) {
    path_.clear();
    return initWithSource([this, paint = std::move(paint)] { return upload(paint()); });
}

bool Texture2D::initWithTexels(PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize,
                               std::function<std::span<const uint8_t>()> texels) {
    path_.clear();
    return initWithSource([=, this, texels = std::move(texels)] {
        return upload(format, pixelsWide, pixelsHigh, contentSize, texels());
    });
}

bool Texture2D::initWithCompressedData(CompressedImage* data) {
    path_.clear();
    parameters_ = {};
    const bool filled = initWithSource([&] { return data && upload(*data); });
    fill_ = nullptr;
    return filled;
}

bool Texture2D::initWithStringCBG(const std::string& text, Size dimensions, int horizontalAlignment,
                                  int verticalAlignment, const std::string& fontName, float fontSize,
                                  int outlineWidth, uint32_t textColor, uint32_t outlineColor) {
    const TextRequest request{
        .text = text,
        .face = fontName,
        .size = int(fontSize),
        .width = int(dimensions.width),
        .height = int(dimensions.height),
        .alignment = alignmentCode(TextAlignment{horizontalAlignment}, VerticalAlignment{verticalAlignment}),
        .outlineWidth = outlineWidth,
        .color = textColor,
        .outlineColor = outlineColor,
    };
    return initWithPainter([request] { return renderText(request); });
}

bool Texture2D::initWithSource(std::function<bool()> fill) {
    clear();
    if (!fill()) {
        clear();
        fill_ = nullptr;
        return false;
    }
    fill_ = std::move(fill);
    return true;
}

bool Texture2D::loadFile(const std::string& path) {
    if (path.empty())
        return false;
    TextureHooks& hooks = TextureHooks::current();
    const std::string actualPath = hooks.redirect(path);
    if (const auto compressed = hooks.loadCompressed(actualPath))
        return upload(*compressed);

    const auto bytes = hooks.loadFile(actualPath);
    Image image;
    return bytes && image.initWithImageData(*bytes, Image::formatOfPath(actualPath)) &&
           upload(std::move(image));
}

bool Texture2D::upload(Image image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    if (image.isEmpty() || std::max(width, height) > gl::maxTextureSize())
        return false;
    image.premultiplyAlpha();

    // No padding: a clamped texture without mipmaps may have any size.
    generation_ = gl::contextGeneration();
    name_ = createForUpload(parameters_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getData().data());

    contentSize_ = {width, height};
    pixelsWide_ = width;
    pixelsHigh_ = height;
    pixelFormat_ = PixelFormat::RGBA8888;
    premultiplied_ = true;
    opaque_ = !image.hasAlpha();
    return true;
}

/// A colour or mask upload that GL refuses fails the texture, and `initWithSource` deletes its names: a
/// texture kept without its mask would draw its transparent parts as solid colour.
bool Texture2D::upload(CompressedImage& data) {
    generation_ = gl::contextGeneration();
    name_ = createForUpload(parameters_);
    if (!data.initGLData(name_))
        return false;
    if (data.hasMask()) {
        maskName_ = createForUpload(parameters_);
        if (!data.initMaskGLData(maskName_))
            return false;
    }

    const CompressedImage::Layout layout = data.layout();
    contentSize_ = {layout.width, layout.height};
    pixelsWide_ = int(layout.storageWidth);
    pixelsHigh_ = int(layout.storageHeight);
    pixelFormat_ = layout.format;
    return pixelsWide_ > 0 && pixelsHigh_ > 0;
}

bool Texture2D::upload(PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize,
                       std::span<const uint8_t> texels) {
    const auto layout = texelLayoutOf(format);
    if (!layout || pixelsWide <= 0 || pixelsHigh <= 0 ||
        std::max(pixelsWide, pixelsHigh) > gl::maxTextureSize() ||
        texels.size() != size_t(pixelsWide) * size_t(pixelsHigh) * size_t(layout->bytes))
        return false;
    generation_ = gl::contextGeneration();
    name_ = gl::createTexture(parameters_);
    withTexelAlignment(*layout, [&] {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(layout->format), pixelsWide, pixelsHigh, 0, layout->format,
                     layout->type, texels.data());
    });

    contentSize_ = contentSize;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    pixelFormat_ = format;
    premultiplied_ = false;
    opaque_ = !layout->alpha;
    fromTexels_ = true;
    return true;
}

bool Texture2D::updateTexels(std::span<const uint8_t> texels, int x, int y, int width, int height) {
    const auto layout = fromTexels_ ? texelLayoutOf(pixelFormat_) : std::nullopt;
    if (!layout || width <= 0 || height <= 0 || x < 0 || y < 0 || width > pixelsWide_ - x ||
        height > pixelsHigh_ - y || texels.size() != size_t(width) * size_t(height) * size_t(layout->bytes))
        return false;
    gl::bindTexture(name_);
    withTexelAlignment(*layout, [&] {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout->format, layout->type, texels.data());
    });
    return true;
}

bool Texture2D::updateRegion(const Image& image, int x, int y) {
    const bool madeFromImage = premultiplied_;
    if (!madeFromImage || image.isEmpty() || x < 0 || y < 0 || image.getWidth() > pixelsWide_ - x ||
        image.getHeight() > pixelsHigh_ - y)
        return false;
    Image patch = image;
    patch.premultiplyAlpha();
    gl::bindTexture(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, kUnpackAlignment);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.getWidth(), patch.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.getData().data());
    opaque_ = opaque_ && !patch.hasAlpha();
    return true;
}

void Texture2D::clear() {
    // The names of a lost context may already belong to other textures.
    if (generation_ == gl::contextGeneration()) {
        gl::deleteTexture(name_);
        gl::deleteTexture(maskName_);
    }
    name_ = 0;
    maskName_ = 0;
    contentSize_ = {};
    pixelsWide_ = 0;
    pixelsHigh_ = 0;
    premultiplied_ = false;
    opaque_ = false;
    fromTexels_ = false;
}

float Texture2D::getMaxS() const {
    return name_ ? contentSize_.width / float(pixelsWide_) : 0;
}

float Texture2D::getMaxT() const {
    return name_ ? contentSize_.height / float(pixelsHigh_) : 0;
}

const ShaderProgram* Texture2D::getShaderProgram() const {
    if (name_ == 0)
        return nullptr;
    return maskName_ ? &ShaderProgram::masked() : &ShaderProgram::textured();
}

void Texture2D::setAntiAliasTexParameters() {
    setFilter(TextureParameters::kLinear);
}

void Texture2D::setAliasTexParameters() {
    setFilter(TextureParameters::kNearest);
}

void Texture2D::setFilter(uint32_t filter) {
    parameters_.minFilter = filter;
    parameters_.magFilter = filter;
    gl::setTextureParameters(name_, parameters_);
    gl::setTextureParameters(maskName_, parameters_);
}

BlendFunc Texture2D::defaultBlend() const {
    return premultiplied_ ? kBlendPremultiplied : kBlendStraightAlpha;
}

Material Texture2D::material(BlendFunc blend) const {
    return {getShaderProgram(), name_, maskName_, blend, opaque_};
}

TexRegion Texture2D::regionOf(const Rect& rect) const {
    if (name_ == 0)
        return {};
    const auto width = float(pixelsWide_);
    const auto height = float(pixelsHigh_);
    return {rect.minX() / width, rect.maxY() / height, rect.maxX() / width, rect.minY() / height};
}

void Texture2D::bindTexture() const {
    gl::bindTextures(gl::kEngineTextureUnits, name_, maskName_);
}

void Texture2D::drawAtPointOpacity(Point point, float opacity) const {
    const Size storage{pixelsWide_, pixelsHigh_};
    quadBatch().addRect(material(gl::blend()), {point, storage}, regionOf({{}, storage}),
                        vertexColor(1, 1, 1, opacity));
}

} // namespace engine
