/*
 * Draws numbered tiles, each with a clip rectangle, from one texture for the whole set, a grid of
 * blocks or one texture per tile. The common base keeps the clips, the texture slots and a GL
 * buffer with one quad per tile, and asks `locate` which texture a tile uses and where it starts
 * there. `buildGLBuffer` computes the quads on the calling thread; the upload happens on the GL
 * thread, at once or at the next buffered draw. Drawing at a tile's own size uses the buffer,
 * while drawing at a given size makes a quad for the call. Live sets are listed under a lock so
 * that their buffers can be dropped or rebuilt together.
 */
#include "quivanelab/g2d/ITiles.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/gl/GLState.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/QVTexture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace qv {

/// Sets are made on loading threads too, hence the lock.
struct ITiles::LiveSets {
    // Held whenever the count or the set is read or changed.
    std::mutex mutex;
    int32_t s_totalITilesCount = 0;
    /// Ordered by address.
    std::set<ITiles*> s_totalTiles;
};

// Being made on first use, the list is ready even for a tile set that is itself a static object,
// whatever the order of initialisation.
ITiles::LiveSets& ITiles::live() {
    // Never destroyed, because static objects hold tile sets.
    static auto* const sets = new LiveSets;
    return *sets;
}

// A negative count is taken as 0. Tiles start with an empty clip and stay so until `setTile`.
ITiles::ITiles(std::string name, int count)
    : name_(std::move(name)), clips_(size_t(std::max(count, 0)), Rectangle2D{0, 0, 0, 0}) {
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    live.s_totalTiles.insert(this);
    engine::log("+ create Tiles :%d - %s ", ++live.s_totalITilesCount, name_.c_str());
}

bool ITiles::s_useReloadGLBuffer = false;

ITiles::~ITiles() {
    // Only the GL thread may ask GL, and a set that goes elsewhere never had a buffer.
    if (buffer_ != 0 && engine::gl::isContextThread())
        cleanGLBuffer();
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    live.s_totalTiles.erase(this);
    engine::log("- delete Tiles :%d - %s ", --live.s_totalITilesCount, name_.c_str());
}

void ITiles::setTile(int index, int x, int y, int width, int height) {
    // An index outside the set is ignored. Clips must be set before `buildGLBuffer`, which copies
    // them into the quads.
    if (contains(index))
        clips_[size_t(index)] = {x, y, width, height};
}

Rectangle2D ITiles::getClipRect(int index) const {
    return contains(index) ? clips_[size_t(index)] : Rectangle2D{0, 0, 0, 0};
}

bool ITiles::isActive(int index) const {
    return getWidth(index) != 0 && getHeight(index) != 0;
}

bool ITiles::renderBegin(Graphics2D& /*graphics*/) {
    if (s_useReloadGLBuffer && !glKnowsBuffer()) {
        // The old name is forgotten, not deleted, since it may mean something else in a new
        // context. It has to be 0 because `buildGLBuffer` does nothing while a buffer is set.
        buffer_ = 0;
        initGLBuffer();
    }
    return true;
}

void ITiles::renderBuffered(Graphics2D& graphics, QVTexture2D* texture, int index, float x, float y,
                            int transform) {
    // An index past the buffer would have GL read beyond it.
    if (!texture || !contains(index))
        return;
    // Quads computed on a loading thread reach GL here, at the first draw.
    uploadQuads();
    if (buffer_ == 0)
        return;
    // Offset in bytes: tile 3 starts three quads into the buffer.
    const auto offset = uint32_t(index) * uint32_t(sizeof(_Quard_4V));
    if (transform == kTransNone) {
        // The stored quads start at (0, 0), so the place comes from the transform. Here the
        // opposite shift undoes it without a push.
        graphics.translate(x, y);
        texture->drawQuardsBuffer(buffer_, offset, 1, graphics.getRenderColor4F());
        graphics.translate(-x, -y);
        return;
    }
    graphics.pushTransform();
    // The move comes first, so that `qvTransform` works in coordinates that start at the tile's
    // corner.
    graphics.translate(x, y);
    qvTransform(graphics, getWidth(index), getHeight(index), transform);
    texture->drawQuardsBuffer(buffer_, offset, 1, graphics.getRenderColor4F());
    graphics.popTransform();
}

