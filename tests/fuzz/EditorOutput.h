#pragma once

// What the game makes of an editor output file once it is read: tile sets, whose pictures are not loaded
// here, and the sprite and map definitions over them.

#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CMapMeta.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/OutputLoader.h"

#include <map>
#include <memory>
#include <string>

namespace fuzz {

inline void makeEverySet(qv::OutputLoader& loader) {
    if (!loader.isValid())
        return;
    std::map<std::string, std::unique_ptr<qv::ITiles>> tiles;
    for (const auto& [name, set] : loader.imagesSets())
        tiles[name] = loader.createImagesFromSet(*set, false, /*deferImages=*/true);
    const auto tilesOf = [&](const std::string& name) {
        const auto found = tiles.find(name);
        return found != tiles.end() ? found->second.get() : nullptr;
    };
    for (const auto& [imagesName, sprites] : loader.spriteSets()) {
        for (const auto& [name, sprite] : sprites)
            loader.createSpriteFromSet(*sprite, tilesOf(imagesName));
    }
    for (const auto& [imagesName, maps] : loader.mapSets()) {
        for (const auto& [name, map] : maps)
            loader.createMapFromSet(*map, tilesOf(imagesName));
    }
}

} // namespace fuzz
