/*
 * Turns one output file into live objects and owns them until it is emptied. A loader parses the
 * file into plain sets; from these come first the tile sets and then the sprite and map
 * definitions, which point at the tile sets without owning them. That is why a tile set is
 * detached from its definitions before it is deleted. The loader is kept afterwards, because the
 * `getSet` lookups read from it. Unloading and reloading pass through to the tile sets and leave
 * the rest alone.
 */
#include "quivanelab/res/CellResource.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/core/io/InputStream.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CMapMeta.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/BINOutputLoader.h"
#include "quivanelab/res/Lookup.h"
#include "quivanelab/res/XMLOutputLoader.h"

namespace qv {

namespace {

// A file that is foreign, cut short or malformed is refused like one that cannot be read: it shows the box
// and caches nothing, where keeping an empty resource for it would report a broken file as loaded and never
// try it again.
std::unique_ptr<OutputLoader> readBinary(const std::string& path) {
    const FileData file = loadData(path);
    // The stream ends with this function while the loader lives on, so the loader has to finish
    // reading inside its constructor.
    ByteArrayInputStream stream(file.bytes());
    auto loader = std::make_unique<BINOutputLoader>(&stream, path);
    return loader->isValid() ? std::move(loader) : nullptr;
}

std::unique_ptr<OutputLoader> readXml(const std::string& path) {
    const auto root = XMLNode::parseFromFile(path);
    if (!root)
        return nullptr;
    // The parsed tree is freed on return, so the loader must take what it needs from it here.
    auto loader = std::make_unique<XMLOutputLoader>(root.get(), path);
    return loader->isValid() ? std::move(loader) : nullptr;
}

template <typename Tables> void detachFrom(const ITiles* tiles, Tables& definitions) {
    for (auto& [imagesName, table] : definitions) {
        for (auto& [name, definition] : table) {
            // Compares addresses, so this has to run while the tile set still exists. Definitions
            // that draw from another tile set are left as they are.
            if (definition->getTiles() == tiles)
                definition->forgetTiles();
        }
    }
}

} // namespace

CellResource::CellResource() = default;

CellResource::~CellResource() {
    // Names this class's version, since a subclass's part is already gone when this destructor
    // runs.
    CellResource::destory();
}

bool CellResource::initCellResourceBIN(const std::string& path, CellResource* resource, bool asyncHint,
                                       bool deferImages) {
    // The file is read and checked before the resource is touched, which is what lets a failure
    // leave the old contents in place.
    auto loader = readBinary(path);
    if (!loader) {
        engine::showMessageBox(path, "initCellResourceBIN failed");
        return false;
    }
    resource->init(std::move(loader), asyncHint, deferImages);
    return true;
}

bool CellResource::initCellResourceXML(const std::string& path, CellResource* resource, bool asyncHint,
                                       bool deferImages) {
    auto loader = readXml(path);
    if (!loader) {
        engine::showMessageBox(path, "initCellResourceXML failed");
        return false;
    }
    resource->init(std::move(loader), asyncHint, deferImages);
    return true;
}

void CellResource::init(std::unique_ptr<OutputLoader> loader, bool asyncHint, bool deferImages) {
    setOutputLoader(std::move(loader));
    // The tile sets must exist before `buildDefinitions`, which looks them up by name. A set that
    // cannot be made is logged and skipped, and the others still load.
    for (const auto& [name, set] : loader_->imagesSets())
        addImages(*set, asyncHint, deferImages);
    buildDefinitions();
    // This decides what the first `reload()` does: with true it goes through and reads the
    // pictures, with false it returns at once because they are already there.
    unloaded_ = deferImages;
}

void CellResource::setOutputLoader(std::unique_ptr<OutputLoader> loader) {
    // The old contents go first. In the other order, `destory` would reset the loader that was
    // just handed over. The qualified call also keeps a subclass's override out of this step.
    CellResource::destory();
    loader_ = std::move(loader);
}

ITiles* CellResource::addImages(const ImagesSet& set, bool asyncHint, bool deferImages) {
    auto tiles = loader_->createImagesFromSet(set, asyncHint, deferImages);
    if (!tiles) {
        engine::log("error : can not create images from \"%s\"", loader_->getName().c_str());
        return nullptr;
    }
    // If the name is already taken, the existing tile set stays and is returned, and the new one
    // is dropped. Pointers to the first one therefore remain valid.
    return images_.try_emplace(set.name, std::move(tiles)).first->second.get();
}

void CellResource::buildDefinitions() {
    for (const auto& [imagesName, sets] : loader_->spriteSets()) {
        for (const auto& [name, set] : sets) {
            // `getImages` is virtual, so a subclass can supply the tile set at this point. It may
            // also give null for an unknown name, which is handed to the loader as it is. No entry
            // is made for a definition that the loader does not return.
            if (auto sprite = loader_->createSpriteFromSet(*set, getImages(imagesName)))
                sprites_[imagesName][name] = std::move(sprite);
        }
    }
    for (const auto& [imagesName, sets] : loader_->mapSets()) {
        for (const auto& [name, set] : sets) {
            if (auto map = loader_->createMapFromSet(*set, getImages(imagesName)))
                maps_[imagesName][name] = std::move(map);
        }
    }
}

void CellResource::removeImages(const ITiles* tiles) {
    // Both tables are detached before the erase below destroys the tile set; afterwards the
    // definitions would hold a dangling pointer.
    detachFrom(tiles, sprites_);
    detachFrom(tiles, maps_);
    std::erase_if(images_, [tiles](const auto& entry) { return entry.second.get() == tiles; });
}

void CellResource::destory() {
    // Removes the tile sets one at a time instead of clearing the map, so that definitions which a
    // node still shares forget their tiles before these go. Each round erases the entry that it
    // asked for, so the loop ends.
    while (!images_.empty())
        removeImages(images_.begin()->second.get());
    sprites_.clear();
    maps_.clear();
    // Pointers obtained earlier from the `getSet` methods must not be used after this.
    loader_.reset();
}

uint64_t CellResource::getMemSize() const {
    uint64_t bytes = 0;
    for (const auto& [name, tiles] : images_)
        bytes += tiles->getMemSize();
    return bytes;
}

void CellResource::unload() {
    // Tests and sets the flag in one atomic step, so a repeated call does nothing, and of two
    // threads that call at once one does the work.
    if (unloaded_.exchange(true))
        return;
    for (const auto& [name, tiles] : images_)
        tiles->unload();
}

void CellResource::reload() {
    if (!unloaded_.exchange(false))
        return;
    for (const auto& [name, tiles] : images_)
        tiles->reload();
}

bool CellResource::isLoaded() const {
    // True for a resource without tile sets, since there is nothing to wait for.
    return std::ranges::all_of(images_, [](const auto& entry) { return entry.second->isLoaded(); });
}

void CellResource::renderResouce() {
    if (renderListener_)
        renderListener_->onRenderResource(this);
    else
        engine::log("out of control resource");
}

ITiles* CellResource::getImages(const std::string& name) {
    return findIn(images_, name);
}

CSpriteMeta* CellResource::getSpriteMeta(const std::string& imagesName, const std::string& name) const {
    return findIn(sprites_, imagesName, name);
}

CSpriteMeta* CellResource::getSpriteMeta(const std::string& name) const {
    return findInAny(sprites_, name);
}

CMapMeta* CellResource::getMapMeta(const std::string& imagesName, const std::string& name) const {
    return findIn(maps_, imagesName, name);
}

CMapMeta* CellResource::getMapMeta(const std::string& name) const {
    return findInAny(maps_, name);
}

const ImagesSet* CellResource::getSetImages(const std::string& name) const {
    // There is no loader before `init` or after `destory`, and every set lookup then answers null,
    // as it does for an unknown name.
    return loader_ ? findIn(loader_->imagesSets(), name) : nullptr;
}

const SpriteSet* CellResource::getSetSprite(const std::string& imagesName, const std::string& name) const {
    return loader_ ? findIn(loader_->spriteSets(), imagesName, name) : nullptr;
}

const SpriteSet* CellResource::getSetSprite(const std::string& name) const {
    return loader_ ? findInAny(loader_->spriteSets(), name) : nullptr;
}

const MapSet* CellResource::getSetMap(const std::string& imagesName, const std::string& name) const {
    return loader_ ? findIn(loader_->mapSets(), imagesName, name) : nullptr;
}

const MapSet* CellResource::getSetMap(const std::string& name) const {
    return loader_ ? findInAny(loader_->mapSets(), name) : nullptr;
}

const WorldSet* CellResource::getSetWorld(const std::string& name) const {
    return loader_ ? findIn(loader_->worldSets(), name) : nullptr;
}

} // namespace qv
