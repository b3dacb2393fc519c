#pragma once

// A drop-down list of plain entries on the pick-list layout "liaotian/ui_liaotian_tanchu.gui.xml": a frame
// of up to `kFrameHeight` points that shrinks to fit its entries, or grows to `kScrollingHeight` and
// scrolls. A tap on an entry chooses it and closes the list; a tap anywhere else only closes it, so that the
// owner's other components do not hear of that tap. A list laid into a page with `openInside` leaves the taps
// beside it to the owner, which closes it.
//
//     picker_.onChoice({this, &Board::choose});
//     picker_.onClose({this, &Board::redrawPickerButtons});
//     picker_.openBelow(*this, categoryNames, *layout_.get("bt1"));
//     picker_.openInside(*page_.get("total"), gradeNames, {-112, 21});

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/RowList.h"

namespace quivane {

class DropDown {
public:
    static constexpr char kLayout[] = "liaotian/ui_liaotian_tanchu.gui.xml";
    /// The frame's height while its entries fit into it, and once they do not.
    static constexpr float kFrameHeight = 300;
    static constexpr float kScrollingHeight = 360;
    static constexpr float kEntryTextSize = 20;

    DropDown() = default;
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    /// Opens a new list as the topmost child of `owner`, in place of the one before, with the frame's top
    /// left at `topLeft` in the scene's points. False, and nothing opens, without entries or without the
    /// layout. `owner` must cover the window and be a member's owner, as for `Layout::open`. Wherever it
    /// opens, the frame is kept wholly inside the window.
    bool open(engine::Node& owner, const std::vector<std::string>& entries, engine::Point topLeft);
    /// The same, with the frame under the left end of `anchor`.
    bool openBelow(engine::Node& owner, const std::vector<std::string>& entries,
                   const Layout::Component& anchor);
    /// What becomes of the list opened before when `openInside` opens another.
    enum class Earlier : uint8_t { Replaced, StaysHidden };
    /// Lays a new list's layout into `container` as a part of the owner's page, its top left at `origin` in
    /// the container's points. Neither its main root nor its cover ("totalcontainers") takes touches, so a
    /// tap beside the list reaches the owner's components; a tap on the list's layout beside its entries
    /// goes to `onOtherTap`.
    bool openInside(Layout::Component& container, const std::vector<std::string>& entries,
                    engine::Point origin, Earlier earlier = Earlier::Replaced);
    /// Hides the list. The owner's close handler runs only when the list was open.
    void close();

    bool isOpen() const;
    /// Entries of the list last opened.
    size_t size() const { return entries_; }
    /// The frame ("kuang"), the pane ("gun") and an entry's row, for placing or looking: null or empty while
    /// no list was opened.
    Layout::Component* frame() const;
    Layout::Component* pane() const;
    LayoutView row(size_t index) const { return rows_.row(index); }

    /// Gets the position of the chosen entry, after the list has closed.
    void onChoice(Callback<size_t> handler) { onChoice_ = std::move(handler); }
    /// Runs each time the list closes: after a choice, a tap beside it, or `close`.
    void onClose(Callback<> handler) { onClose_ = std::move(handler); }
    /// Lays a new list's layout into `container` as its child of `tag`, in place of the one of that tag, with
    /// the layout's top left at the foot of `anchor`'s left end and the frame at the layout's top left. The
    /// list takes the touches that its layout gives it; a tap on it beside its entries, also one on its
    /// surface beside all its components, goes to `onOtherTap`, and the owner closes it on a tap beside it.
    /// Without entries the layout is laid in all the same, where and as it stands, with nothing to choose.
    bool openUnder(Layout::Component& container, int tag, const std::vector<std::string>& entries,
                   const Layout::Component& anchor);
    /// For a list laid in with `openInside` or `openUnder`: a tap on its layout but not on an entry.
    void onOtherTap(Callback<> handler) { onOtherTap_ = std::move(handler); }

private:
    void fillEntries(const std::vector<std::string>& entries);
    void fitFrame();
    void place(engine::Point topLeft);
    void choose(size_t index);

    Layout layout_;
    RowList rows_;
    size_t entries_ = 0;
    Callback<size_t> onChoice_;
    Callback<> onClose_;
    Callback<> onOtherTap_;
};

} // namespace quivane