uint64_t ITiles::texturesMemSize() const {
    uint64_t total = 0;
    for (const auto& texture : textures_)
        total += texture ? texture->getMemSize() : 0;
    return total;
}

void ITiles::unloadTextures() {
    for (const auto& texture : textures_) {
        if (texture)
            texture->unload();
    }
}

void ITiles::reloadTextures() {
    for (const auto& texture : textures_) {
        if (texture)
            texture->reload();
    }
}

void ITiles::buildGLBuffer() {
    // Existing or waiting quads are left alone; building anew takes `cleanGLBuffer` first.
    if (buffer_ != 0 || !pendingQuads_.empty())
        return;
    // Every tile gets a quad, even one without a texture, so that the index alone gives its place
    // in the buffer. A quad left at zero has no area and shows nothing.
    std::vector<_Quard_4V> quads(clips_.size(), _Quard_4V{});
    for (int index = getCount() - 1; index >= 0; --index) {
        const auto [texture, origin] = locate(index);
        if (!texture)
            continue;
        const float width = getWidth(index);
        const float height = getHeight(index);
        initQuard4V(quads[size_t(index)], 0, 0, width, height, origin.x, origin.y, width, height, *texture);
    }
    pendingQuads_ = std::move(quads);
    // On another thread the quads stay waiting, as buffers can only be made where the context is.
    if (engine::gl::isContextThread())
        uploadQuads();
}

void ITiles::uploadQuads() {
    // Buffered draws come through here each time, and with nothing waiting it ends at once.
    if (pendingQuads_.empty() || !engine::gl::isContextThread())
        return;
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pendingQuads_.size() * sizeof(_Quard_4V)), pendingQuads_.data(),
                 GL_STATIC_DRAW);
    // While a buffer is bound, GL takes vertex pointers as offsets into it, which would break
    // later draws from client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    buffer_ = name;
    // A buffer name has meaning only in the context that made it, so the generation is kept beside
    // it.
    bufferGeneration_ = engine::gl::contextGeneration();
    // Quads left here would be uploaded again by the next call, and the name of this buffer would
    // be lost.
    pendingQuads_ = {};
}

bool ITiles::glKnowsBuffer() const {
    // The generation is compared before GL is asked: a new context may have given the same number
    // to another buffer, and `glIsBuffer` would then say yes.
    return buffer_ != 0 && bufferGeneration_ == engine::gl::contextGeneration() && glIsBuffer(buffer_);
}

void ITiles::cleanGLBuffer() {
    // Only a name that is still ours is deleted; otherwise another owner's buffer could go.
    if (glKnowsBuffer())
        engine::gl::deleteBuffer(buffer_);
    buffer_ = 0;
    pendingQuads_ = {};
}

void ITiles::cleanAllGLBuffer() {
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    for (ITiles* tiles : live.s_totalTiles)
        tiles->cleanGLBuffer();
}

void ITiles::reloadAllGLBuffer() {
    LiveSets& live = ITiles::live();
    // The lock is held through the rebuilding and is not recursive, so `initGLBuffer` must not
    // create or destroy a tile set: the constructor and destructor take the same lock.
    const std::lock_guard lock(live.mutex);
    // A set that has a buffer was made on the GL thread, or handed to it: it is whole, and only this thread
    // touches it now.
    for (ITiles* tiles : live.s_totalTiles) {
        if (tiles->buffer_ == 0)
            continue;
        tiles->cleanGLBuffer();
        tiles->initGLBuffer();
    }
}

bool ITiles::isAsyncLoading() const {
    return std::ranges::any_of(textures_,
                               [](const auto& texture) { return texture && texture->isAsyncLoading(); });
}

void ITiles::setImageSize(int width, int height) {
    imageWidth_ = width;
    imageHeight_ = height;
}

void ITiles::resetTextures(size_t count) {
    // Clearing first destroys the old textures; resizing alone would keep those in the remaining
    // slots.
    textures_.clear();
    textures_.resize(count);
}

