/*
 * Holds one GL texture and carries pictures into it in two steps. The init methods decode a file,
 * image, text or raw texels into a `Pending`, and `accept` stores it. On the GL thread the upload
 * follows at once; otherwise `beginRender` makes it at the next draw. A creation record, or a
 * listener, lets the texture be rebuilt after `unload` or the loss of the GL context. Methods that
 * hold `mutex_` call others that lock it again, so it has to be a recursive mutex.
 */
#include "quivanelab/tex/QVTexture2D.h"

#include "engine/base/Log.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/text/TextAlignment.h"
#include "engine/texture/Image.h"
#include "quivanelab/tex/PowerOfTwo.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/tex/Texels.h"
#include "quivanelab/tex/compressed/CompressedTextureData.h"

#include <GLES2/gl2.h>

#include <utility>

namespace qv {

using engine::PixelFormat;
using engine::TextureParameters;
namespace gl = engine::gl;

namespace {

/// By pixel format.
constexpr uint8_t kBudgetedBitsPerPixel[] = {32, 24, 16, 8, 8, 16, 16, 16, 8, 2, 24, 24, 0, 16};

/// An opaque picture takes the smallest format that holds its colours.
PixelFormat storageFormatOf(const engine::Image& image, PixelFormat requested) {
    // The requested format counts only for pictures with alpha. An opaque one becomes RGB888 or
    // RGB565 by its depth, whatever was asked for.
    if (!image.hasAlpha())
        return image.getBitsPerComponent() >= 8 ? PixelFormat::RGB888 : PixelFormat::RGB565;
    // A8 has no room for colours, so a picture with alpha is widened to RGBA8888 instead.
    return requested == PixelFormat::A8 ? PixelFormat::RGBA8888 : requested;
}

/// Before there was a context the limit is unknown, and the upload finds out.
bool exceedsGpuLimit(uint32_t width, uint32_t height) {
    const int limit = gl::maxTextureSize();
    return limit > 0 && std::max(width, height) > uint32_t(limit);
}

// Views the elements as one run of floats without copying them. This holds only for element types
// that consist of floats and nothing else, and the result must not outlive the points.
template <typename Element> std::span<const float> asFloats(std::span<const Element> points) {
    return {reinterpret_cast<const float*>(points.data()), points.size_bytes() / sizeof(float)};
}

/// GL may hand out a name that it does not take for a texture; it is used all the same.
uint32_t createTexture(const TextureParameters& parameters) {
    const uint32_t name = gl::createTexture(parameters);
    if (!glIsTexture(name))
        engine::log("!!!!!!!!!!!!!!!!!!glIsTexture(%d)", int(name));
    return name;
}

engine::Color4 vertexColor(const Color& color) {
    return engine::vertexColor(color.r, color.g, color.b, color.a);
}

} // namespace

// A decoded picture between its init and its upload. The texels are in one of three places,
// `texels`, `borrowed` or `compressed`, unless `cleared` asks for empty storage.
struct QVTexture2D::Pending {
    Layout layout;
    std::vector<uint8_t> texels;
    /// The caller's texels, in place of `texels`, for an upload that is made before the init returns.
    std::span<const uint8_t> borrowed;
    std::unique_ptr<CompressedTextureData> compressed;
    /// Nothing to upload: the storage is made transparent black.
    bool cleared = false;

