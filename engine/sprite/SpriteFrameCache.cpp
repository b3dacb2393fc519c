#include "engine/sprite/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TextureHooks.h"

#include <sstream>

namespace engine {
namespace {

using NamedRects = std::vector<std::pair<std::string, Rect>>;

std::optional<NamedRects> parseFrames(const std::vector<uint8_t>& bytes) {
    NamedRects frames;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name) || name.starts_with('#'))
            continue;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        if (!(fields >> x >> y >> width >> height) || std::min({x, y, width, height}) < 0)
            return std::nullopt;
        frames.emplace_back(std::move(name), Rect{x, y, width, height});
    }
    return frames;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed, like the texture cache.
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& framesFile,
                                               const std::string& textureFile) {
    const auto bytes = TextureHooks::current().loadFile(framesFile);
    const auto frames = bytes ? parseFrames(*bytes) : std::nullopt;
    Texture2D* const texture = frames ? TextureCache::sharedTextureCache()->addImage(textureFile) : nullptr;
    if (!texture) {
        log("cannot load the sprite frames \"%s\" of \"%s\"", framesFile.c_str(), textureFile.c_str());
        return false;
    }
    for (const auto& [name, rect] : *frames)
        entries_[name] = {{texture, rect}, framesFile};
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& framesFile) {
    std::erase_if(entries_, [&](const auto& named) { return named.second.framesFile == framesFile; });
}

void SpriteFrameCache::removeAllSpriteFrames() {
    entries_.clear();
}

const SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second.frame;
}

} // namespace engine