QVTexture2D* ITiles::textureAt(size_t slot) const {
    return slot < textures_.size() ? textures_[slot].get() : nullptr;
}

// Null empties the slot. For a slot out of range the texture is destroyed on return.
void ITiles::storeTexture(size_t slot, std::unique_ptr<QVTexture2D> texture) {
    if (slot < textures_.size())
        textures_[slot] = std::move(texture);
}

TilesGroup::TilesGroup(std::string name, int count) : ITiles(std::move(name), count) {
    resetTextures(1);
}

bool TilesGroup::renderBegin(Graphics2D& graphics) {
    ITiles::renderBegin(graphics);
    QVTexture2D* texture = getTextuer2D();
    // False tells the caller that there is nothing to draw from yet.
    if (!texture || !texture->beginRender())
        return false;
    // The `render` with a size relies on this choice and does not repeat it, so no other image may
    // be chosen in between.
    graphics.beginImage(texture);
    return true;
}

void TilesGroup::render(Graphics2D& graphics, int index, float x, float y, int transform) {
    renderBuffered(graphics, getTextuer2D(), index, x, y, transform);
}

void TilesGroup::render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                        int transform) {
    // An empty tile, as a map's cell without one, would smear a texel over its place.
    if (!isActive(index))
        return;
    // The region on the renderer's image, which `renderBegin` made this set's texture.
    const Source source = locate(index);
    const Rectangle2D clip = getClipRect(index);
    if (transform == kTransNone)
        return graphics.drawImageRegionSize(source.origin.x, source.origin.y, clip.width, clip.height, x, y,
                                            width, height);
    graphics.pushTransform();
    graphics.translate(x, y);
    qvTransform(graphics, width, height, transform);
    // Drawn at (0, 0), because the place is already in the transform.
    graphics.drawImageRegionSize(source.origin.x, source.origin.y, clip.width, clip.height, 0, 0, width,
                                 height);
    graphics.popTransform();
}

void TilesGroup::setTexture(std::unique_ptr<QVTexture2D> texture) {
    // The picture comes either from the set's own slot or from a sheet, so each of the two setters
    // empties the other's place.
    sheet_ = {};
    storeTexture(0, std::move(texture));
}

void TilesGroup::setSheet(SheetPages::Sheet sheet) {
    storeTexture(0, nullptr);
    sheet_ = std::move(sheet);
}

uint64_t TilesGroup::getMemSize() const {
    return texturesMemSize() + sheet_.getMemSize();
}

void TilesGroup::unload() {
    unloadTextures();
    sheet_.unload();
}

void TilesGroup::reload() {
    reloadTextures();
    sheet_.reload();
}

ITiles::Source TilesGroup::locate(int index) const {
    const Rectangle2D clip = getClipRect(index);
    const engine::Point origin = sheet_.origin();
    // Clips count from the set's own picture, which may lie anywhere on a shared sheet: with the
    // sheet's origin at (256, 0), a clip at (32, 16) is read from (288, 16).
    return {getTextuer2D(), {clip.x + origin.x, clip.y + origin.y}};
}

TilesSplitGroup::TilesSplitGroup(std::string name, int count) : ITiles(std::move(name), count) {}

