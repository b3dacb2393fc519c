#include "engine/text/TextPages.h"

#include "engine/base/Ref.h"
#include "engine/text/TextImage.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr int kPageSide = 512;
/// Clear texels around every text, so that smooth sampling at its edge takes nothing of a neighbour.
constexpr int kPadding = 1;
constexpr int kNarrowestCell = 32;
constexpr int kCellHeightStep = 8;
constexpr int kTallestCell = 64;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

} // namespace

struct TextPages::Page {
    struct Shelf {
        int top = 0;
        int height = 0;
        int cellWidth = 0;
        /// A cell's text, for painting the page again.
        std::vector<std::optional<TextRequest>> texts;
        std::vector<size_t> freeCells;

        bool isEmpty() const { return freeCells.size() == texts.size(); }
        /// Empties it, in cells of that width.
        void cut(int width) {
            cellWidth = width;
            texts.assign(size_t(kPageSide / width), std::nullopt);
            freeCells.clear();
            for (size_t cell = texts.size(); cell-- > 0;)
                freeCells.push_back(cell);
        }
        Point origin(size_t cell) const { return {float(int(cell) * cellWidth), float(top)}; }
    };

    std::vector<Shelf> shelves;
    int used = 0;
    size_t texts = 0;
    Ref<Texture2D> texture;

    /// A shelf with a free cell of that size, made if need be; null when the page has no room.
    Shelf* shelfFor(int cellWidth, int cellHeight);
    Image paint() const;
};

/// Never destroyed, so that static labels may hold slots.
std::vector<std::shared_ptr<TextPages::Page>>& TextPages::pages() {
    static auto* const pages = new std::vector<std::shared_ptr<Page>>;
    return *pages;
}

namespace {

/// A clear picture of that size with `text` inside the padding, whose ring repeats the text's edge: smooth
/// sampling then sees at the text's edge what it sees at the edge of a texture of its own.
Image framed(const Image& text, int width, int height) {
    Image frame;
    frame.initWithSize(width, height, Image::Alpha::Premultiplied);
    Image premultiplied = text;
    premultiplied.premultiplyAlpha();
    const int w = std::min(text.getWidth(), width - 2 * kPadding);
    const int h = std::min(text.getHeight(), height - 2 * kPadding);
    const int right = w - 1;
    const int bottom = h - 1;
    frame.copyPixels(premultiplied, 0, 0, w, h, kPadding, kPadding);
    frame.copyPixels(premultiplied, 0, 0, w, 1, kPadding, 0);
    frame.copyPixels(premultiplied, 0, bottom, w, 1, kPadding, h + kPadding);
    for (const auto& [column, x] : {std::pair{0, 0}, std::pair{right, w + kPadding}}) {
        frame.copyPixels(premultiplied, column, 0, 1, h, x, kPadding);
        frame.copyPixels(premultiplied, column, 0, 1, 1, x, 0);
        frame.copyPixels(premultiplied, column, bottom, 1, 1, x, h + kPadding);
    }
    return frame;
}

} // namespace

TextPages::Page::Shelf* TextPages::Page::shelfFor(int cellWidth, int cellHeight) {
    for (Shelf& shelf : shelves) {
        if (shelf.height == cellHeight && shelf.cellWidth == cellWidth && !shelf.freeCells.empty())
            return &shelf;
    }
    for (Shelf& shelf : shelves) {
        if (shelf.height == cellHeight && shelf.isEmpty()) {
            shelf.cut(cellWidth);
            return &shelf;
        }
    }
    if (used + cellHeight > kPageSide)
        return nullptr;
    Shelf& shelf = shelves.emplace_back();
    shelf.top = used;
    shelf.height = cellHeight;
    shelf.cut(cellWidth);
    used += cellHeight;
    return &shelf;
}

Image TextPages::Page::paint() const {
    Image page;
    page.initWithSize(kPageSide, kPageSide, Image::Alpha::Premultiplied);
    for (const Shelf& shelf : shelves) {
        for (size_t cell = 0; cell < shelf.texts.size(); ++cell) {
            if (!shelf.texts[cell])
                continue;
            const Point at = shelf.origin(cell);
            page.copyPixels(framed(renderText(*shelf.texts[cell]), shelf.cellWidth, shelf.height), 0, 0,
                            shelf.cellWidth, shelf.height, int(at.x), int(at.y));
        }
    }
    return page;
}

TextPages::Slot TextPages::place(const TextRequest& request, const Image& picture) {
    const int width = picture.getWidth() + 2 * kPadding;
    const int height = picture.getHeight() + 2 * kPadding;
    if (picture.isEmpty() || width > kPageSide || height > kTallestCell)
        return {};
    const int cellWidth = std::max(kNarrowestCell, int(std::bit_ceil(unsigned(width))));
    const int cellHeight = roundUp(height, kCellHeightStep);

    auto& all = pages();
    std::shared_ptr<Page> page;
    Page::Shelf* shelf = nullptr;
    for (const auto& candidate : all) {
        if ((shelf = candidate->shelfFor(cellWidth, cellHeight))) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = std::make_shared<Page>();
        page->texture = makeRef<Texture2D>();
        // The page holds its texture, so the texture's painter must not hold the page.
        const std::weak_ptr<const Page> painted = page;
        if (!page->texture->initWithPainter([painted] {
                const auto page = painted.lock();
                return page ? page->paint() : Image();
            }))
            return {};
        shelf = page->shelfFor(cellWidth, cellHeight);
        all.push_back(page);
    }

    const size_t cell = shelf->freeCells.back();
    const Point at = shelf->origin(cell);
    // The whole cell, so that nothing of an earlier text stays.
    if (!page->texture->updateRegion(framed(picture, cellWidth, cellHeight), int(at.x), int(at.y))) {
        if (page->texts == 0)
            std::erase(all, page);
        return {};
    }
    shelf->freeCells.pop_back();
    shelf->texts[cell] = request;
    ++page->texts;

    Slot slot;
    slot.page_ = std::move(page);
    slot.shelf_ = size_t(shelf - slot.page_->shelves.data());
    slot.cell_ = cell;
    slot.rect_ = {at.x + kPadding, at.y + kPadding, float(picture.getWidth()), float(picture.getHeight())};
    return slot;
}

size_t TextPages::pageCount() {
    return pages().size();
}

TextPages::Slot::Slot(Slot&& other) noexcept
    : page_(std::move(other.page_)), shelf_(other.shelf_), cell_(other.cell_), rect_(other.rect_) {}

TextPages::Slot& TextPages::Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        release();
        page_ = std::move(other.page_);
        shelf_ = other.shelf_;
        cell_ = other.cell_;
        rect_ = other.rect_;
    }
    return *this;
}

TextPages::Slot::~Slot() {
    release();
}

Texture2D* TextPages::Slot::texture() const {
    return page_ ? page_->texture.get() : nullptr;
}

void TextPages::Slot::release() {
    if (!page_)
        return;
    Page::Shelf& shelf = page_->shelves[shelf_];
    shelf.texts[cell_].reset();
    shelf.freeCells.push_back(cell_);
    if (--page_->texts == 0)
        std::erase(pages(), page_);
    page_.reset();
}

} // namespace engine