    // Borrowed texels take precedence; where there are none, the picture's own copy is used.
    std::span<const uint8_t> uncompressed() const { return borrowed.empty() ? texels : borrowed; }
};

QVTexture2D::Layout QVTexture2D::Layout::of(PixelFormat format, engine::Size content, engine::Size used,
                                            uint32_t storageWidth, uint32_t storageHeight) {
    // The part of the storage that the picture covers, as a texture coordinate: 100 texels in a
    // storage 128 wide give 0.78125. A storage size of 0 gives 0 instead of a division by zero.
    const auto share = [](float part, uint32_t whole) { return whole > 0 ? part / float(whole) : 0; };
    return {format,
            content,
            storageWidth,
            storageHeight,
            share(used.width, storageWidth),
            share(used.height, storageHeight)};
}

// The requested format is only noted here and used when an image is decoded. The manager gets a
// pointer to this texture, which the destructor has to take out again.
QVTexture2D::QVTexture2D(PixelFormat pixelFormat, bool antialias, uint32_t wrap)
    : requestedFormat_(pixelFormat) {
    const uint32_t filter = antialias ? TextureParameters::kLinear : TextureParameters::kNearest;
    parameters_ = {filter, filter, wrap, wrap};
    g_qvTextureCount.incrementAndGet();
    QVTexture2DManager::getInstance()->addTexture(this);
}

QVTexture2D::~QVTexture2D() {
    QVTexture2DManager::getInstance()->removeTexture(this);
    engine::log("QVTexture2D::destory [%d] - %s \n", g_qvTextureCount.decrementAndGet(),
                getCreateRes().c_str());
    release();
}

// Loading

bool QVTexture2D::initWithImageFile(const std::string& path) {
    const CreateInfo origin{.kind = CreateInfo::Kind::ImageFile,
                            .path = QVTexture2DManager::getInstance()->redirectTextureFile(path)};
    return accept(formatFile(origin.path), &origin);
}

// The file is decoded within this call, on the calling thread, and the result does not tell
// whether that worked. The record is written first, because `run` takes the path from it; it also
// stays after a failure, so a reload tries the file again.
bool QVTexture2D::initWithImageFileAsync(const std::string& path) {
    std::string redirected = QVTexture2DManager::getInstance()->redirectTextureFile(path);
    const std::lock_guard lock(mutex_);
    createInfo_ = {.kind = CreateInfo::Kind::ImageFile, .path = std::move(redirected)};
    run("");
    return true;
}

void QVTexture2D::run(const std::string& /*name*/) {
    const std::lock_guard lock(mutex_);
    if (createInfo_.kind == CreateInfo::Kind::ImageFile)
        accept(formatFile(createInfo_.path), nullptr);
}

// The record refers to the image itself, and `rebuildFromRecord` reads it again, so the image must
// still exist when the texture is rebuilt.
bool QVTexture2D::initWithImage(const engine::Image* image) {
    const CreateInfo origin{.kind = CreateInfo::Kind::Image, .image = image};
    return accept(_formatTextureWithImage(image), &origin);
}

// Leaves the record alone, which is what a rebuild needs. For other callers it means that a later
// rebuild goes by the earlier record, if there is one.
bool QVTexture2D::initWithImageData(const engine::Image* image) {
    return accept(_formatTextureWithImage(image), nullptr);
}

// The texels are not recorded, so after a lost context only a listener can bring them back. The
// content is taken to fill `contentSize` of a storage of `width` by `height`.
bool QVTexture2D::initWithData(std::span<const uint8_t> data, PixelFormat pixelFormat, uint32_t width,
                               uint32_t height, engine::Size contentSize) {
    auto pending = std::make_unique<Pending>();
    pending->layout = Layout::of(pixelFormat, contentSize, contentSize, width, height);
    // On the GL thread the upload is made at once, from the caller's texels: a page of sheets would
    // otherwise be held twice.
    if (gl::isContextThread())
        pending->borrowed = data;
    else
        pending->texels.assign(data.begin(), data.end());
    return accept(std::move(pending), nullptr);
}

// Refuses a size of 0 and formats without plain texels before anything is changed. No texels are
// allocated here; the upload step clears the storage.
bool QVTexture2D::initCleared(PixelFormat pixelFormat, uint32_t width, uint32_t height) {
    const auto type = TexelType::of(pixelFormat);
    if (!type || type->bytesPerTexel() == 0 || width == 0 || height == 0)
        return false;
    auto pending = std::make_unique<Pending>();
    const engine::Size size{float(width), float(height)};
    pending->layout = Layout::of(pixelFormat, size, size, width, height);
    pending->cleared = true;
    return accept(std::move(pending), nullptr);
}

bool QVTexture2D::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, {}, int(engine::TextAlignment::Center), fontName, fontSize);
}

