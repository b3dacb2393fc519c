/*
 * Loads an atlas description from XML and hands out its image sets, each loaded on its first
 * request. `getImages` returns a plain pointer that the resource owns, while `shareImages` wraps
 * the same pointer so that the end of the last share leads to `destoryTile`. That method removes
 * the set unless a sprite or a map still draws from it.
 */
#include "quivanelab/uiedit/screen/UECellResource.h"

#include "engine/base/Log.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/XMLOutputLoader.h"

#include <utility>

namespace ui {

std::unique_ptr<UECellResource> UECellResource::createUECellResourceXML(const std::string& path) {
    // The comparison is case-sensitive: "a.xml" passes and "a.XML" gives null.
    if (!path.ends_with("xml"))
        return nullptr;
    engine::log("### parse xml file");
    const auto document = qv::XMLNode::parseFromFile(path);
    if (!document)
        return nullptr;
    engine::log("### Create UECellResource : %s\n", path.c_str());
    auto loader = std::make_unique<qv::XMLOutputLoader>(document.get(), path);
    if (!loader->isValid())
        return nullptr;
    auto resource = std::make_unique<UECellResource>();
    resource->init(std::move(loader), false);
    engine::log("### Create CellResource complete: \n");
    return resource;
}

void UECellResource::init(std::unique_ptr<qv::OutputLoader> loader, bool /*asyncHint*/,
                          bool /*deferImages*/) {
    setOutputLoader(std::move(loader));
    buildDefinitions();
}

qv::ITiles* UECellResource::getImages(const std::string& name) {
    // A set that is already loaded is returned as it is; only a miss goes on to the table of sets.
    if (qv::ITiles* tiles = CellResource::getImages(name))
        return tiles;
    if (const qv::ImagesSet* set = getSetImages(name))
        return addImages(*set, false, false);
    if (const qv::OutputLoader* loader = getOutputLoader())
        engine::log("error : can not create images from %s in \"%s\"", name.c_str(),
                    loader->getName().c_str());
    return nullptr;
}

std::shared_ptr<qv::ITiles> UECellResource::shareImages(const std::string& name) {
    // A first request adds an empty entry, whose `lock` gives null just as an expired one does.
    if (auto shared = shared_[name].lock())
        return shared;
    qv::ITiles* tiles = getImages(name);
    if (!tiles)
        return nullptr;
    // The weak pointer keeps the deleter, which must therefore let go of the resource by itself.
    const std::shared_ptr<qv::ITiles> shared(tiles, [self = shared_from_this()](qv::ITiles* unused) mutable {
        // Moves the reference out of the stored deleter into a temporary, which keeps the resource
        // alive until `destoryTile` has returned.
        std::exchange(self, nullptr)->destoryTile(unused);
    });
    shared_[name] = shared;
    return shared;
}

// The sprites and maps name their image set by its entry in the table, not by the tiles' own name, which is
// the path of their picture.
void UECellResource::destoryTile(const qv::ITiles* tiles) {
    const qv::OutputLoader* loader = getOutputLoader();
    if (!tiles || !loader)
        return;
    for (const auto& [name, set] : loader->imagesSets()) {
        // Asks the base class, because the override would load each absent set merely to compare
        // it.
        if (CellResource::getImages(name) != tiles)
            continue;
        if (!loader->spriteSets().contains(name) && !loader->mapSets().contains(name))
            removeImages(tiles);
        return;
    }
}

} // namespace ui
