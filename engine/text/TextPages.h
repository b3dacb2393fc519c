#pragma once

// Shared textures for the short texts of labels, so that labels drawn near one another share a draw call.
// A page is cut into shelves, each a row of cells of one size; a text takes a free cell of the smallest size
// that holds it, in the first page that has or can make one, and a page goes with its last text. A page is
// painted again from its texts when the context is replaced. GL thread only.

#include "engine/base/Geometry.h"
#include "engine/platform/TextRendering.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Image;
class Texture2D;

class TextPages {
    struct Page;

public:
    /// A text's cell, free again when the slot goes.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        ~Slot();

        explicit operator bool() const { return page_ != nullptr; }
        /// Null for an empty slot.
        Texture2D* texture() const;
        /// Where the text is, in pixels from the page's top left.
        const Rect& rect() const { return rect_; }

    private:
        friend class TextPages;
        void release();

        std::shared_ptr<Page> page_;
        size_t shelf_ = 0;
        size_t cell_ = 0;
        Rect rect_;
    };

    /// A cell that shows `picture`, which is `request` rendered. Empty when the picture is empty or larger
    /// than a cell can be.
    static Slot place(const TextRequest& request, const Image& picture);
    static size_t pageCount();

private:
    static std::vector<std::shared_ptr<Page>>& pages();
};

} // namespace engine