// Plain text is the outlined kind with white letters and an outline width of 0, so both share one
// path and one form of record.
bool QVTexture2D::initWithString(const std::string& text, engine::Size dimensions, int alignment,
                                 const std::string& fontName, float fontSize) {
    return initWithStringCBG(text, dimensions, alignment, fontName, fontSize, 0, COLOR_WHITE.toARGB(), 0);
}

bool QVTexture2D::initWithStringCBG(const std::string& text, engine::Size dimensions, int alignment,
                                    const std::string& fontName, float fontSize, int outlineWidth,
                                    uint32_t textColor, uint32_t outlineColor) {
    // Holds every argument of this method, since a rebuild draws the text anew from the record
    // alone.
    const CreateInfo origin{.kind = CreateInfo::Kind::Text,
                            .text = text,
                            .dimensions = dimensions,
                            .alignment = alignment,
                            .fontName = fontName,
                            .fontSize = fontSize,
                            .outlineWidth = outlineWidth,
                            .textColor = textColor,
                            .outlineColor = outlineColor};
    const auto image = QVTexture2DManager::createEngineImage(text, dimensions, alignment, fontName, fontSize,
                                                             outlineWidth, textColor, outlineColor);
    return accept(_formatTextureWithImage(image.get()), &origin);
}

// Replaces part of the stored texels, on the GL thread only. The change is not recorded, so a
// rebuild from the record comes without it.
bool QVTexture2D::updateRegion(std::span<const uint8_t> texels, uint32_t x, uint32_t y, uint32_t width,
                               uint32_t height) {
    const std::lock_guard lock(mutex_);
    const auto type = TexelType::of(layout_.format);
    // Subtracting after the first comparison keeps the unsigned sums from wrapping. In a storage
    // 256 wide, an `x` of 200 leaves room for a width of 56.
    const bool fits = x <= layout_.storageWidth && width <= layout_.storageWidth - x &&
                      y <= layout_.storageHeight && height <= layout_.storageHeight - y;
    // `beginRender` uploads a waiting picture first; otherwise that upload would later overwrite
    // this region. It gives 0 when there is no storage to write to.
    if (!type || !fits || !gl::isContextThread() || beginRender() == 0)
        return false;
    gl::bindTexture(name_);
    return uploadRegion({0, width, height, texels}, x, y, *type);
}

// The listener is set before it is asked, and stays set when it fails, so `reloadContext` can ask
// it again.
bool QVTexture2D::initWithLoader(QVTexture2DListener* listener) {
    setContentListener(listener);
    return listener && listener->onContentReload(this);
}

// Compressed data is tried first, and a file that yields none is decoded as an ordinary picture.
// The temporary image lives until the formatting has returned, which is long enough because the
// texels are packed into the `Pending`.
std::unique_ptr<QVTexture2D::Pending> QVTexture2D::formatFile(const std::string& path) const {
    auto data = CompressedTextureData::createCompressedTextureDataWithFile(path);
    if (!data)
        return _formatTextureWithImage(QVTexture2DManager::createEngineImage(path).get());
    return _formatTextureWithCompressed(std::move(data));
}

std::unique_ptr<QVTexture2D::Pending>
QVTexture2D::_formatTextureWithCompressed(std::unique_ptr<CompressedTextureData> data) {
    auto pending = std::make_unique<Pending>();
    pending->layout = Layout::of(data->getPixelFormat(), {data->getWidth(), data->getHeight()},
                                 {data->getUsedW(), data->getUsedH()}, data->getPowW(), data->getPowH());
    pending->layout.premultiplied = true;
    pending->compressed = std::move(data);
    return pending;
}

