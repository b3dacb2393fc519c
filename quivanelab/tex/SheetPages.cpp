#include "quivanelab/tex/SheetPages.h"

#include "engine/gl/GLState.h"
#include "engine/texture/Image.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/tex/Texels.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace qv {
namespace {

constexpr int kPageSide = 2048;
/// A page begins small and doubles as its sheets need, up to `kPageSide`: a few bodies keep a few MiB.
constexpr int kFirstPageSide = 512;

std::vector<std::string>& sharedFolders() {
    static auto* const folders = new std::vector<std::string>;
    return *folders;
}

} // namespace

struct SheetPages::Page final : QVTexture2DListener {
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// The sheet in the cell, at its top left; empty while the cell is free.
        std::string path;
        int sheetWidth = 0;
        int sheetHeight = 0;
        /// What of the picture was asked for.
        engine::Size used;
        /// The sheets that show it.
        size_t users = 0;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    Page(engine::PixelFormat format, int side) : format(format), side(side) {}

    /// A free cell that holds a sheet of that size, made if need be; nothing when the page has no room.
    std::optional<size_t> cellFor(int width, int height);
    /// Doubles the page until such a cell fits, up to `maxSide`, and paints the sheets into the larger
    /// storage; nothing, and the page as it was, when it cannot.
    std::optional<size_t> growFor(int width, int height, int maxSide);
    /// Paints every sheet into fresh storage.
    bool onContentReload(QVTexture2D* target) override;

    const engine::PixelFormat format;
    int side;
    std::vector<Shelf> shelves;
    int shelvesHeight = 0;
    std::vector<Cell> cells;
    size_t sheets = 0;
    size_t loadedSheets = 0;
    std::unique_ptr<QVTexture2D> texture;
};

/// Never destroyed, so that static tile sets may hold sheets.
std::vector<std::shared_ptr<SheetPages::Page>>& SheetPages::pages() {
    static auto* const pages = new std::vector<std::shared_ptr<Page>>;
    return *pages;
}

namespace {

/// The top left of the picture of a plain image file with an alpha channel, at most `used` of it; nothing
/// for any other file.
std::unique_ptr<engine::Image> readSheet(const std::string& path, engine::Size used) {
    // A compressed variant is drawn from a texture of its own.
    if (QVTexture2DManager::getInstance()->redirectTextureFile(path) != path)
        return nullptr;
    auto image = QVTexture2DManager::createEngineImage(path);
    if (!image || image->isEmpty() || !image->hasAlpha())
        return nullptr;
    const int width = std::clamp(int(used.width), 1, image->getWidth());
    const int height = std::clamp(int(used.height), 1, image->getHeight());
    if (width == image->getWidth() && height == image->getHeight())
        return image;
    auto part = std::make_unique<engine::Image>();
    part->initWithSize(width, height);
    part->copyPixels(*image, 0, 0, width, height, 0, 0);
    return part;
}

} // namespace

std::optional<size_t> SheetPages::Page::cellFor(int width, int height) {
    // The snuggest free cell first, so that large cells stay for large sheets.
    std::optional<size_t> best;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (!cell.path.empty() || cell.width < width || cell.height < height)
            continue;
        if (!best || cell.width * cell.height < cells[*best].width * cells[*best].height)
            best = i;
    }
    if (best)
        return best;

    Shelf* shelf = nullptr;
    for (Shelf& candidate : shelves) {
        if (candidate.height >= height && side - candidate.filled >= width &&
            (!shelf || candidate.height < shelf->height))
            shelf = &candidate;
    }
    if (!shelf) {
        if (side - shelvesHeight < height || side < width)
            return std::nullopt;
        shelf = &shelves.emplace_back(Shelf{.top = shelvesHeight, .height = height});
        shelvesHeight += height;
    }
    cells.push_back({.x = shelf->filled, .y = shelf->top, .width = width, .height = shelf->height});
    shelf->filled += width;
    return cells.size() - 1;
}

