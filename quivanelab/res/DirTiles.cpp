/*
 * Reads the picture files for the three ways of storing a tile set. The constructors take
 * rectangles and sizes from the set without opening a file; the shared `init` later calls
 * `readPictures` once and builds the vertex buffer if that returns true. A failed picture is not
 * tried again.
 */
#include "quivanelab/res/DirTiles.h"

#include "quivanelab/res/Lookup.h"
#include "quivanelab/tex/PowerOfTwo.h"
#include "quivanelab/tex/QVTexture2D.h"

namespace qv {

namespace {

// Compares just the beginning, so whatever follows the prefix has no effect. Any other text, an
// empty one included, gets the engine's default format.
engine::PixelFormat formatOf(const ImagesSet& set) {
    if (set.imageInfo.starts_with("png24"))
        return engine::PixelFormat::RGBA8888;
    if (set.imageInfo.starts_with("png8"))
        return engine::PixelFormat::RGBA4444;
    return engine::defaultAlphaPixelFormat();
}

std::unique_ptr<QVTexture2D> makeTexture(const ImagesSet& set) {
    return std::make_unique<QVTexture2D>(formatOf(set));
}

// Counts blocks over the side rounded up to a power of two: 300 with blocks of 256 becomes 512 and
// gives 2. A side of 100 becomes 128, which divides to 0 and is raised to 1. A block size of 0 or
// less gives 1 without dividing.
uint32_t blocksAlong(int32_t side, int32_t blockSize) {
    return blockSize > 0 ? std::max(qvNextPOT(uint32_t(side)) / uint32_t(blockSize), 1U) : 1;
}

} // namespace

DirTilesGroup::DirTilesGroup(const ImagesSet& set, const std::string& dir, std::string tilesName, bool)
    : DirTiles(set, dir, std::move(tilesName)) {}

bool DirTilesGroup::readPictures() {
    auto texture = makeTexture(set_);
    const bool read = texture->initWithImageFile(stem_ + "." + set_.ext);
    if (read) {
        setTiles();
        // Uses the texture's power-of-two size, which can be larger than the picture.
        setImageSize(int(texture->getPow2W()), int(texture->getPow2H()));
    }
    // One that fails keeps its texture, and is not read again.
    setTexture(std::move(texture));
    return read;
}

DirTilesSplitGroup::DirTilesSplitGroup(const ImagesSet& set, const std::string& dir, std::string tilesName,
                                       bool)
    : DirTiles(set, dir, std::move(tilesName)) {
    setImageSize(int(qvNextPOT(uint32_t(set.allWidth))), int(qvNextPOT(uint32_t(set.allHeight))));
    // Has to be done before `readPictures`, whose loops take their limits from these columns and
    // rows.
    setBlocks(uint8_t(blocksAlong(set.allWidth, set.totalSplit)),
              uint8_t(blocksAlong(set.allHeight, set.totalSplit)), set.totalSplit);
}

bool DirTilesSplitGroup::readPictures() {
    for (int column = 0; column < getColumns(); ++column) {
        for (int row = 0; row < getRows(); ++row) {
            auto texture = makeTexture(set_);
            const std::string piece = "_" + std::to_string(column) + "_" + std::to_string(row);
            // A piece that fails leaves its own block without a texture, and the remaining pieces
            // are still read.
            if (texture->initWithImageFile(stem_ + piece + "." + set_.ext))
                setBlock(column, row, std::move(texture));
        }
    }
    setTiles();
    return true;
}

DirTilesClips::DirTilesClips(const ImagesSet& set, const std::string& dir, std::string tilesName, bool)
    : DirTiles(set, dir, std::move(tilesName)) {}

bool DirTilesClips::readPictures() {
    int imageWidth = 1;
    int imageHeight = 1;
    for (int index = getCount() - 1; index >= 0; --index) {
        // Whether a tile has a picture is the set's to say, whatever its rectangle is now.
        const auto i = size_t(index);
        // The tile count can exceed the set's list, so the index is checked before the sizes are
        // read.
        if (i >= set_.w.size() || set_.w[i] == 0 || set_.h[i] == 0)
            continue;
        // One that fails keeps its slot and draws nothing; it is not read again.
        auto texture = makeTexture(set_);
        if (texture->initWithImageFile(stem_ + "/" + std::to_string(index) + "." + set_.ext))
            setTileFromSet(index);
        setTileTexture(index, std::move(texture));

        const Rectangle2D clip = getClipRect(index);
        // The image size grows to the farthest right and bottom edges: a clip at x 10 with width
        // 50 needs 60. Both start at 1, so the size is never 0.
        imageWidth = std::max(imageWidth, wholePixels(clip.x + clip.width));
        imageHeight = std::max(imageHeight, wholePixels(clip.y + clip.height));
    }
    setImageSize(imageWidth, imageHeight);
    return true;
}

} // namespace qv
