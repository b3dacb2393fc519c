#pragma once

// Named rectangles of sprite sheets. A frames file is text, with a line for each frame:
//
//     NAME X Y WIDTH HEIGHT
//
// in whole pixels from the sheet's top left. Empty lines, and lines that start with "#", are skipped.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

struct SpriteFrame {
    Ref<Texture2D> texture;
    Rect rect;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// A frame replaces an older one of its name. False, with nothing added, when a file is missing or a line
    /// is malformed.
    bool addSpriteFramesWithFile(const std::string& framesFile, const std::string& textureFile);
    /// Removes the frames that came from this file. Sprites made from them keep their texture.
    void removeSpriteFramesFromFile(const std::string& framesFile);
    void removeAllSpriteFrames();

    /// Null when there is none; valid until the cache changes.
    const SpriteFrame* spriteFrameByName(const std::string& name) const;

private:
    struct Entry {
        SpriteFrame frame;
        std::string framesFile;
    };

    std::unordered_map<std::string, Entry> entries_;
};

} // namespace engine
