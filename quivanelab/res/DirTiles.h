#pragma once

// Tile sets whose pictures are files beside an editor output file, one class for each way in which the editor
// stores them. A missing picture leaves its tiles blank.

#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/ResourceSets.h"

namespace qv {

/// What the three share. `Form` is one of the forms of `ITiles`.
template <typename Form> class DirTiles : public Form {
public:
    /// Reads the pictures, the first time that it is called.
    void init() {
        if (std::exchange(initialised_, true))
            return;
        readPictures();
        this->initGLBuffer();
    }

    void unload() override {
        if (initialised_)
            Form::unload();
    }

    void reload() override {
        if (initialised_)
            Form::reload();
        else
            init();
    }

    bool isLoaded() const override { return !this->isAsyncLoading(); }

protected:
    DirTiles(const ImagesSet& set, const std::string& dir, std::string tilesName)
        : Form(std::move(tilesName), set.count), set_(set), stem_(dir + "/" + set.name) {
        for (size_t i = 0; i < set.x.size(); ++i)
            this->setTile(int(i), set.x[i], set.y[i], set.w[i], set.h[i]);
    }

    virtual void readPictures() = 0;

    const ImagesSet set_;
    /// What the path of each of the set's files begins with.
    const std::string stem_;

private:
    bool initialised_ = false;
};

/// One picture for all tiles: NAME.EXT.
class DirTilesGroup final : public DirTiles<TilesGroup> {
public:
    DirTilesGroup(const ImagesSet& set, const std::string& dir, std::string tilesName);

private:
    void readPictures() override;
};

/// One picture stored in square pieces: NAME_COLUMN_ROW.EXT.
class DirTilesSplitGroup final : public DirTiles<TilesSplitGroup> {
public:
    DirTilesSplitGroup(const ImagesSet& set, const std::string& dir, std::string tilesName);

private:
    void readPictures() override;
};

/// A picture for each tile: NAME/INDEX.EXT.
class DirTilesClips final : public DirTiles<TilesClips> {
public:
    DirTilesClips(const ImagesSet& set, const std::string& dir, std::string tilesName);

private:
    void readPictures() override;
};

} // namespace qv
