/*
 * Keeps the set of live textures in one process-wide state that outlives each registry, so a
 * registry holds no textures itself and a new one takes over by making itself the current
 * instance. Textures enter and leave the set under a lock that is also held for a whole reload or
 * unload pass. The engine's texture code calls back through hooks, which look up the current
 * registry at the time of the call. Those callbacks pick and load files, start the format probe
 * and rebuild after a lost context.
 */
#include "quivanelab/tex/QVTexture2DManager.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/gl/GLState.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextImage.h"
#include "engine/texture/TextureHooks.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/tex/GpuFormats.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/tex/compressed/CompressedTextureData.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace qv {

namespace {

constexpr uint64_t kKilobyte = 1024;
constexpr uint64_t kMegabyte = 1024 * kKilobyte;

/// Gives the engine's textures the framework's files, and the registry its turn in a new context.
class RegistryHooks final : public engine::TextureHooks {
public:
    // Goes through the virtual method of the current registry, so a derived registry also decides
    // for the engine's textures.
    std::string redirect(const std::string& path) override {
        return QVTexture2DManager::getInstance()->redirectTextureFile(path);
    }

    std::unique_ptr<engine::CompressedImage> loadCompressed(const std::string& path) override {
        return CompressedTextureData::createCompressedTextureDataWithFile(path);
    }

    std::optional<std::vector<uint8_t>> loadFile(const std::string& path) override {
        const FileData file = loadData(path);
        if (!file)
            return std::nullopt;
        return std::vector(file.bytes().begin(), file.bytes().end());
    }

    void onGLDefaultsSet() override { QVTexture2DManager::listSupportCompressedFormats(); }
    void onTexturesRebuilt() override {
        QVTexture2DManager::getInstance()->reloadAllTextures();
        // The tile sets' vertex buffers went with the old context.
        ITiles::reloadAllGLBuffer();
    }
};

/// What passes from one registry to the next.
struct Shared {
    // Recursive because the holder locks again: `dumpTextureInfo` calls `getTextureCount` and
    // `allTexMemSize`, and a listener run by a pass may make a texture, which calls `addTexture`.
    std::recursive_mutex mutex;
    // Not owned. A pointer stays until `removeTexture` takes it out.
    std::set<QVTexture2D*> textures;
    // Atomic because `getInstance` first reads it without the lock.
    std::atomic<QVTexture2DManager*> instance = nullptr;
    // Made when no registry is current. If a later registry came and went, a second plain one
    // replaces the first here; the new one is already the instance by then, so the old one's
    // destructor leaves the pointer alone.
    std::unique_ptr<QVTexture2DManager> plainRegistry;
    RegistryHooks hooks;
};

/// Never destroyed, because static objects hold textures.
Shared& shared() {
    // A local static is built at first use, so textures in static objects of other files find it
    // ready whatever the order of initialisation.
    static auto* const state = new Shared;
    return *state;
}

/// A texture's listener may make and destroy other textures meanwhile.
void forEachTexture(void (QVTexture2D::*operation)()) {
    const std::lock_guard lock(shared().mutex);
    // Walks a copy, since adding or erasing during the walk could invalidate the iterator.
    // Textures made meanwhile are not visited, and the lookup in the live set skips those
    // destroyed since the copy.
    for (QVTexture2D* texture : std::set(shared().textures)) {
        if (shared().textures.contains(texture))
            (texture->*operation)();
    }
}

const char* yesOrNo(bool answer) {
    return answer ? "YES" : "NO";
}

} // namespace

QVTexture2DManager* QVTexture2DManager::getInstance() {
    Shared& state = shared();
    if (!state.instance) {
        const std::lock_guard lock(state.mutex);
        // Asked again under the lock, as another thread may have made a registry in between. The
        // constructor itself sets `instance`; the assignment only keeps the object alive.
        if (!state.instance)
            state.plainRegistry = std::make_unique<QVTexture2DManager>();
    }
    return state.instance;
}

QVTexture2DManager::QVTexture2DManager() {
    shared().instance = this;
    engine::TextureHooks::install(&shared().hooks);
    // The first context is older than the registry.
    if (engine::gl::isContextThread())
        listSupportCompressedFormats();
}

QVTexture2DManager::~QVTexture2DManager() {
    // The exchange takes the expected value by reference and overwrites it on failure, so it needs
    // a variable. The pointer is cleared only if it still names this registry: with A made and
    // then B, destroying A leaves B current. Destroying B leaves none, and A does not return.
    QVTexture2DManager* self = this;
    shared().instance.compare_exchange_strong(self, nullptr);
}

std::string QVTexture2DManager::redirectTextureFile(const std::string& path) {
    return path;
}

void QVTexture2DManager::onMemWarning(uint16_t /*level*/) {
    const std::lock_guard lock(shared().mutex);
}

void QVTexture2DManager::reloadAllTextures() {
    forEachTexture(&QVTexture2D::reloadContext);
}

// `reloadAllTextures` is no counterpart: it calls `reloadContext`, which is for loaded textures,
// so an unloaded one needs its own `reload`.
void QVTexture2DManager::unloadAllTextures() {
    forEachTexture(&QVTexture2D::unload);
}

void QVTexture2DManager::addTexture(QVTexture2D* texture) {
    const std::lock_guard lock(shared().mutex);
    shared().textures.insert(texture);
}

// Waits while another thread runs a pass. Erasing a pointer that is not in the set does nothing.
void QVTexture2DManager::removeTexture(QVTexture2D* texture) {
    const std::lock_guard lock(shared().mutex);
    shared().textures.erase(texture);
}

