#pragma once

// The scrolling list of mounts that the mount screen and the inheritance screen draw on their layouts: a row
// for each mount with its icon, name in its quality colour, level, riding mark and "new" mark, a frame on
// the chosen row, and the row that last showed the riding mark.

#include "Classes/app/screen/RowList.h"
#include "Classes/avatar/mount/MountsInfo.h"

#include <optional>
#include <vector>

namespace quivane {

class MountsList {
public:
    static constexpr char kPane[] = "k2";
    static constexpr char kWindow[] = "wk2";
    static constexpr char kRow[] = "hang";
    static constexpr char kRowLayout[] = "zuoqi_ui/ui_zuoqi_hang.gui.xml";
    static constexpr char kRowTarget[] = "leixing";
    /// The tags of a row's parts, and of what they hold, are these plus the row's index, as the guide and
    /// the code find them.
    enum Tag : int {
        kRowTag = 1,
        kTargetTag = 100, ///< The touch target, "leixing".
        kStateTag = 1000,
        kStateTextTag = 1500,
        kFrameTag = 2000,
        kNewMarkTag = 2500,
        kLevelTag = 3000,
        kLevelTextTag = 3500,
        kNameTag = 4000, ///< The name's box, and its text in it.
        kIconTag = 5000, ///< The icon's canvas, and its item cell in it.
    };
    static constexpr char kLine[] = "xian";
    static constexpr char kFrame[] = "xuanzhong";
    static constexpr char kNewMark[] = "xin";
    static constexpr char kState[] = "zhuangtai";
    /// The list's windows show this many rows without scrolling, and need no bounce for them.
    static constexpr size_t kRowsInView = 5;
    /// Lines that part the rows of the window; they stay while the rows scroll.
    static constexpr size_t kMostLines = 4;
    /// The z-orders of the pane in its window and of a row's parts over the row's canvas.
    static constexpr int kPaneOrder = 4;
    static constexpr int kPartOrder = 1;
    static constexpr int kNameOrder = 3;
    /// The chosen row is kept in a byte: a row past it cannot be chosen, rather than choose another.
    static constexpr size_t kLastChoosableRow = UINT8_MAX;

    /// `layout` is a member of the same screen. A tap on a row goes to `onRow` with its index.
    void attach(Layout& layout, Callback<size_t> onRow);

    /// One row for each mount. With `defaultSelect` the last ridden mount's row, else the first, is chosen.
    void createMountsList(const std::vector<MountsInfo>& records, bool defaultSelect);
    void setDefaultSelect(size_t index);
    /// Moves the frame to that row.
    void setChooseBox(size_t index);
    void setNewIcon(size_t index, bool show);
    /// Draws the level, name and icon of that mount's row anew.
    void reorderLeveFont(const std::vector<MountsInfo>& records, const MountsInfo& record);
    /// The riding mark of a row: shown, or cleared.
    void setRidingText(size_t index, bool riding);

    uint8_t GetClickMountsLabel() const { return clicked_; }
    void SetClickMountsLabel(uint8_t index) { clicked_ = index; }
    /// Whether a row has shown the riding mark, or been chosen by default.
    bool getRideMounts() const { return hasRideRow_; }
    void setRideMounts(bool has) { hasRideRow_ = has; }
    size_t getRideMountsTag() const { return rideIndex_; }
    void setRideMountsTag(size_t index) { rideIndex_ = index; }
    /// The framed row, if any.
    std::optional<size_t> GetMountsKuang() const { return chosenRow_; }
    void SetMountsKuang(std::optional<size_t> row) { chosenRow_ = row; }
    /// The tag of the chosen row's frame: `kFrameTag` plus its index, 0 before a row is chosen.
    int getMountsTag() const { return frameTag_; }
    void setMountsTag(int tag) { frameTag_ = tag; }

    const RowList& rows() const { return rows_; }

private:
    void drawLine(size_t count);
    /// The pane goes into the list's window, over the lines that part the rows.
    void putPaneInWindow() const;
    void createListItem(size_t index, const MountsInfo& record) const;
    /// The icon, the name and the level.
    void fillLook(size_t index, const MountsInfo& record) const;
    /// Rich text in a text box of a row, centred unless told otherwise.
    void putText(size_t index, const char* box, Tag textTag, const std::string& words, Rgb color,
                 qv::TextAnchor anchor = qv::TextAnchor::Center) const;

    Layout* layout_ = nullptr;
    RowList rows_;
    std::vector<engine::Ref<engine::Node>> lines_;
    uint8_t clicked_ = 0;
    std::optional<size_t> chosenRow_;
    int frameTag_ = 0;
    bool hasRideRow_ = false;
    size_t rideIndex_ = 0;
};

} // namespace quivane
