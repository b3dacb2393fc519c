#pragma once

// What the two readers of editor output files share: the sets that they read, and the making of tile sets,
// sprite definitions and map definitions from them.

#include "engine/base/Ref.h"
#include "quivanelab/res/ResourceSets.h"

#include <map>
#include <memory>
#include <string>

namespace qv {

class CMapMeta;
class CSpriteMeta;
class ITiles;

class OutputLoader {
public:
    template <typename Set> using ByName = std::map<std::string, std::unique_ptr<Set>>;
    /// By the name of the image set that they draw from, then by their own.
    template <typename Set> using ByImages = std::map<std::string, ByName<Set>>;

    virtual ~OutputLoader();

    /// False when the file was foreign, cut short or malformed. Such a loader holds no sets.
    bool isValid() const { return valid_; }

    /// The path of the file, and its folder without the last "/".
    virtual std::string getName() const = 0;
    virtual std::string getFileDir() const = 0;

    // The file-wide defaults for its image sets.
    virtual bool isTile() const { return tile_; }
    virtual bool isGroup() const { return group_; }
    virtual std::string getImageExtentions() const { return imageExtension_; }

    const ByName<ImagesSet>& imagesSets() const { return imagesSets_; }
    const ByImages<SpriteSet>& spriteSets() const { return spriteSets_; }
    const ByImages<MapSet>& mapSets() const { return mapSets_; }
    const ByName<WorldSet>& worldSets() const { return worldSets_; }

    /// With `deferImages` the pictures are not read before the first `reload()`; `asyncHint` has no effect.
    /// Null for a set whose file names would lead out of the output file's folder.
    virtual std::unique_ptr<ITiles> createImagesFromSet(const ImagesSet& set, bool asyncHint,
                                                        bool deferImages);

    /// `tiles` may be null; the definition then draws nothing.
    engine::Ref<CSpriteMeta> createSpriteFromSet(const SpriteSet& set, ITiles* tiles) const;
    /// Null for a set whose cell size or extent is not usable.
    engine::Ref<CMapMeta> createMapFromSet(const MapSet& set, ITiles* tiles) const;

protected:
    OutputLoader() = default;

    /// A path up to its last "/"; the whole path when it has none.
    static std::string directoryOf(const std::string& path);

    /// Whether a map or a terrain can have that many of each.
    static bool isGridSize(int32_t columns, int32_t rows, int32_t layers);

    // A set replaces an earlier one of the same name.
    void add(std::unique_ptr<ImagesSet> set);
    void add(std::unique_ptr<SpriteSet> set);
    void add(std::unique_ptr<MapSet> set);
    void add(std::unique_ptr<WorldSet> set);

    /// Drops what was read and marks the loader as not valid.
    void reject();

    std::string imageExtension_;
    bool tile_ = false;
    bool group_ = false;

private:
    bool valid_ = true;
    ByName<ImagesSet> imagesSets_;
    ByImages<SpriteSet> spriteSets_;
    ByImages<MapSet> mapSets_;
    ByName<WorldSet> worldSets_;
};

} // namespace qv