std::optional<size_t> SheetPages::Page::growFor(int width, int height, int maxSide) {
    const int before = side;
    const std::vector<Shelf> shelvesBefore = shelves;
    const int shelvesHeightBefore = shelvesHeight;
    const size_t cellsBefore = cells.size();
    std::optional<size_t> cell;
    while (!cell && side * 2 <= maxSide) {
        side *= 2;
        cell = cellFor(width, height);
    }
    if (cell && texture->initWithLoader(this)) {
        // The tiles keep their texture coordinates, which the larger page has moved.
        ITiles::cleanAllGLBuffer();
        return cell;
    }
    side = before;
    shelves = shelvesBefore;
    shelvesHeight = shelvesHeightBefore;
    cells.resize(cellsBefore);
    if (cell)
        (void)texture->initWithLoader(this);
    return std::nullopt;
}

bool SheetPages::Page::onContentReload(QVTexture2D* target) {
    const auto type = TexelType::of(format);
    if (!type)
        return false;
    const size_t texelBytes = type->bytesPerTexel();
    std::vector<uint8_t> texels(size_t(side) * size_t(side) * texelBytes);
    for (const Cell& cell : cells) {
        const engine::Size used{float(cell.sheetWidth), float(cell.sheetHeight)};
        const auto image = cell.path.empty() ? nullptr : readSheet(cell.path, used);
        // A file that has changed since is left out rather than spread over its neighbours.
        if (!image || image->getWidth() != cell.sheetWidth || image->getHeight() != cell.sheetHeight)
            continue;
        const std::vector<uint8_t> sheet =
            packTexels(*image, format, uint32_t(cell.sheetWidth), uint32_t(cell.sheetHeight));
        const size_t rowBytes = size_t(cell.sheetWidth) * texelBytes;
        for (size_t row = 0; row < size_t(cell.sheetHeight) && !sheet.empty(); ++row) {
            std::ranges::copy_n(
                sheet.begin() + std::ptrdiff_t(row * rowBytes), std::ptrdiff_t(rowBytes),
                texels.begin() +
                    std::ptrdiff_t(((size_t(cell.y) + row) * size_t(side) + size_t(cell.x)) * texelBytes));
        }
    }
    return target->initWithData(texels, format, uint32_t(side), uint32_t(side), {float(side), float(side)});
}

void SheetPages::shareFolder(std::string folder) {
    if (!isShared(folder))
        sharedFolders().push_back(std::move(folder));
}

bool SheetPages::isShared(std::string_view path) {
    return std::ranges::any_of(sharedFolders(),
                               [path](const std::string& folder) { return path.starts_with(folder); });
}