// The storage is rounded up to powers of two: a picture of 100 by 60 goes into 128 by 64 and
// covers 0.78125 by 0.9375 of it. Null, an empty image and a failed packing all give null, which
// `accept` turns into a failed init.
std::unique_ptr<QVTexture2D::Pending> QVTexture2D::_formatTextureWithImage(const engine::Image* image) const {
    if (!image || image->isEmpty())
        return nullptr;
    const uint32_t width = qvNextPOT(uint32_t(image->getWidth()));
    const uint32_t height = qvNextPOT(uint32_t(image->getHeight()));
    // The rounded size is what counts: with a limit of 4096, a picture 4096 wide passes, while one
    // of 4097 would need 8192 and is refused.
    if (exceedsGpuLimit(width, height))
        return nullptr;

    const PixelFormat format = storageFormatOf(*image, requestedFormat_);
    const engine::Size size{image->getWidth(), image->getHeight()};
    auto pending = std::make_unique<Pending>();
    pending->layout = Layout::of(format, size, size, width, height);
    pending->layout.premultiplied = image->isPremultipliedAlpha();
    pending->texels = packTexels(*image, format, width, height);
    return pending->texels.empty() ? nullptr : std::move(pending);
}

/// Makes a decoded picture the texture's own. Without an `origin` the creation record stays as it is.
bool QVTexture2D::accept(std::unique_ptr<Pending> pending, const CreateInfo* origin) {
    if (!pending)
        return false;
    const std::lock_guard lock(mutex_);
    if (origin)
        createInfo_ = *origin;
    // The layout is taken over even when the picture is dropped below, so the size is known while
    // the texture is unloaded.
    layout_ = pending->layout;
    // An unloaded texture drops the picture and keeps the record, which `reload` rebuilds from. A picture
    // that comes without a record is lost, and so is reported as a failure.
    if (!loaded_)
        return origin != nullptr;
    // Replaces a picture that still waits, which is then never uploaded.
    pending_ = std::move(pending);
    // Off the GL thread the answer is true although the upload is still to come. If that fails
    // later, it shows as a name of 0 from `beginRender`.
    return !gl::isContextThread() || beginDataToGL();
}

// Uploading

uint32_t QVTexture2D::beginRender() {
    if (pending_)
        beginDataToGL();
    return name_;
}

bool QVTexture2D::beginDataToGL() {
    const std::lock_guard lock(mutex_);
    // The picture is moved out before the upload, so one that fails is not tried again at each
    // draw, and borrowed texels are let go before the init returns. Callers make sure that there
    // is a picture.
    const auto pending = std::move(pending_);
    // Has to come before the new generation is noted, since the old names are judged by the
    // generation that they were made in.
    deleteStorage();
    generation_ = gl::contextGeneration();
    name_ = createTexture(parameters_);
    // An upload that GL refuses, compressed data included, leaves no name and fails the init: a name that
    // holds nothing would draw garbage and be counted as memory that it does not take.
    if (!(pending->compressed ? _initCompressedGLData(*pending->compressed) : _initGLData(*pending))) {
        engine::log("texture upload failed: %s", getCreateRes().c_str());
        deleteStorage();
        return false;
    }
    layout_.premultiplied = false;
    // The mask name is set only by a compressed upload that brought a mask, so the shader can be
    // chosen only now.
    shader_ = maskName_ != 0 ? &engine::ShaderProgram::maskedOnSetUnits()
                             : &engine::ShaderProgram::texturedOnSetUnits();
    return true;
}

bool QVTexture2D::_initGLData(const Pending& pending) {
    // Plain texels in a compressed format upload nothing, and such an init fails: a texture that holds no
    // storage must not pass for a loaded one.
    const auto type = TexelType::of(layout_.format);
    if (!type)
        return false;
    if (pending.cleared)
        return clearLevel(layout_.storageWidth, layout_.storageHeight, *type);
    // Rows are packed tight, so they are unpacked a byte at a time whatever the format: an alignment of 4
    // for power-of-two storage would read a narrow RGB888 picture (rows of 3 or 6 bytes) past its end.
    return uploadLevel({0, layout_.storageWidth, layout_.storageHeight, pending.uncompressed()}, *type);
}