bool TilesSplitGroup::hasBlock(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

QVTexture2D* TilesSplitGroup::getBlock(int column, int row) const {
    // Blocks are stored column by column: with 3 rows, column 2 and row 1 is slot 7. `setBlock`
    // must count the same way.
    return hasBlock(column, row) ? textureAt(size_t(column * rows_ + row)) : nullptr;
}

void TilesSplitGroup::setBlocks(uint8_t columns, uint8_t rows, int blockSize) {
    columns_ = columns;
    rows_ = rows;
    blockSize_ = blockSize;
    resetTextures(size_t(columns) * rows);
}

void TilesSplitGroup::setBlock(int column, int row, std::unique_ptr<QVTexture2D> texture) {
    if (hasBlock(column, row))
        storeTexture(size_t(column * rows_ + row), std::move(texture));
}

QVTexture2D* TilesSplitGroup::blockOf(int index) const {
    const Rectangle2D clip = getClipRect(index);
    if (blockSize_ <= 0)
        return getBlock(0, 0);
    // The clip's top left corner decides, and a tile is drawn from that one block. With blocks of
    // 200, a corner at (450, 130) lies in column 2, row 0.
    return getBlock(int(int64_t(clip.x) / blockSize_), int(int64_t(clip.y) / blockSize_));
}

void TilesSplitGroup::render(Graphics2D& graphics, int index, float x, float y, int transform) {
    QVTexture2D* block = blockOf(index);
    if (block && block->beginRender())
        renderBuffered(graphics, block, index, x, y, transform);
}

void TilesSplitGroup::render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                             int transform) {
    const Rectangle2D clip = getClipRect(index);
    // Negative corners are refused because division rounds towards zero: -50 / 200 is 0 and would
    // pick the first block.
    if (!isActive(index) || clip.x < 0 || clip.y < 0)
        return;
    QVTexture2D* block = blockOf(index);
    if (!block || !block->beginRender())
        return;
    const auto local = [&](float coordinate) {
        // Turns a place in the whole picture into one in its block: 450 with blocks of 200 becomes
        // 50.
        return blockSize_ > 0 ? float(int64_t(coordinate) % blockSize_) : float(int64_t(coordinate));
    };
    graphics.pushTransform();
    graphics.translate(x, y);
    qvTransform(graphics, width, height, transform);
    // The block is chosen anew for each tile, since the next tile may lie in another one.
    graphics.drawImageRegionSize(block, local(clip.x), local(clip.y), clip.width, clip.height, 0, 0, width,
                                 height);
    graphics.popTransform();
}

ITiles::Source TilesSplitGroup::locate(int index) const {
    const Rectangle2D clip = getClipRect(index);
    if (clip.x < 0 || clip.y < 0) {
        constexpr size_t kMessageCapacity = 260;
        const Format<char, kMessageCapacity> message("%s\n index: %d , clipX: %f, clipY: %f\n",
                                                     getName().c_str(), index, clip.x, clip.y);
        engine::showMessageBox(message.str(), getName());
        // Without a texture, `buildGLBuffer` leaves this tile's quad empty and goes on with the
        // others.
        return {};
    }
    const auto x = int64_t(clip.x);
    const auto y = int64_t(clip.y);
    // Without a block size the whole picture is block (0, 0), and the clip's corner is used as it
    // is.
    if (blockSize_ <= 0)
        return {getBlock(0, 0), {x, y}};
    return {getBlock(int(x / blockSize_), int(y / blockSize_)), {x % blockSize_, y % blockSize_}};
}

TilesClips::TilesClips(std::string name, int count) : ITiles(std::move(name), count) {
    // Uses the base's count, where a negative one has become 0; converted directly, -1 would be a
    // huge size.
    resetTextures(size_t(getCount()));
}

void TilesClips::setTileTexture(int index, std::unique_ptr<QVTexture2D> texture) {
    // A negative index turns into a huge slot number, which `storeTexture` rejects.
    storeTexture(size_t(index), std::move(texture));
}

void TilesClips::render(Graphics2D& graphics, int index, float x, float y, int transform) {
    QVTexture2D* texture = getTile(index);
    if (texture && texture->beginRender())
        renderBuffered(graphics, texture, index, x, y, transform);
}

void TilesClips::render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                        int transform) {
    QVTexture2D* texture = getTile(index);
    if (!texture || !texture->beginRender())
        return;
    graphics.beginImage(texture);
    if (transform == kTransNone)
        return graphics.drawImageSize(x, y, width, height);
    graphics.pushTransform();
    graphics.translate(x, y);
    qvTransform(graphics, width, height, transform);
    // Stretches the tile's whole texture; the clip is not read here.
    graphics.drawImageSize(0, 0, width, height);
    graphics.popTransform();
}

ITiles::Source TilesClips::locate(int index) const {
    // Each tile has a texture to itself, so its region starts at (0, 0) whatever corner the clip
    // has.
    return {getTile(index), {}};
}

} // namespace qv
