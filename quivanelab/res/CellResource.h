#pragma once

// One loaded output file of the content editor: its tile sets, sprite and map definitions, and scenes.

#include "engine/base/Ref.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qv {

class CellResource;
class CMapMeta;
class CSpriteMeta;
class ITiles;
class OutputLoader;
struct ImagesSet;
struct MapSet;
struct SpriteSet;
struct WorldSet;

/// Learns that a resource is being drawn.
class ResourceListener {
public:
    virtual void onRenderResource(CellResource* resource) = 0;

protected:
    ~ResourceListener() = default;
};

class CellResource {
public:
    CellResource();
    virtual ~CellResource();

    /// Read a file into `resource`. On failure they show a message box and leave it as it was.
    static bool initCellResourceBIN(const std::string& path, CellResource* resource, bool asyncHint,
                                    bool deferImages);
    static bool initCellResourceXML(const std::string& path, CellResource* resource, bool asyncHint,
                                    bool deferImages);

    /// With `deferImages` the resource starts unloaded and reads its pictures at the first `reload()`.
    virtual void init(std::unique_ptr<OutputLoader> loader, bool asyncHint, bool deferImages);

    /// Empties the resource, as its destructor does. A node that still holds one of its sprite or map
    /// definitions draws nothing from then on.
    virtual void destory();

    /// The bytes of its textures.
    virtual uint64_t getMemSize() const;

    // Only the textures go and come back; every definition stays.
    virtual void unload();
    virtual void reload();
    virtual bool isUnload() const { return unloaded_; }
    /// No texture is still being read.
    virtual bool isLoaded() const;

    /// Reports to the listener that the resource is being drawn.
    virtual void renderResouce();
    virtual void setRenderListener(ResourceListener* listener) { renderListener_ = listener; }

    OutputLoader* getOutputLoader() const { return loader_.get(); }

    // Each gives null for an unknown name. Those without `imagesName` search the image sets in name order.
    virtual ITiles* getImages(const std::string& name);
    CSpriteMeta* getSpriteMeta(const std::string& imagesName, const std::string& name) const;
    CSpriteMeta* getSpriteMeta(const std::string& name) const;
    CMapMeta* getMapMeta(const std::string& imagesName, const std::string& name) const;
    CMapMeta* getMapMeta(const std::string& name) const;
    const ImagesSet* getSetImages(const std::string& name) const;
    const SpriteSet* getSetSprite(const std::string& imagesName, const std::string& name) const;
    const SpriteSet* getSetSprite(const std::string& name) const;
    const MapSet* getSetMap(const std::string& imagesName, const std::string& name) const;
    const MapSet* getSetMap(const std::string& name) const;
    const WorldSet* getSetWorld(const std::string& name) const;

protected:
    // The steps of `init`, for a subclass that makes its tile sets on demand in `getImages`.
    void setOutputLoader(std::unique_ptr<OutputLoader> loader);
    /// Null, and logged, when the tile set cannot be made.
    ITiles* addImages(const ImagesSet& set, bool asyncHint, bool deferImages);
    void buildDefinitions();

    /// Deletes one tile set. The definitions that drew from it stay, and draw nothing.
    void removeImages(const ITiles* tiles);
    size_t imagesCount() const { return images_.size(); }

private:
    // Members carry the trailing underscore of the house style: loader_, images_, sprites_, maps_,
    // unloaded_ and renderListener_ are the resource's loader, images, sprites, maps, unloaded flag and
    // renderListener.
    template <typename Meta> using ByImages = std::map<std::string, std::map<std::string, engine::Ref<Meta>>>;

    std::unique_ptr<OutputLoader> loader_;
    std::map<std::string, std::unique_ptr<ITiles>> images_;
    ByImages<CSpriteMeta> sprites_;
    ByImages<CMapMeta> maps_;
    /// A background load brings back the textures of a resource that it fetches, while the GL thread may
    /// release them.
    std::atomic<bool> unloaded_ = false;
    ResourceListener* renderListener_ = nullptr;
};

} // namespace qv
