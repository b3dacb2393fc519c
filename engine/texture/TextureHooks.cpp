#include "engine/texture/TextureHooks.h"

#include "engine/gl/GLState.h"
#include "engine/platform/FileUtils.h"
#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

TextureHooks* installed = nullptr;

} // namespace

void TextureHooks::install(TextureHooks* hooks) {
    installed = hooks;
}

TextureHooks& TextureHooks::current() {
    static TextureHooks plain;
    return installed ? *installed : plain;
}

std::string TextureHooks::redirect(const std::string& path) {
    return path;
}

std::unique_ptr<CompressedImage> TextureHooks::loadCompressed(const std::string&) {
    return nullptr;
}

std::optional<std::vector<uint8_t>> TextureHooks::loadFile(const std::string& path) {
    return FileUtils::getFileData(path);
}

void onGLContextCreated() {
    gl::resetContext();
    TextureHooks::current().onGLDefaultsSet();
    Texture2D::rebuildAll();
    TextureHooks::current().onTexturesRebuilt();
}

} // namespace engine
