#pragma once

// Rows in a scroll pane or a canvas, from the top down: copies of a template component, or nodes made in
// code.
//
//     rows_.attach(layout_, "nrk", "li");
//     rows_.onTap("xuanzhong", {this, &FriendListUI::select});
//     rows_.show(friends_, [](LayoutView row, const Friend& entry) { row.setText("1", entry.name); });

#include "Classes/app/screen/Layout.h"

namespace quivane {

class RowList {
public:
    RowList() = default;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    /// The rows are copies of the template, if one is named, which stays as the layout has it: a screen
    /// that hides it hides it itself. A row is as visible as the template is in the file, and a screen that
    /// shows its rows shows them itself. `layout` must be a member of the same object as this list.
    void attach(Layout& layout, const std::string& pane, const std::string& templateName = {});
    /// The rows become copies of that component, where the template, if any, only marks their place.
    void copyOf(const std::string& name) { copyName_ = name; }
    /// The template itself is the first row, with the tag that the layout gives it; it is hidden, never
    /// removed, when the rows go, and shown again, if it was shown, when it is a row again.
    void firstRowIsTemplate() { templateFirst_ = true; }
    /// The same, and a row once made stays in the pane: `clear` hides the rows, and the rows of the next
    /// list are the ones kept, in their order, before any new copy is made.
    void keepRows() { templateFirst_ = keep_ = true; }
    /// Every row is shown as it is added, whatever the file says of the template: for a screen that shows
    /// each row it makes.
    void showEachRow() { showEach_ = true; }
    /// Several to a line, from left to right. For one line that scrolls sideways, give `kOneLine`.
    void setColumns(size_t columns) { columns_ = columns; }
    static constexpr size_t kOneLine = SIZE_MAX;
    /// Where the first row lies, and the room between two.
    void setSpacing(engine::Point origin, engine::Size gap = {});

    /// The name by which the game finds a component of each copied row, in place of the template's, as the
    /// guide does; "{0%d}" in it stands for the row's index. `row`, the fill and `onTap` take the new name.
    void rename(const std::string& component, std::string name);
    /// Tags each copied row and its components `first` plus the row's index, in place of the index alone.
    void tagFrom(int first) { firstTag_ = first; }
    /// Tags the component of that name in the template `first` plus the row's index in each copied row, in
    /// place of the row's tag, as a screen whose parts the guide or the code find by their own tags.
    void tagComponent(const std::string& component, int first);

    /// For a tap on the component of that name in a copied row: the handler gets the index of the row that
    /// holds it, below `size()`, whatever its tag.
    void onTap(const std::string& name, Callback<size_t> handler);
    /// The same, where the handler also gets the point where the tap was let go, in the scene's points.
    void onTapAt(const std::string& name, Callback<size_t, engine::Point> handler);

    /// Replaces the rows with one for each record. `fill` takes the row and the record.
    template <typename Records, typename Fill> void show(const Records& records, Fill fill) {
        clear();
        for (const auto& record : records)
            fill(add(), record);
        finish();
    }

    /// Gives a row already added another tag of its own, as `addTagged` does.
    void retag(size_t index, int tag);
    /// The same for the row's own node alone, whose components keep theirs.
    void retagRow(size_t index, int tag);

    /// Removes the rows, and nothing else of the pane, or hides what is kept. The scroll position stays.
    /// What it hides, `add` shows again; nothing else changes its visibility here.
    void clear();
    /// From now on `clear` removes every component of the pane, the layout's own too, the template among
    /// them: later rows are copies made from the layout's file. Not for a list whose template is its first
    /// row or that keeps its rows.
    void emptyPaneOnClear() { emptiesPane_ = true; }
    /// Appends a copy of the template, renamed, whose components have its tag.
    LayoutView add() { return add(copyNext()); }
    /// The same with a tag of the row's own, such as the number of what it offers.
    LayoutView addTagged(int tag) { return add(copyNext(tag)); }
    /// The copy that `add` would append, not added yet: for a row whose content decides its size, which is
    /// filled first and then given to `add`.
    Layout::Component* copyNext() { return copyNext(firstTag_ + int(size())); }
    Layout::Component* copyNext(int tag);
    /// Appends a node that has its size, and its origin at its top left: a copy, or one made in code.
    LayoutView add(engine::Node* row);
    /// Appends a row that its screen places itself, at `at` in `list`, the view of this list's pane.
    LayoutView addAt(engine::Node* row, qv::UIScrollView* list, engine::Point at);
    /// Fits the scroll range to the rows. Call it after the last `add`. The view stays where it is, also past
    /// the end of a shorter list, until the player's next drag springs it back.
    void finish();

    size_t size() const { return rows_.size(); }
    /// An empty view past the last row.
    LayoutView row(size_t index) const;
    /// Checks the toggle of that name in one row and in no other.
    void checkOnly(size_t index, const std::string& toggle) const;

    /// Null when the pane is a canvas.
    qv::UIScrollView* scrollView() const;
    void scrollToTop() const;

private:
    struct Renamed {
        std::string component;
        std::string name;
    };
    using TapHandler = Callback<size_t, engine::Point>;
    struct NumberedTap {
        std::string name;
        TapHandler handler;
    };
    struct OwnTag {
        std::string component;
        int first = 0;
    };

    static std::string nameOf(const std::string& name, size_t index);
    /// The row that holds the component, or else the first of its tag; `size()` for none. Rows may share a
    /// tag, as two offers of one thing do.
    size_t rowOf(const Layout::Component& component) const;
    void nameComponents(LayoutView row, size_t index);
    /// Whether the row is hidden in place of being removed.
    bool stays(const engine::Node* row) const;
    /// Shows a row that `clear` hid, or any row where each is shown.
    void showAgain(engine::Node* row);
    void onTapOfRow(const std::string& name, size_t index, const TapHandler& handler);

    Layout* layout_ = nullptr;
    std::vector<Renamed> renamed_;
    /// For names that hold the row's index, given to each row's own name as it is added.
    std::vector<NumberedTap> numberedTaps_;
    std::vector<OwnTag> ownTags_;
    int firstTag_ = 0;
    engine::Ref<qv_uiedit::UEComponent> pane_;
    std::string copyName_;
    std::vector<engine::Ref<engine::Node>> rows_;
    /// Every row made while they are kept, shown or not, in the order of the rows.
    std::vector<engine::Ref<Layout::Component>> kept_;
    /// The rows that were shown when `clear` hid them.
    std::vector<engine::Ref<engine::Node>> hidden_;
    bool templateFirst_ = false;
    bool templateNamed_ = false;
    bool keep_ = false;
    bool emptiesPane_ = false;
    bool showEach_ = false;
    /// Of each row.
    std::vector<int> tags_;
    size_t columns_ = 1;
    engine::Point origin_;
    engine::Size gap_;
    engine::Point next_;
    float lineHeight_ = 0;
};

} // namespace quivane
