/*
 * Makes pictures from a file, a text or one colour, and answers questions about them through the
 * texture underneath. Each factory prepares the texture first and returns null if that fails. An
 * owning image keeps its texture in `ownedTexture_` and also points to it with `texture_`; a
 * wrapping one has the pointer alone, and the methods use the pointer in both cases. A one-colour
 * image is also its own texture's loader and paints the pixels when asked.
 */
#include "quivanelab/g2d/IImage.h"

#include "engine/texture/Image.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/PowerOfTwo.h"
#include "quivanelab/tex/QVTexture2D.h"

#include <bit>

namespace qv {

namespace {

/// Paints its texture anew after an unload or a lost context.
class SolidImage final : public IImage, public QVTexture2DListener {
public:
    // A colour without alpha is stored as plain 0, so its red, green and blue do not get into the
    // texels.
    SolidImage(int width, int height, const Color& color)
        : IImage(std::make_unique<QVTexture2D>()), size_(width, height),
          argb_(color.a != 0 ? color.toARGB() : 0) {}

    /// The padding is painted too, so that smooth sampling does not fade the edges.
    bool onContentReload(QVTexture2D* texture) override {
        engine::Image pixels;
        const uint32_t width = qvNextPOT(uint32_t(size_.width));
        const uint32_t height = qvNextPOT(uint32_t(size_.height));
        // Moves alpha from the top byte to the bottom one: 0x80112233 becomes 0x11223380.
        const uint32_t rgba = std::rotl(argb_, 8);
        // An image of 100 by 60 is painted as 128 by 64, while `size_` still gives 100 by 60 as
        // the content. The first step that fails ends the chain with false.
        return pixels.initWithSize(int(width), int(height)) &&
               pixels.setPixels(rgba, 0, 0, int(width), int(height)) &&
               texture->initWithData(pixels.getData(), engine::PixelFormat::RGBA8888, width, height, size_);
    }

private:
    engine::Size size_;
    uint32_t argb_;
};

} // namespace

IImage::IImage(QVTexture2D& texture) : texture_(&texture) {}

// `texture_` is declared before `ownedTexture_` and so reads the pointer before the move empties
// the argument. With the members swapped it would be null.
IImage::IImage(std::unique_ptr<QVTexture2D> texture)
    : texture_(texture.get()), ownedTexture_(std::move(texture)) {}

// Defined here because deleting the owned texture needs its full type, which the header only
// declares.
IImage::~IImage() = default;

std::unique_ptr<IImage> IImage::createFromFile(const std::string& path) {
    auto texture = std::make_unique<QVTexture2D>();
    if (!texture->initWithImageFile(path))
        return nullptr;
    // The constructor is protected, so `std::make_unique` cannot call it.
    return std::unique_ptr<IImage>(new IImage(std::move(texture)));
}

std::unique_ptr<IImage> IImage::createWithSize(int width, int height, const Color& color) {
    if (width <= 0 || height <= 0)
        return nullptr;
    auto image = std::make_unique<SolidImage>(width, height, color);
    // The texture is given the image itself as loader. The move hands over the pointer, so the
    // image stays at the same address.
    return image->getTexture2D()->initWithLoader(image.get()) ? std::move(image) : nullptr;
}

std::unique_ptr<IImage> IImage::createWithText(const std::string& text, const std::string& fontName,
                                               float fontSize, bool antiAlias, int stroke,
                                               const Color& color) {
    constexpr int kLeft = 0;
    auto texture = std::make_unique<QVTexture2D>(engine::defaultAlphaPixelFormat(), antiAlias);
    const bool outlined =
        stroke > 0 && texture->initWithStringCBG(text, {}, kLeft, fontName, fontSize, stroke,
                                                 COLOR_WHITE.toARGB(), color.toARGB());
    // Reached for a stroke of 0 or less, and also when the outlined text fails: plain text is then
    // tried on the same texture.
    if (!outlined && !texture->initWithString(text, {}, kLeft, fontName, fontSize))
        return nullptr;
    return std::unique_ptr<IImage>(new IImage(std::move(texture)));
}

std::unique_ptr<IImage> IImage::wrap(QVTexture2D* texture) {
    return std::unique_ptr<IImage>(texture ? new IImage(*texture) : nullptr);
}

int IImage::getWidth() const {
    return int(texture_->getContentW());
}

int IImage::getHeight() const {
    return int(texture_->getContentH());
}

uint64_t IImage::getMemSize() const {
    return texture_->getMemSize();
}

bool IImage::beginRender() {
    return texture_->beginRender() != 0;
}

std::unique_ptr<IImage> IImage::subImage(uint16_t, uint16_t, uint16_t, uint16_t) {
    return nullptr;
}

std::unique_ptr<BufferedGraphis2D> IImage::createGraphics() {
    // The context keeps a reference to this image and must not outlive it.
    return std::make_unique<BufferedGraphis2D>(*this);
}

void IImage::unload() {
    texture_->unload();
}

void IImage::reload() {
    texture_->reload();
}

} // namespace qv