// The mask gets a texture of its own, made only after the main one has been filled. If the mask
// fails, the whole upload fails, and the caller deletes both names.
bool QVTexture2D::_initCompressedGLData(CompressedTextureData& data) {
    if (!data.initGLData(name_))
        return false;
    if (!data.hasMask())
        return true;
    maskName_ = createTexture(parameters_);
    return data.initMaskGLData(maskName_);
}

// Both names are 0 afterwards in any case. Those from an earlier context are only forgotten, as
// that context took its storage with it.
void QVTexture2D::deleteStorage() {
    for (uint32_t* name : {&name_, &maskName_}) {
        // A name from a lost context may be another texture's by now.
        if (*name != 0 && generation_ == gl::contextGeneration())
            gl::deleteTexture(*name);
        *name = 0;
    }
}

// The parameters are also kept for storage that is created later, which gets them through
// `createTexture`.
void QVTexture2D::setTexParameters(const TextureParameters& parameters) {
    parameters_ = parameters;
    gl::setTextureParameters(name_, parameters_);
    gl::setTextureParameters(maskName_, parameters_);
}

// Only the filters are named, so the wrap modes go back to the defaults of `TextureParameters`,
// whatever the constructor was given.
void QVTexture2D::setAliasTexParameters() {
    setTexParameters({.minFilter = TextureParameters::kNearest, .magFilter = TextureParameters::kNearest});
}

void QVTexture2D::setAntiAliasTexParameters() {
    setTexParameters({.minFilter = TextureParameters::kLinear, .magFilter = TextureParameters::kLinear});
}

// Drawing

engine::Material QVTexture2D::material() const {
    const PixelFormat format = layout_.format;
    // These formats carry no alpha of their own. A mask would supply it from the second texture,
    // so the flag in the result also requires that there is none.
    const bool colourOnly =
        format == PixelFormat::RGB888 || format == PixelFormat::RGB565 || format == PixelFormat::ETC1;
    // Reads the names and the shader that an upload sets, which is why the draws call
    // `beginRender` before they ask for a material.
    return {shader_, name_, maskName_, gl::blend(), colourOnly && maskName_ == 0};
}

// The size drawn is the covered part of the storage: 128 wide with a share of 0.78125 gives 100.
void QVTexture2D::drawAtPointOpacity(engine::Point point, float opacity) {
    const engine::Size used{float(getPow2W()) * getMaxS(), float(getPow2H()) * getMaxT()};
    drawWhole({point, used}, {1, 1, 1, opacity});
}

void QVTexture2D::drawInRect(const engine::Rect& rect) {
    drawWhole(rect, COLOR_WHITE);
}

// The texture coordinates end at the covered share, so the padding up to the power of two is not
// drawn.
void QVTexture2D::drawWhole(const engine::Rect& rect, const Color& color) {
    if (beginRender())
        engine::quadBatch().addRect(material(), rect, {0, 0, getMaxS(), getMaxT()}, vertexColor(color));
}

void QVTexture2D::drawQuard(const QuadCorners& vertices, const QuadCorners& texcoords, const Color& color) {
    drawQuards({&vertices, 1}, {&texcoords, 1}, color);
}

// Each quad takes the texture corners at the same place in the other span, so both should have the
// same length.
void QVTexture2D::drawQuards(std::span<const QuadCorners> vertices, std::span<const QuadCorners> texcoords,
                             const Color& color) {
    if (beginRender())
        engine::quadBatch().addQuads(material(), asFloats(vertices), asFloats(texcoords), vertexColor(color));
}

// Unlike the other draws, this one starts no upload: a picture that still waits draws nothing here
// until `beginRender` has run.
void QVTexture2D::drawQuardsBuffer(uint32_t buffer, uint32_t offset, uint32_t count, const Color& color) {
    if (name_ != 0)
        engine::quadBatch().drawBuffer(material(), buffer, offset, count, vertexColor(color));
}

void QVTexture2D::drawFan(std::span<const engine::Point> vertices, std::span<const engine::Point> texcoords,
                          const Color& color) {
    if (beginRender())
        engine::quadBatch().addFan(material(), asFloats(vertices), asFloats(texcoords), vertexColor(color));
}

