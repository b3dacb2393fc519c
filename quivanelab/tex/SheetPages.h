#pragma once

// Shared textures for small pictures drawn in numbers, such as the units' shadows, so that many of them drawn
// over one another still join one draw call.
//
// A page is a rectangle of power-of-two sides, each no larger than its sheets need; a sheet takes the
// highest free place that holds it, in the first page of its format that has one or can grow to have one,
// and a page goes with its last sheet. A page keeps no pixels: when the context is replaced it is painted
// again from its sheets' files, and while every sheet on it is unloaded it holds no storage. GL thread only.

#include "engine/base/Geometry.h"
#include "engine/texture/PixelFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class QVTexture2D;

class SheetPages {
    struct Page;

public:
    static constexpr float kWhole = 1 << 16;

    /// A sheet's cell, free again when the sheet goes.
    class Sheet {
    public:
        Sheet() = default;
        Sheet(Sheet&& other) noexcept;
        Sheet& operator=(Sheet&& other) noexcept;
        ~Sheet();

        explicit operator bool() const { return page_ != nullptr; }
        /// The page's texture; null for an empty sheet.
        QVTexture2D* texture() const;
        /// Where the sheet's top left lies on the page, in texels.
        engine::Point origin() const;
        /// The sheet's picture, in texels.
        engine::Size size() const;
        /// The sheet's share of the page's storage, while it is loaded.
        uint64_t getMemSize() const;

        /// The page drops its storage once none of its sheets is loaded, and gets it back with the first.
        void unload();
        void reload();

    private:
        friend class SheetPages;
        void release();

        std::shared_ptr<Page> page_;
        size_t cell_ = 0;
        bool loaded_ = true;
    };

    /// A cell that shows the picture file at `path`, in a page of `format`: the one that shows it already, if
    /// any. Only the top left `used` of the picture is kept, where that is smaller. Empty when the file is
    /// not a picture with an alpha channel, when what is kept is larger than half the largest page either
    /// way, or off the GL thread.
    static Sheet place(const std::string& path, engine::PixelFormat format,
                       engine::Size used = {kWhole, kWhole});
    static size_t pageCount();

private:
    static std::vector<std::shared_ptr<Page>>& pages();
};

} // namespace qv
