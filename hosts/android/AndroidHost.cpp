#include "hosts/android/AndroidHost.h"

#include "engine/platform/ShellClasses.h"
#include "hosts/android/JavaFont.h"

namespace android {
namespace {

using engine::callJava;
using engine::shell::kHelper;
using engine::shell::kText;

constexpr uint32_t kOpaque = 0xFF000000;
constexpr size_t kBitmapHeaderSize = 4;
constexpr uint64_t kBytesPerPixel = 4;

/// Width and height as big-endian 16-bit numbers, then exactly that many premultiplied pixels.
engine::TextBitmap parseBitmap(engine::JavaBytes bytes) {
    if (bytes.size() <= kBitmapHeaderSize)
        return {};
    const int width = bytes[0] << 8 | bytes[1];
    const int height = bytes[2] << 8 | bytes[3];
    bytes.erase(bytes.begin(), bytes.begin() + kBitmapHeaderSize);
    if (bytes.size() != kBytesPerPixel * width * height)
        return {};
    return {width, height, std::move(bytes)};
}

} // namespace

AndroidHost& AndroidHost::instance() {
    // Never destroyed: the shell's threads may call in while the process exits.
    static auto* host = new AndroidHost;
    return *host;
}

void AndroidHost::setFrameInterval(double seconds) {
    callJava({kHelper, "setFrameInterval"}, static_cast<float>(seconds));
}

void AndroidHost::requestExit() {
    callJava({kHelper, "exit"});
}

void AndroidHost::openKeyboard() {
    callJava({kHelper, "openKeyboard"});
}

void AndroidHost::closeKeyboard() {
    callJava({kHelper, "closeKeyboard"});
}

void AndroidHost::showMessageBox(const std::string& text, const std::string& title) {
    callJava({kHelper, "showMessageBox"}, text, title);
}

engine::TextBitmap AndroidHost::renderText(const engine::TextRequest& request) {
    auto bytes = callJava<engine::JavaBytes>(
        {kText, "render"}, request.text, request.face, request.size, request.width, request.height,
        request.alignment, request.outlineWidth, request.color | kOpaque, request.outlineColor | kOpaque);
    return bytes ? parseBitmap(std::move(*bytes)) : engine::TextBitmap{};
}

std::unique_ptr<engine::GlyphFont> AndroidHost::createGlyphFont() {
    return JavaFont::create();
}

std::optional<std::string> AndroidHost::loadSecret(const std::string& key) {
    const auto secret = callJava<std::string>({kHelper, "loadSecret"}, key);
    return secret && !secret->empty() ? secret : std::nullopt;
}

bool AndroidHost::storeSecret(const std::string& key, const std::string& secret) {
    return callJava<bool>({kHelper, "storeSecret"}, key, secret).value_or(false);
}

} // namespace android
