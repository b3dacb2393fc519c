#include "engine/texture/PixelFormat.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<PixelFormat> defaultFormat{PixelFormat::RGBA8888};

} // namespace

PixelFormat defaultAlphaPixelFormat() {
    return defaultFormat.load(std::memory_order_relaxed);
}

void setDefaultAlphaPixelFormat(PixelFormat format) {
    defaultFormat.store(format, std::memory_order_relaxed);
}

} // namespace engine
