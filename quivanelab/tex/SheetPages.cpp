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
/// A page begins small and doubles its shorter side as its sheets need, up to `kPageSide`: a few bodies
/// keep a few MiB.
constexpr int kFirstPageSide = 512;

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
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        int right() const { return x + width; }
        int bottom() const { return y + height; }
        bool overlaps(const Area& other) const {
            return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
        }
        bool contains(const Area& other) const {
            return x <= other.x && y <= other.y && right() >= other.right() && bottom() >= other.bottom();
        }
    };

    Page(engine::PixelFormat format, int width, int height) : format(format), width(width), height(height) {}

    /// The largest empty rectangles of the page, which may overlap one another.
    std::vector<Area> freeAreas() const;
    /// A free cell that holds a sheet of that size, made if need be; nothing when the page has no room.
    std::optional<size_t> cellFor(int sheetWidth, int sheetHeight);
    /// Doubles the page's shorter side, then the other, until such a cell fits, up to `maxSide`, and paints
    /// the sheets into the larger storage; nothing, and the page as it was, when it cannot.
    std::optional<size_t> growFor(int sheetWidth, int sheetHeight, int maxSide);
    /// Paints every sheet into fresh storage.
    bool onContentReload(QVTexture2D* target) override;

    const engine::PixelFormat format;
    int width;
    int height;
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

std::vector<SheetPages::Page::Area> SheetPages::Page::freeAreas() const {
    std::vector<Area> areas{{.width = width, .height = height}};
    for (const Cell& cell : cells) {
        if (cell.path.empty())
            continue;
        const Area taken{cell.x, cell.y, cell.width, cell.height};
        std::vector<Area> split;
        for (const Area& area : areas) {
            if (!area.overlaps(taken)) {
                split.push_back(area);
                continue;
            }
            // What is left of the area beside the cell on each side, each as large as it can be.
            if (taken.x > area.x)
                split.push_back({area.x, area.y, taken.x - area.x, area.height});
            if (taken.right() < area.right())
                split.push_back({taken.right(), area.y, area.right() - taken.right(), area.height});
            if (taken.y > area.y)
                split.push_back({area.x, area.y, area.width, taken.y - area.y});
            if (taken.bottom() < area.bottom())
                split.push_back({area.x, taken.bottom(), area.width, area.bottom() - taken.bottom()});
        }
        // An area inside another is no place of its own; of two equal ones the first stays.
        const auto covered = [&](size_t i) {
            for (size_t j = 0; j < split.size(); ++j) {
                if (j != i && split[j].contains(split[i]) && (j < i || !split[i].contains(split[j])))
                    return true;
            }
            return false;
        };
        areas.clear();
        for (size_t i = 0; i < split.size(); ++i) {
            if (!covered(i))
                areas.push_back(split[i]);
        }
    }
    return areas;
}

std::optional<size_t> SheetPages::Page::cellFor(int sheetWidth, int sheetHeight) {
    // The highest place, then the leftmost: the sheets gather at the top left, and what a page gains as it
    // grows joins the room that is left.
    std::optional<Area> best;
    for (const Area& area : freeAreas()) {
        if (area.width < sheetWidth || area.height < sheetHeight)
            continue;
        if (!best || area.y < best->y || (area.y == best->y && area.x < best->x))
            best = area;
    }
    if (!best)
        return std::nullopt;
    const Cell cell{.x = best->x, .y = best->y, .width = sheetWidth, .height = sheetHeight};
    // A free cell is only a slot, since no sheet refers to it.
    const auto slot =
        std::ranges::find_if(cells, [](const Cell& candidate) { return candidate.path.empty(); });
    if (slot != cells.end()) {
        *slot = cell;
        return size_t(slot - cells.begin());
    }
    cells.push_back(cell);
    return cells.size() - 1;
}

std::optional<size_t> SheetPages::Page::growFor(int sheetWidth, int sheetHeight, int maxSide) {
    const int widthBefore = width;
    const int heightBefore = height;
    std::optional<size_t> cell;
    while (!cell && (width * 2 <= maxSide || height * 2 <= maxSide)) {
        if (height <= width && height * 2 <= maxSide)
            height *= 2;
        else
            width *= 2;
        cell = cellFor(sheetWidth, sheetHeight);
    }
    if (cell && texture->initWithLoader(this)) {
        // The tiles' buffers hold texture coordinates, which the larger page has moved.
        ITiles::reloadAllGLBuffer();
        return cell;
    }
    width = widthBefore;
    height = heightBefore;
    if (cell)
        (void)texture->initWithLoader(this);
    return std::nullopt;
}

bool SheetPages::Page::onContentReload(QVTexture2D* target) {
    // The page is cleared and painted sheet by sheet, so that a large page is never in memory whole.
    if (!target->initCleared(format, uint32_t(width), uint32_t(height)))
        return false;
    for (const Cell& cell : cells) {
        const engine::Size used{float(cell.sheetWidth), float(cell.sheetHeight)};
        const auto image = cell.path.empty() ? nullptr : readSheet(cell.path, used);
        // A file that has changed since is left out rather than spread over its neighbours.
        if (!image || image->getWidth() != cell.sheetWidth || image->getHeight() != cell.sheetHeight)
            continue;
        const std::vector<uint8_t> sheet =
            packTexels(*image, format, uint32_t(cell.sheetWidth), uint32_t(cell.sheetHeight));
        if (!sheet.empty())
            (void)target->updateRegion(sheet, uint32_t(cell.x), uint32_t(cell.y), uint32_t(cell.sheetWidth),
                                       uint32_t(cell.sheetHeight));
    }
    return true;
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
        int pageWidth = std::min(kFirstPageSide, maxSide);
        while (pageWidth < width)
            pageWidth *= 2;
        int pageHeight = std::min(kFirstPageSide, maxSide);
        while (pageHeight < height)
            pageHeight *= 2;
        page = std::make_shared<Page>(format, pageWidth, pageHeight);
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