SheetPages::Sheet SheetPages::place(const std::string& path, engine::PixelFormat format, engine::Size used) {
    if (!engine::gl::isContextThread())
        return {};
    Sheet sheet;
    // A picture already on a page is shown from there again.
    for (const auto& page : pages()) {
        if (page->format != format || page->loadedSheets == 0)
            continue;
        const auto shown = std::ranges::find_if(
            page->cells, [&](const Page::Cell& cell) { return cell.path == path && cell.used == used; });
        if (shown == page->cells.end())
            continue;
        ++shown->users;
        ++page->sheets;
        ++page->loadedSheets;
        sheet.page_ = page;
        sheet.cell_ = size_t(shown - page->cells.begin());
        return sheet;
    }

    const auto image = readSheet(path, used);
    const int maxSide = std::min(kPageSide, engine::gl::maxTextureSize());
    if (!image || image->getWidth() > maxSide / 2 || image->getHeight() > maxSide / 2)
        return {};
    const int width = image->getWidth();
    const int height = image->getHeight();
    const std::vector<uint8_t> texels = packTexels(*image, format, uint32_t(width), uint32_t(height));
    if (texels.empty())
        return {};

    auto& all = pages();
    std::shared_ptr<Page> page;
    std::optional<size_t> cell;
    for (const auto& candidate : all) {
        // A page without storage would have to be painted whole for one sheet.
        if (candidate->format == format && candidate->loadedSheets > 0 &&
            (cell = candidate->cellFor(width, height))) {
            page = candidate;
            break;
        }
    }
    for (const auto& candidate : all) {
        if (page)
            break;
        if (candidate->format == format && candidate->loadedSheets > 0 &&
            (cell = candidate->growFor(width, height, maxSide)))
            page = candidate;
    }
    if (!page) {
        int side = std::min(kFirstPageSide, maxSide);
        while (side < maxSide && (width > side / 2 || height > side / 2))
            side *= 2;
        page = std::make_shared<Page>(format, side);
        page->texture = std::make_unique<QVTexture2D>(format);
        if (!page->texture->initWithLoader(page.get()))
            return {};
        cell = page->cellFor(width, height);
        all.push_back(page);
    }

    Page::Cell& taken = page->cells[*cell];
    if (!page->texture->updateRegion(texels, uint32_t(taken.x), uint32_t(taken.y), uint32_t(width),
                                     uint32_t(height))) {
        if (page->sheets == 0)
            std::erase(all, page);
        return {};
    }
    taken.path = path;
    taken.sheetWidth = width;
    taken.sheetHeight = height;
    taken.used = used;
    taken.users = 1;
    ++page->sheets;
    ++page->loadedSheets;

    sheet.page_ = std::move(page);
    sheet.cell_ = *cell;
    return sheet;
}

size_t SheetPages::pageCount() {
    return pages().size();
}

SheetPages::Sheet::Sheet(Sheet&& other) noexcept
    : page_(std::move(other.page_)), cell_(other.cell_), loaded_(other.loaded_) {}

SheetPages::Sheet& SheetPages::Sheet::operator=(Sheet&& other) noexcept {
    if (this != &other) {
        release();
        page_ = std::move(other.page_);
        cell_ = other.cell_;
        loaded_ = other.loaded_;
    }
    return *this;
}

SheetPages::Sheet::~Sheet() {
    release();
}

QVTexture2D* SheetPages::Sheet::texture() const {
    return page_ ? page_->texture.get() : nullptr;
}

engine::Point SheetPages::Sheet::origin() const {
    if (!page_)
        return {};
    const Page::Cell& cell = page_->cells[cell_];
    return {float(cell.x), float(cell.y)};
}

engine::Size SheetPages::Sheet::size() const {
    if (!page_)
        return {};
    const Page::Cell& cell = page_->cells[cell_];
    return {float(cell.sheetWidth), float(cell.sheetHeight)};
}

uint64_t SheetPages::Sheet::getMemSize() const {
    if (!page_ || !loaded_)
        return 0;
    const Page::Cell& cell = page_->cells[cell_];
    return uint64_t(page_->texture->bitsPerPixelForFormat()) * uint64_t(cell.width) * uint64_t(cell.height) /
           8;
}

void SheetPages::Sheet::unload() {
    if (!page_ || !std::exchange(loaded_, false))
        return;
    if (--page_->loadedSheets == 0)
        page_->texture->unload();
}

void SheetPages::Sheet::reload() {
    if (!page_ || std::exchange(loaded_, true))
        return;
    if (page_->loadedSheets++ == 0)
        page_->texture->reload();
}

void SheetPages::Sheet::release() {
    if (!page_)
        return;
    const std::shared_ptr<Page> page = std::move(page_);
    Page::Cell& cell = page->cells[cell_];
    if (--cell.users == 0)
        cell.path.clear();
    --page->sheets;
    if (page->sheets == 0) {
        std::erase(pages(), page);
        return;
    }
    if (std::exchange(loaded_, true) && --page->loadedSheets == 0)
        page->texture->unload();
}

} // namespace qv