// Diagnostics

uint32_t QVTexture2D::bitsPerPixelForFormat() const {
    const std::lock_guard lock(mutex_);
    const auto format = size_t(layout_.format);
    // Plain pixels count as soon as they are decoded, since they already take memory. Compressed
    // data counts only once it has a GL name.
    const bool pendingPixels = pending_ && !pending_->compressed;
    return (name_ != 0 || pendingPixels) && format < std::size(kBudgetedBitsPerPixel)
               ? kBudgetedBitsPerPixel[format]
               : 0;
}

uint64_t QVTexture2D::getMemSize() const {
    const std::lock_guard lock(mutex_);
    // The product is formed in 64 bits, and the division comes last so that formats of less than a
    // byte per texel are not rounded to 0. A storage of 128 by 64 at 32 bits gives 32768 bytes.
    return uint64_t(bitsPerPixelForFormat()) * getPow2W() * getPow2H() / 8;
}

// An image has no name to report, so its size stands in for one. A texture without a record gives
// an empty text.
std::string QVTexture2D::getCreateRes() const {
    const std::lock_guard lock(mutex_);
    switch (createInfo_.kind) {
    case CreateInfo::Kind::ImageFile:
        return "File-" + createInfo_.path;
    case CreateInfo::Kind::Image:
        return "Image-" + std::to_string(getContentW()) + "x" + std::to_string(getContentH());
    case CreateInfo::Kind::Text:
        return "String-" + createInfo_.text;
    default:
        return {};
    }
}

std::string QVTexture2D::getCreateDesc() const {
    const std::lock_guard lock(mutex_);
    switch (createInfo_.kind) {
    case CreateInfo::Kind::ImageFile:
        return "INIT_WithImageFile : " + createInfo_.path;
    case CreateInfo::Kind::Image:
        return "INIT_WithImage : " + std::to_string(getContentW()) + std::to_string(getContentH());
    case CreateInfo::Kind::Text:
        return "INIT_WithString : " + createInfo_.text;
    default:
        return {};
    }
}

// Unloading and rebuilding

void QVTexture2D::unload() {
    // The record and the listener stay. While `loaded_` is false, `accept` keeps new records but
    // no pictures.
    const std::lock_guard lock(mutex_);
    loaded_ = false;
    release();
}

void QVTexture2D::reload() {
    const std::lock_guard lock(mutex_);
    // Only the first call after an unload does any work. The flag has to be true before
    // `reloadContext` runs, which otherwise returns without rebuilding.
    if (!std::exchange(loaded_, true))
        reloadContext();
}

void QVTexture2D::reloadContext() {
    const std::lock_guard lock(mutex_);
    deleteStorage();
    // A picture that still waits for its upload has lost nothing.
    if (!loaded_ || pending_)
        return;
    // The listener goes first, and the record is used only if there is no listener or it reports
    // failure.
    if (!listener_ || !listener_->onContentReload(this))
        rebuildFromRecord();
}

void QVTexture2D::rebuildFromRecord() {
    // Works on a copy, because the init methods lead back to `accept`, which assigns `createInfo_`
    // while their arguments are still in use.
    const CreateInfo origin = createInfo_;
    switch (origin.kind) {
    case CreateInfo::Kind::ImageFile:
        initWithImageFile(origin.path);
        break;
    case CreateInfo::Kind::Image:
        // The variant without a record is enough here, as the present one already describes this
        // image.
        initWithImageData(origin.image);
        break;
    case CreateInfo::Kind::Text:
        initWithStringCBG(origin.text, origin.dimensions, origin.alignment, origin.fontName, origin.fontSize,
                          origin.outlineWidth, origin.textColor, origin.outlineColor);
        break;
    case CreateInfo::Kind::None:
        break;
    }
}

// Drops the GL storage and a picture that still waits, but not the record, so `unload` can be
// undone by `reload`.
void QVTexture2D::release() {
    const std::lock_guard lock(mutex_);
    deleteStorage();
    pending_.reset();
}

} // namespace qv
