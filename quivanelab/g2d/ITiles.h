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

/// An index that the set lacks draws nothing, nor does a tile whose picture is missing or unloaded, or an
/// empty tile of a group.
///
/// Each set keeps one static GL vertex buffer with a quad for each tile (`_Quard_4V`, tile i at byte
/// i x 64), so that a tile drawn at its own size costs a translate and one draw call, and no vertices.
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
    /// At the tile's own size, from the vertex buffer.
    virtual void render(Graphics2D& graphics, int index, float x, float y, int transform) = 0;
    /// Stretched to `width` x `height` before the transform turns it, through the renderer's own quad.
    virtual void render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                        int transform) = 0;
    virtual void renderEnd(Graphics2D&) {}

    /// Over all the set's textures.
    virtual uint64_t getMemSize() const = 0;
    virtual void unload() = 0;
    virtual void reload() = 0;
    virtual bool isLoaded() const = 0;

    /// Builds the vertex buffer, once the rectangles and the textures are there; nothing when the set has
    /// one. Off the GL thread the quads wait in memory for the set's first draw.
    virtual void initGLBuffer() = 0;
    /// Deletes the vertex buffer where GL knows it; the set has none afterwards in any case.
    void cleanGLBuffer();
    static void cleanAllGLBuffer();
    /// Builds again the vertex buffer of every set that has one: after a new context, whose GL no longer
    /// knows any of them, and when a texture's coordinates have moved.
    static void reloadAllGLBuffer();
    /// The GL name of the vertex buffer, 0 when there is none.
    uint32_t getGLBuffer() const { return buffer_; }

    /// Has `renderBegin` build anew a vertex buffer that GL no longer knows. Off unless someone sets it.
    static bool s_useReloadGLBuffer;

protected:
    ITiles(std::string name, int count);

    /// Where a tile's pixels are.
    struct Source {
        QVTexture2D* texture = nullptr;
        engine::Point origin;
    };
    virtual Source locate(int index) const = 0;

    /// The body of the forms' `initGLBuffer`: from the last tile to the first, a quad of the tile's own size
    /// at the origin, with the texture coordinates of its rectangle where `locate` finds it. A tile without
    /// a texture keeps a zero quad.
    void buildGLBuffer();
    /// Draws the tile's quad from the vertex buffer with the texture, at (x, y) and turned by `transform`.
    void renderBuffered(Graphics2D& graphics, QVTexture2D* texture, int index, float x, float y,
                        int transform);
    bool contains(int index) const { return index >= 0 && index < getCount(); }

    /// Null where a picture is missing.
    std::span<const std::unique_ptr<QVTexture2D>> textures() const { return textures_; }
    /// The memory of the textures that the set holds.
    uint64_t texturesMemSize() const;
    void unloadTextures();
    void reloadTextures();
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

    /// Whether the buffer's name is one that GL knows. A name from a lost context means nothing, or another
    /// buffer by now.
    bool glKnowsBuffer() const;
    /// Makes the buffer of quads that were built off the GL thread.
    void uploadQuads();

    std::string name_;
    std::vector<Rectangle2D> clips_;
    std::vector<std::unique_ptr<QVTexture2D>> textures_;
    uint32_t buffer_ = 0;
    /// The context that made the buffer.
    uint32_t bufferGeneration_ = 0;
    /// Built on a loading thread, waiting for the GL thread.
    std::vector<_Quard_4V> pendingQuads_;
    int32_t imageWidth_ = 1;
    int32_t imageHeight_ = 1;
};

/// All tiles on one texture: one of its own, or a sheet on a shared page (`setSheet`).
class TilesGroup : public ITiles {
public:
    /// Null until the loader has set it.
    QVTexture2D* getTextuer2D() const { return sheet_ ? sheet_.texture() : textureAt(0); }

    bool isGroup() const override { return true; }
    /// Also makes the texture the renderer's image, which the stretched draws take.
    bool renderBegin(Graphics2D& graphics) override;
    void render(Graphics2D& graphics, int index, float x, float y, int transform) override;
    void render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                int transform) override;
    void initGLBuffer() override { buildGLBuffer(); }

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
    void render(Graphics2D& graphics, int index, float x, float y, int transform) override;
    /// From the tile's block, as the unscaled draw.
    void render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                int transform) override;
    /// A tile at a negative place is reported in a message box and left blank.
    void initGLBuffer() override { buildGLBuffer(); }

    uint64_t getMemSize() const override { return texturesMemSize(); }
    void unload() override { unloadTextures(); }
    void reload() override { reloadTextures(); }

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
    /// The block that holds the tile's top left, or null.
    QVTexture2D* blockOf(int index) const;

    uint8_t columns_ = 0;
    uint8_t rows_ = 0;
    int32_t blockSize_ = 0;
};

/// A texture for each tile.
class TilesClips : public ITiles {
public:
    virtual QVTexture2D* getTile(int index) const { return textureAt(size_t(index)); }

    bool isGroup() const override { return false; }
    void render(Graphics2D& graphics, int index, float x, float y, int transform) override;
    /// Stretched, a tile is the whole of its own picture, which stays the renderer's image.
    void render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                int transform) override;
    void initGLBuffer() override { buildGLBuffer(); }

    uint64_t getMemSize() const override { return texturesMemSize(); }
    void unload() override { unloadTextures(); }
    void reload() override { reloadTextures(); }

protected:
    TilesClips(std::string name, int count);

    void setTileTexture(int index, std::unique_ptr<QVTexture2D> texture);
    Source locate(int index) const override;
};

} // namespace qv
