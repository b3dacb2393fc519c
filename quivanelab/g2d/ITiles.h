#pragma once

// A tile set: a named list of rectangles cut from the editor's images, drawn by index. The forms
// (`TilesGroup`, `TilesSplitGroup`, `TilesClips`) differ only in which texture holds a tile.
// A set may be made and filled on a loading thread; it is drawn, unloaded and destroyed on the GL thread.

#include "quivanelab/g2d/Quad.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/g2d/TileTransform.h"
#include "quivanelab/tex/SheetPages.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv {

class Graphics2D;
class QVTexture2D;

/// An index that the set lacks is an empty tile; an empty tile, or one whose picture is missing or unloaded,
/// draws nothing.
class ITiles {
public:
    virtual ~ITiles();
    ITiles(const ITiles&) = delete;
    ITiles& operator=(const ITiles&) = delete;

    const std::string& getName() const { return name_; }
    virtual int getCount() const { return int(clips_.size()); }
    int getImageWidth() const { return imageWidth_; }
    int getImageHeight() const { return imageHeight_; }

    virtual void setTile(int index, int x, int y, int width, int height);
    virtual Rectangle2D getClipRect(int index) const;
    virtual float getWidth(int index) const { return getClipRect(index).width; }
    virtual float getHeight(int index) const { return getClipRect(index).height; }
    /// Whether the tile has both a width and a height.
    virtual bool isActive(int index) const;

    /// Whether tiles share textures.
    virtual bool isGroup() const = 0;

    /// Opens a run of `render` calls. False when the set has nothing to draw with.
    virtual bool renderBegin(Graphics2D& graphics);
    virtual void render(Graphics2D& graphics, int index, float x, float y, int transform);
    /// Stretched to `width` x `height` before the transform turns it.
    virtual void render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                        int transform);
    virtual void renderEnd(Graphics2D&) {}

    /// Over all the set's textures.
    virtual uint64_t getMemSize() const;
    virtual void unload();
    virtual void reload();
    virtual bool isLoaded() const = 0;

    /// Prepares each tile's quad, once the rectangles and the textures are there. The quads stay in memory
    /// and are fed to the engine's batch, so this needs no GL context and a lost one takes nothing with it:
    /// there is no GL buffer that a new context could lack, and so no switch (s_useReloadGLBuffer) to
    /// rebuild one.
    virtual void initGLBuffer();
    /// Forgets the quads; the next draw prepares them again.
    void cleanGLBuffer();
    static void cleanAllGLBuffer();

protected:
    ITiles(std::string name, int count);

    /// Where a tile's pixels are.
    struct Source {
        QVTexture2D* texture = nullptr;
        engine::Point origin;
    };
    virtual Source locate(int index) const = 0;
    /// Whether a stretched tile shows the whole of its texture rather than its rectangle of it.
    virtual bool stretchesWholePicture() const { return false; }

    /// Null where a picture is missing.
    std::span<const std::unique_ptr<QVTexture2D>> textures() const { return textures_; }
    /// Whether some texture is still being read.
    bool isAsyncLoading() const;
    void setImageSize(int width, int height);

    /// Empties the set's texture slots and makes them `count`.
    void resetTextures(size_t count);
    QVTexture2D* textureAt(size_t slot) const;
    void storeTexture(size_t slot, std::unique_ptr<QVTexture2D> texture);

private:
    /// The count of live sets and the sets themselves.
    struct LiveSets;
    static LiveSets& live();

    struct PreparedTile {
        QVTexture2D* texture = nullptr;
        QuadCorners texcoords;
    };

    bool contains(int index) const { return index >= 0 && index < getCount(); }
    void draw(Graphics2D& graphics, int index, const Rectangle2D& area, int transform, bool stretched);

    std::string name_;
    std::vector<Rectangle2D> clips_;
    std::vector<std::unique_ptr<QVTexture2D>> textures_;
    std::vector<PreparedTile> prepared_;
    int32_t imageWidth_ = 1;
    int32_t imageHeight_ = 1;
};

/// All tiles on one texture: one of its own, or a sheet on a shared page (`setSheet`).
class TilesGroup : public ITiles {
public:
    /// Null until the loader has set it.
    QVTexture2D* getTextuer2D() const { return sheet_ ? sheet_.texture() : textureAt(0); }

    bool isGroup() const override { return true; }
    /// Also makes the texture the renderer's image.
    bool renderBegin(Graphics2D& graphics) override;

    uint64_t getMemSize() const override;
    void unload() override;
    void reload() override;

protected:
    TilesGroup(std::string name, int count);

    void setTexture(std::unique_ptr<QVTexture2D> texture);
    /// In place of a texture of its own.
    void setSheet(SheetPages::Sheet sheet);
    Source locate(int index) const override;

private:
    SheetPages::Sheet sheet_;
};

/// One large image cut into square blocks, each a texture. No tile crosses the edge of a block.
class TilesSplitGroup : public ITiles {
public:
    bool isGroup() const override { return true; }

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int getBlockSize() const { return blockSize_; }
    QVTexture2D* getBlock(int column, int row) const;

protected:
    TilesSplitGroup(std::string name, int count);

    /// Lays out the blocks, all without a texture.
    void setBlocks(uint8_t columns, uint8_t rows, int blockSize);
    void setBlock(int column, int row, std::unique_ptr<QVTexture2D> texture);
    Source locate(int index) const override;

private:
    bool hasBlock(int column, int row) const;

    uint8_t columns_ = 0;
    uint8_t rows_ = 0;
    int32_t blockSize_ = 0;
};

/// A texture for each tile.
class TilesClips : public ITiles {
public:
    QVTexture2D* getTile(int index) const { return textureAt(size_t(index)); }

    bool isGroup() const override { return false; }

protected:
    TilesClips(std::string name, int count);

    void setTileTexture(int index, std::unique_ptr<QVTexture2D> texture);
    Source locate(int index) const override;
    /// Stretched, a tile is the whole of its own picture.
    bool stretchesWholePicture() const override { return true; }
};

} // namespace qv
