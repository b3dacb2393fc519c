#pragma once

// Tile sets whose pictures are files beside an editor output file, one class for each way in which the editor
// stores them. A missing picture leaves its tiles blank.

#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/ResourceSets.h"

namespace qv {

/// What the three share. `Form` is one of the forms of `ITiles`.
template <typename Form> class DirTiles : public Form {
public:
    /// Reads the pictures and builds the vertex buffer, the first time that it is called. A group whose
    /// picture cannot be read builds no buffer.
    virtual void init() {
        if (std::exchange(initialised_, true))
            return;
        if (readPictures())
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
        setTiles();
    }

    /// False when the tiles have nothing to be prepared with.
    virtual bool readPictures() = 0;

    /// Takes every tile's rectangle from the set again, from the last to the first.
    void setTiles() {
        for (size_t i = set_.x.size(); i-- > 0;)
            setTileFromSet(int(i));
    }
    void setTileFromSet(int index) {
        const auto i = size_t(index);
        if (i < set_.x.size())
            this->setTile(index, set_.x[i], set_.y[i], set_.w[i], set_.h[i]);
    }

    const ImagesSet set_;
    /// What the path of each of the set's files begins with.
    const std::string stem_;

private:
    bool initialised_ = false;
};

/// One picture for all tiles: NAME.EXT.
class DirTilesGroup final : public DirTiles<TilesGroup> {
public:
    /// `asyncHint` has no effect: the pictures are read on the calling thread.
    DirTilesGroup(const ImagesSet& set, const std::string& dir, std::string tilesName, bool asyncHint);

private:
    bool readPictures() override;
};

/// One picture stored in square pieces: NAME_COLUMN_ROW.EXT.
class DirTilesSplitGroup final : public DirTiles<TilesSplitGroup> {
public:
    /// `asyncHint` has no effect: the pictures are read on the calling thread.
    DirTilesSplitGroup(const ImagesSet& set, const std::string& dir, std::string tilesName, bool asyncHint);

private:
    bool readPictures() override;
};

/// A picture for each tile: NAME/INDEX.EXT.
class DirTilesClips final : public DirTiles<TilesClips> {
public:
    /// `asyncHint` has no effect: the pictures are read on the calling thread.
    DirTilesClips(const ImagesSet& set, const std::string& dir, std::string tilesName, bool asyncHint);

private:
    bool readPictures() override;
};

} // namespace qv