size_t QVTexture2DManager::getTextureCount() const {
    const std::lock_guard lock(shared().mutex);
    return shared().textures.size();
}

uint64_t QVTexture2DManager::allTexMemSize() const {
    const std::lock_guard lock(shared().mutex);
    uint64_t total = 0;
    for (const QVTexture2D* texture : shared().textures)
        total += texture->getMemSize();
    return total;
}

void QVTexture2DManager::dumpTextureInfo() const {
    const std::lock_guard lock(shared().mutex);
    engine::log("begin dumpTextureInfo");
    for (const QVTexture2D* texture : shared().textures) {
        // The division rounds down: 1,500,000 bytes print as 1464K here and would count as 1M in
        // the total.
        engine::log("texture(%s),size(%d*%d),mem(%dK)", texture->getCreateRes().c_str(),
                    int(texture->getPow2W()), int(texture->getPow2H()),
                    int(texture->getMemSize() / kKilobyte));
    }
    engine::log("end dumpTextureInfo(%d),total mem(%dM)", int(getTextureCount()),
                int(allTexMemSize() / kMegabyte));
}

std::unique_ptr<engine::Image> QVTexture2DManager::createEngineImage(const std::string& path) {
    using Format = engine::Image::Format;
    const FileData file = loadData(path);
    if (!file)
        return nullptr;
    // Any ending other than JPEG's is decoded as PNG, whatever the file holds.
    const Format format = engine::Image::formatOfPath(path) == Format::Jpeg ? Format::Jpeg : Format::Png;
    auto image = std::make_unique<engine::Image>();
    if (!image->initWithImageData(file.bytes(), format)) {
        engine::showMessageBox(path, "initWithImageData failed");
        return nullptr;
    }
    return image;
}

std::unique_ptr<engine::Image>
QVTexture2DManager::createEngineImage(const std::string& text, engine::Size dimensions, int alignment,
                                      const std::string& fontName, float fontSize, int outlineWidth,
                                      uint32_t textColor, uint32_t outlineColor) {
    // Size and dimensions lose their fractions, so a font size of 12.9 renders as 12. Vertical
    // alignment is always centred.
    auto image = std::make_unique<engine::Image>(engine::renderText({
        .text = text,
        .face = fontName,
        .size = int(fontSize),
        .width = int(dimensions.width),
        .height = int(dimensions.height),
        .alignment = alignmentCode(engine::TextAlignment(alignment), engine::VerticalAlignment::Center),
        .outlineWidth = outlineWidth,
        .color = textColor,
        .outlineColor = outlineColor,
    }));
    if (image->isEmpty())
        return nullptr;
    return image;
}

void QVTexture2DManager::printHexImage(const engine::Image& image) {
    constexpr int kRedShift = 24;
    for (int x = 0; x < image.getWidth(); ++x) {
        // The shift leaves the top byte of the colour, padded with a space and not a zero:
        // 0x05FF00FF prints as " 5".
        for (int y = 0; y < image.getHeight(); ++y)
            std::printf("%2x", image.getColor(x, y) >> kRedShift);
        std::printf("\n");
    }
}

void QVTexture2DManager::listSupportCompressedFormats() {
    // The array is the mark of a finished probe. Even for a count of 0 `make_unique` returns a
    // non-null pointer, so a GPU that lists no formats is not asked again.
    if (s_gSupportCompressedFormats)
        return;
    std::string extensions(engine::gl::extensions());
    // Must come before the spaces are replaced below, while the names are still separated as GL
    // gives them.
    gpuFormats() = GpuFormats::fromExtensions(extensions);
    if (!extensions.empty()) {
        std::ranges::replace(extensions, ' ', '\n');
        engine::log("GL_EXTENSIONS:");
        engine::log("%s", extensions.c_str());
    }
    // Starts at 0 because GL leaves the variable untouched when the query fails.
    GLint count = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
    // A negative count would turn into a huge size in the allocation.
    s_gSupportCompressedFormatsCount = std::max(count, 0);
    s_gSupportCompressedFormats = std::make_unique<int32_t[]>(size_t(s_gSupportCompressedFormatsCount));
    // GL writes as many values as it counted, which is exactly the array's length.
    if (s_gSupportCompressedFormatsCount > 0)
        glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, s_gSupportCompressedFormats.get());
    engine::log("GL_COMPRESSED_TEXTURE_FORMATS:");
    engine::log("\tisSupportPVR  : %s", yesOrNo(isSupportPVR()));
    engine::log("\tisSupportATC  : %s", yesOrNo(isSupportATC()));
    engine::log("\tisSupportS3TC : %s", yesOrNo(isSupportS3TC()));
    engine::log("\tisSupportETC  : %s", yesOrNo(isSupportETC()));
}

bool QVTexture2DManager::setActiveMaskTexture(uint32_t unit) {
    // Both units are set together, so the current pair is read first and the picture unit goes
    // back unchanged.
    auto units = engine::gl::textureUnits();
    units.mask = unit;
    return engine::gl::setTextureUnits(units);
}

bool QVTexture2DManager::setActiveNormalTexture(uint32_t unit) {
    auto units = engine::gl::textureUnits();
    units.colour = unit;
    return engine::gl::setTextureUnits(units);
}

bool QVTexture2DManager::isSupportPVR() {
    return s_gIsPVRTCsupported;
}

bool QVTexture2DManager::isSupportATC() {
    return s_gIsATITCsupported;
}

bool QVTexture2DManager::isSupportS3TC() {
    return s_gIsS3TCsupported;
}

bool QVTexture2DManager::isSupportETC() {
    return s_gIsETCsupported;
}

} // namespace qv
