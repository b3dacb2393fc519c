/*
 * Holds one reference to each registered atlas in a process-wide map; lookups lend a plain pointer
 * and create nothing, so null means the atlas has yet to be registered.
 */
#include "quivanelab/engine/NativeFontManager.h"

#include "engine/base/Log.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/engine/NativeFontCache.h"

namespace qv {

// Never deleted, so static destruction at exit does not release the atlases.
NativeFontManager* NativeFontManager::sharedNativeFontManager() {
    static auto* const instance = new NativeFontManager;
    return instance;
}

NativeFontCache* NativeFontManager::getFontCacheForName(const std::string& name) const {
    const auto found = caches_.find(name);
    return found == caches_.end() ? nullptr : found->second.get();
}

// Null drops the entry; a label with its own reference keeps its atlas alive.
void NativeFontManager::setFontCacheForName(const std::string& name, NativeFontCache* cache) {
    if (cache)
        caches_[name] = cache;
    else
        caches_.erase(name);
}

void NativeFontManager::dumpFontCacheMemory() const {
    engine::log("mFontCaches size(%d)", int(caches_.size()));
    int bytes = 0;
    for (const auto& [name, cache] : caches_) {
        const int width = cache->getTexture()->getPixelsWide();
        const int height = cache->getTexture()->getPixelsHigh();
        engine::log("mFontCaches name(%s)(%d*%d)", name.c_str(), width, height);
        // Texture pixels only: a 512*256 atlas adds 262144 bytes, logged as 256K.
        bytes += width * height * NativeFontCache::kBytesPerPixel;
    }
    engine::log("mFontCaches memory(%dK)", bytes / 1024);
}

} // namespace qv
