#include "quivanelab/g2d/ITiles.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/tex/QVTexture2D.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace qv {

/// Sets are made on loading threads too, hence the lock.
struct ITiles::LiveSets {
    std::mutex mutex;
    int32_t s_totalITilesCount = 0;
    /// Ordered by address.
    std::set<ITiles*> s_totalTiles;
};

ITiles::LiveSets& ITiles::live() {
    // Never destroyed, because static objects hold tile sets.
    static auto* const sets = new LiveSets;
    return *sets;
}

ITiles::ITiles(std::string name, int count)
    : name_(std::move(name)), clips_(size_t(std::max(count, 0)), Rectangle2D{0, 0, 0, 0}) {
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    live.s_totalTiles.insert(this);
    engine::log("+ create Tiles :%d - %s ", ++live.s_totalITilesCount, name_.c_str());
}

ITiles::~ITiles() {
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    live.s_totalTiles.erase(this);
    engine::log("- delete Tiles :%d - %s ", --live.s_totalITilesCount, name_.c_str());
}

void ITiles::setTile(int index, int x, int y, int width, int height) {
    if (!contains(index))
        return;
    clips_[size_t(index)] = {x, y, width, height};
    cleanGLBuffer();
}

Rectangle2D ITiles::getClipRect(int index) const {
    return contains(index) ? clips_[size_t(index)] : Rectangle2D{0, 0, 0, 0};
}

bool ITiles::isActive(int index) const {
    return getWidth(index) != 0 && getHeight(index) != 0;
}

bool ITiles::renderBegin(Graphics2D& /*graphics*/) {
    return true;
}

void ITiles::render(Graphics2D& graphics, int index, float x, float y, int transform) {
    const Rectangle2D clip = getClipRect(index);
    draw(graphics, index, {x, y, clip.width, clip.height}, transform, false);
}

void ITiles::render(Graphics2D& graphics, int index, float x, float y, float width, float height,
                    int transform) {
    draw(graphics, index, {x, y, width, height}, transform, true);
}

void ITiles::draw(Graphics2D& graphics, int index, const Rectangle2D& area, int transform, bool stretched) {
    if (!contains(index))
        return;
    initGLBuffer();
    const PreparedTile& tile = prepared_[size_t(index)];
    if (!tile.texture)
        return;
    QuadCorners corners;
    qvSetVertices(corners, 0, 0, area.width, area.height);
    for (engine::Point& corner : corners)
        corner =
            transformTilePoint(corner, area.width, area.height, transform) + engine::Point{area.x, area.y};
    if (!stretched || !stretchesWholePicture())
        return tile.texture->drawQuard(corners, tile.texcoords, graphics.getRenderColor4F());
    // A clip's picture becomes the renderer's image, as a stretched draw of an image does.
    graphics.beginImage(tile.texture);
    const engine::Size size = tile.texture->getContentSize();
    QuadCorners whole;
    qvSetTexcoords(whole, 0, 0, size.width, size.height, *tile.texture);
    tile.texture->drawQuard(corners, whole, graphics.getRenderColor4F());
}

uint64_t ITiles::getMemSize() const {
    uint64_t total = 0;
    for (const auto& texture : textures_)
        total += texture ? texture->getMemSize() : 0;
    return total;
}

void ITiles::unload() {
    for (const auto& texture : textures_) {
        if (texture)
            texture->unload();
    }
}

void ITiles::reload() {
    for (const auto& texture : textures_) {
        if (texture)
            texture->reload();
    }
}

void ITiles::initGLBuffer() {
    if (!prepared_.empty())
        return;
    prepared_.resize(clips_.size());
    // From the last tile to the first, so that misplaced tiles are reported in that order.
    for (int index = getCount() - 1; index >= 0; --index) {
        const auto [texture, origin] = locate(index);
        if (!texture || !isActive(index))
            continue;
        PreparedTile& tile = prepared_[size_t(index)];
        tile.texture = texture;
        qvSetTexcoords(tile.texcoords, origin.x, origin.y, getWidth(index), getHeight(index), *texture);
    }
}

void ITiles::cleanGLBuffer() {
    prepared_.clear();
}

void ITiles::cleanAllGLBuffer() {
    LiveSets& live = ITiles::live();
    const std::lock_guard lock(live.mutex);
    for (ITiles* tiles : live.s_totalTiles)
        tiles->cleanGLBuffer();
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
    cleanGLBuffer();
    textures_.clear();
    textures_.resize(count);
}

QVTexture2D* ITiles::textureAt(size_t slot) const {
    return slot < textures_.size() ? textures_[slot].get() : nullptr;
}

void ITiles::storeTexture(size_t slot, std::unique_ptr<QVTexture2D> texture) {
    if (slot >= textures_.size())
        return;
    cleanGLBuffer();
    textures_[slot] = std::move(texture);
}

TilesGroup::TilesGroup(std::string name, int count) : ITiles(std::move(name), count) {
    resetTextures(1);
}

bool TilesGroup::renderBegin(Graphics2D& graphics) {
    QVTexture2D* texture = getTextuer2D();
    if (!texture || !texture->beginRender())
        return false;
    graphics.beginImage(texture);
    return true;
}

void TilesGroup::setTexture(std::unique_ptr<QVTexture2D> texture) {
    sheet_ = {};
    storeTexture(0, std::move(texture));
}

void TilesGroup::setSheet(SheetPages::Sheet sheet) {
    storeTexture(0, nullptr);
    sheet_ = std::move(sheet);
}

uint64_t TilesGroup::getMemSize() const {
    return ITiles::getMemSize() + sheet_.getMemSize();
}

void TilesGroup::unload() {
    ITiles::unload();
    sheet_.unload();
}

void TilesGroup::reload() {
    ITiles::reload();
    sheet_.reload();
}

ITiles::Source TilesGroup::locate(int index) const {
    const Rectangle2D clip = getClipRect(index);
    const engine::Point origin = sheet_.origin();
    return {getTextuer2D(), {clip.x + origin.x, clip.y + origin.y}};
}

TilesSplitGroup::TilesSplitGroup(std::string name, int count) : ITiles(std::move(name), count) {}

bool TilesSplitGroup::hasBlock(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

QVTexture2D* TilesSplitGroup::getBlock(int column, int row) const {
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

ITiles::Source TilesSplitGroup::locate(int index) const {
    const Rectangle2D clip = getClipRect(index);
    if (clip.x < 0 || clip.y < 0) {
        constexpr size_t kMessageCapacity = 260;
        const Format<char, kMessageCapacity> message("%s\n index: %d , clipX: %f, clipY: %f\n",
                                                     getName().c_str(), index, clip.x, clip.y);
        engine::showMessageBox(message.str(), getName());
        return {};
    }
    const auto x = int64_t(clip.x);
    const auto y = int64_t(clip.y);
    if (blockSize_ <= 0)
        return {getBlock(0, 0), {x, y}};
    return {getBlock(int(x / blockSize_), int(y / blockSize_)), {x % blockSize_, y % blockSize_}};
}

TilesClips::TilesClips(std::string name, int count) : ITiles(std::move(name), count) {
    resetTextures(size_t(getCount()));
}

void TilesClips::setTileTexture(int index, std::unique_ptr<QVTexture2D> texture) {
    storeTexture(size_t(index), std::move(texture));
}

ITiles::Source TilesClips::locate(int index) const {
    return {getTile(index), {}};
}

} // namespace qv
