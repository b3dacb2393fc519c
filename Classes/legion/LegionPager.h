#pragma once

// The rows of one page of a guild list that the server sends fifty entries at a time (the guilds, the
// members), in a pane's scroll view, with the view's own entry before them that asks for the previous page
// and one after them for the next. Row i of page p is a copy of a template tagged p * 100 + i, whose toggle
// "xuanzhong" is renamed "LegionItem"; the last row touched stays selected until another page shows.

#include "Classes/app/screen/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
class UIScrollViewExt;
}

namespace quivane {

class LegionPager {
public:
    static constexpr size_t kPageSize = 50;
    static constexpr int kTagsPerPage = 100;
    static constexpr char kRowToggle[] = "LegionItem";

    static int rowTag(int page, size_t index) { return page * kTagsPerPage + int(index); }
    static int pageOfTag(int tag) { return tag / kTagsPerPage; }
    static size_t indexOfTag(int tag) { return size_t(tag % kTagsPerPage); }
    /// Readies the toggle of a freshly copied row: unchecked, renamed `kRowToggle`, tagged, touchable.
    /// Answers the toggle, or null when the row has none.
    static Layout::Component* armToggle(LayoutView row, int tag);
    /// Has every label of a filled row draw its text texture smoothly.
    static void smoothLabels(LayoutView row);

    LegionPager() = default;
    LegionPager(const LegionPager&) = delete;
    LegionPager& operator=(const LegionPager&) = delete;

    /// Hides the template and gives the view its two page entries, which call `previous` and `next`; so do
    /// the components named "More" tagged 1 and 2. `layout` must be a member of the same object as this.
    void attach(Layout& layout, const std::string& pane, const std::string& templateName, Callback<> previous,
                Callback<> next);

    /// Replaces the rows on screen by `count` rows of `page` from the top (at most `kPageSize`), each
    /// filled by `fill(row, index)`, scrolled to the top, with the entry to the previous page unless it is
    /// the first and the one to the next unless it is `pageCount`. The selection is forgotten. Over a page
    /// that was on screen, the view's components tagged 2 and 1 go with its rows.
    template <typename Fill> void show(int page, int pageCount, size_t count, Fill fill) {
        begin(page);
        for (size_t index = 0; index < std::min(count, kPageSize); ++index) {
            const LayoutView row = addRow(index, nextY_);
            if (!row)
                continue;
            fill(row, index);
            nextY_ = std::floor(nextY_ + rowHeight());
        }
        end(pageCount);
    }

    /// As `show`, where `make(tag, y)` makes each row, not yet in the pane, with its toggle readied; the
    /// pager adds it.
    template <typename Make> void build(int page, int pageCount, size_t count, Make make) {
        begin(page);
        for (size_t index = 0; index < std::min(count, kPageSize); ++index) {
            if (!adopt(index, make(rowTag(page, index), nextY_)))
                continue;
            nextY_ = std::floor(nextY_ + rowHeight());
        }
        end(pageCount);
    }

    /// The page on screen; 0 before the first, and 0 as well for a page that its reply numbered so.
    int page() const { return page_; }
    /// Whether a page is on screen.
    bool shown() const { return shown_; }
    /// The row of that slot of the page on screen, or an empty view.
    LayoutView row(size_t index) const;
    /// A row in that slot of the page on screen, at that height, in place of any there.
    LayoutView addRow(size_t index, float y);
    void removeRow(size_t index);
    /// The touch area of a row on screen, or null.
    Layout::Component* toggle(size_t index) const {
        return index < kPageSize ? toggles_[index].get() : nullptr;
    }
    float rowHeight() const;

    /// Marks the row of the toggle selected, and no other.
    void select(Layout::Component& toggle);
    void forgetSelection() { selected_.reset(); }
    /// The tag of the selected row, or -1.
    int selectedTag() const;

    ui::UIScrollViewExt* view() const { return view_; }

private:
    void begin(int page);
    void end(int pageCount);
    /// Puts a row made for that slot into the pane, in place of any there; false for none.
    bool adopt(size_t index, Layout::Component* row);

    Layout* layout_ = nullptr;
    Layout::Component* pane_ = nullptr;
    ui::UIScrollViewExt* view_ = nullptr;
    std::string template_;
    std::array<engine::Ref<engine::Node>, kPageSize> rows_;
    std::array<engine::Ref<Layout::Component>, kPageSize> toggles_;
    engine::Ref<Layout::Component> selected_;
    int page_ = 0;
    bool shown_ = false;
    float nextY_ = 0;
};

} // namespace quivane
