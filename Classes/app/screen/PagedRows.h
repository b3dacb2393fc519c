#pragma once

// One page of a list that the server sends a page at a time: a row for each record, copied from a template,
// after a row that asks for the previous page (while there is one) and before a row that asks for the next.
//
//     rows_.attach(layout_, {.pane = "nrk", .templateName = "li", .tapTarget = "wpwk",
//                            .hiddenOnPageRows = {"d1", "i1"}, .previousCaption = LegionHelp::LHGetText(204),
//                            .nextCaption = LegionHelp::LHGetText(205)});
//     rows_.onRecord({this, &Board::openOrder});
//     rows_.onPrevious({this, &Board::previousPage});
//     rows_.onNext({this, &Board::nextPage});
//     rows_.show(page_, orders_, [](LayoutView row, const Order& order) { row.setNumber("j1", order.price);
//     });

#include "Classes/app/screen/RowList.h"

#include <cstdint>

namespace quivane {

/// Where a list stands among the pages that the server has: a page index from 0 and the number of pages.
struct PageFigures {
    uint32_t index = 0;
    uint32_t count = 0;

    bool hasPrevious() const { return index != 0; }
    bool hasNext() const { return uint64_t(index) + 1 < count; }
};

class PagedRows {
public:
    /// The tags of the two paging rows. A record row has its record's index as its tag.
    static constexpr int kPreviousTag = 100;
    static constexpr int kNextTag = 200;

    struct Options {
        std::string pane;
        std::string templateName;
        /// The component of a row that takes its taps.
        std::string tapTarget;
        /// Components of the template that a paging row hides.
        std::vector<std::string> hiddenOnPageRows;
        /// The words across a paging row, underlined in green.
        std::string previousCaption;
        std::string nextCaption;
    };

    PagedRows() = default;
    PagedRows(const PagedRows&) = delete;
    PagedRows& operator=(const PagedRows&) = delete;

    /// The template stays as the layout has it, and every row, a paging row too, is as visible as the
    /// template is in the file. `layout` must be a member of the same object as this list.
    void attach(Layout& layout, Options options);

    /// For a tap on a record's row: the handler gets the record's index in the page last shown.
    void onRecord(Callback<size_t> handler) { onRecord_ = std::move(handler); }
    void onPrevious(Callback<> handler) { onPrevious_ = std::move(handler); }
    void onNext(Callback<> handler) { onNext_ = std::move(handler); }

    /// Replaces the rows. `fill` takes a record's row and the record.
    template <typename Records, typename Fill>
    void show(PageFigures page, const Records& records, Fill fill) {
        begin(page);
        for (const auto& record : records)
            fill(addRecord(), record);
        end();
    }
    /// Removes every row, the paging rows too.
    void clear();
    /// From now on each clearing takes every component out of the pane, the layout's own too
    /// (`RowList::emptyPaneOnClear`).
    void emptyPaneOnClear() { rows_.emptyPaneOnClear(); }

    /// The page last shown.
    PageFigures page() const { return page_; }
    /// Records on the page last shown.
    size_t size() const { return records_; }
    /// The row of a record; an empty view past the last.
    LayoutView record(size_t index) const;
    /// The paging rows, or empty views while they are not shown.
    LayoutView previousRow() const { return hasPreviousRow_ ? rows_.row(0) : LayoutView(); }
    LayoutView nextRow() const { return hasNextRow_ ? rows_.row(rows_.size() - 1) : LayoutView(); }

    qv::UIScrollView* scrollView() const { return rows_.scrollView(); }
    void scrollToTop() const { rows_.scrollToTop(); }

private:
    void begin(PageFigures page);
    LayoutView addRecord();
    void end();
    void addPageRow(int tag, const std::string& caption);
    void onTap(Layout::Component& component);
    /// The position in `rows_` of the row that holds the component, or `rows_.size()`.
    size_t rowOf(const engine::Node& component) const;

    Layout* layout_ = nullptr;
    Options options_;
    RowList rows_;
    PageFigures page_;
    size_t records_ = 0;
    bool hasPreviousRow_ = false;
    bool hasNextRow_ = false;
    Callback<size_t> onRecord_;
    Callback<> onPrevious_;
    Callback<> onNext_;
};

} // namespace quivane
