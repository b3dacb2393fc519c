#pragma once

// The scrolling list of mounts that the mount screen and the inheritance screen draw on their layouts: a row
// for each mount with its icon, name in its quality colour, level, riding mark and "new" mark, a frame on
// the chosen row, and the row that last showed the riding mark. The rows are made in code from template
// components of the layout: "leixing" gives the first row's place and the size of each, and the parts of a
// row are copies of "touxiang", "mingzi", "dengji", "zhuangtai", "xin" and "xuanzhong".

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/avatar/mount/MountsInfo.h"

#include <vector>

namespace qv {
class UICompoment;
class UIScrollView;
} // namespace qv

namespace ui {
class UEPCanvas;
class UESurfaceNode;
} // namespace ui

namespace quivane {

/// A screen without a layout of its own: it draws on the surface of the screen that made it.
class MountsList final : public MenuController {
public:
    static constexpr char kPane[] = "k2";
    static constexpr char kWindow[] = "wk2";
    /// The row template, and the name of each row's canvas, which takes the row's touches.
    static constexpr char kRowTarget[] = "leixing";
    static constexpr char kIcon[] = "touxiang";
    static constexpr char kName[] = "mingzi";
    static constexpr char kLevel[] = "dengji";
    static constexpr char kState[] = "zhuangtai";
    static constexpr char kNewMark[] = "xin";
    static constexpr char kLine[] = "xian";
    static constexpr char kFrame[] = "xuanzhong";
    /// The tags of a row's parts, and of what they hold, are these plus the row's index, as the guide and
    /// the code find them.
    enum Tag : int {
        kRowTag = 1,      ///< The row's node in the scroll view.
        kTargetTag = 100, ///< The row's canvas, "leixing"; the template has this tag too.
        kStateTag = 1000,
        kStateTextTag = 1500,
        kFrameTag = 2000,
        kNewMarkTag = 2500,
        kLevelTag = 3000,
        kLevelTextTag = 3500,
        kNameTag = 4000, ///< The name's box, and its text in it.
        kIconTag = 5000, ///< The icon's canvas, and its item cell in it.
    };
    /// The list's windows show this many rows without scrolling, and need no bounce for them.
    static constexpr size_t kRowsInView = 5;
    /// Lines that part the rows of the window; they stay while the rows scroll.
    static constexpr size_t kMostLines = 4;
    /// The z-orders of the pane in its window, of a row's canvas in its node and of its parts on the canvas.
    static constexpr int kPaneOrder = 4;
    static constexpr int kCanvasOrder = 2;
    static constexpr int kPartOrder = 1;
    static constexpr int kNameOrder = 3;
    /// The chosen row is kept in a byte: a row past it cannot be chosen, rather than choose another.
    static constexpr size_t kLastChoosableRow = UINT8_MAX;

    /// Autoreleased; the list for that surface.
    static MountsList* node(ui::UESurfaceNode* surface);

    /// It has no layout to load and nothing to close.
    bool init() override { return true; }
    void setClosedEvent() override {}

    /// `layout`, which holds the surface, is a member of the same screen. A tap on a component named
    /// "leixing", a row's canvas or the template, goes to `onRow` with the row's index, its tag less
    /// `kTargetTag`, and the component itself.
    void attach(Layout& layout, Callback<size_t, Layout::Component&> onRow);

    /// One row for each mount, in place of the rows before. With `defaultSelect` the last ridden mount's
    /// row, else the first, is chosen.
    void createMountsList(const std::vector<MountsInfo>& records, bool defaultSelect);
    void setDefaultSelect(int index, ui::UEPCanvas* rowCanvas);
    /// Moves the frame to the row of that canvas, if it has the frame of that index.
    void setChooseBox(qv::UICompoment* component, int index);
    void setNewIcon(ui::UEPCanvas* rowCanvas, int index, bool show);
    /// Lines under the first rows of the window, at most `kMostLines`; none without rows.
    void drawLine(int count);
    /// One row's node, with its canvas and parts copied from the templates, `y` below the first row's
    /// place. `line` is not used: the lines are drawn apart from the rows.
    engine::Node* createListItem(int y, Layout::Component& target, Layout::Component* icon,
                                 Layout::Component* name, Layout::Component* level, Layout::Component* state,
                                 Layout::Component* newMark, Layout::Component* line,
                                 Layout::Component* frame, const MountsInfo& record, int index) const;
    /// Draws the level, name and icon of that mount's row anew.
    void reorderLeveFont(const std::vector<MountsInfo>& records, const MountsInfo& record);

    uint8_t GetClickMountsLabel() const { return clicked_; }
    void SetClickMountsLabel(uint8_t index) { clicked_ = index; }
    /// The row canvas that last showed the riding mark, or was chosen by default; null before.
    ui::UEPCanvas* getRideMounts() const { return rideRow_; }
    void setRideMounts(ui::UEPCanvas* row) { rideRow_ = row; }
    int getRideMountsTag() const { return rideIndex_; }
    void setRideMountsTag(int index) { rideIndex_ = index; }
    /// The framed row's canvas, or null.
    ui::UEPCanvas* GetMountsKuang() const { return chosenRow_; }
    void SetMountsKuang(ui::UEPCanvas* row) { chosenRow_ = row; }
    /// The tag of the chosen row's frame: `kFrameTag` plus its index, 0 before a row is chosen.
    int getMountsTag() const { return frameTag_; }
    void setMountsTag(int tag) { frameTag_ = tag; }

    size_t size() const { return rows_.size(); }
    /// The node of a row in the scroll view, or null.
    engine::Node* rowNode(size_t index) const;
    /// The canvas of a row, or null.
    ui::UEPCanvas* rowCanvas(size_t index) const;
    /// The parts of a row, by their names; empty past the last row.
    LayoutView row(size_t index) const;
    qv::UIScrollView* scrollView() const;

private:
    void removeRows();
    /// The pane goes into the list's window, over the lines that part the rows.
    void putPaneInWindow() const;
    /// The level, name and icon of a new row's canvas.
    static void fillLook(ui::UEPCanvas& canvas, const MountsInfo& record, int index);
    /// The same written anew, into those of the row's parts that are there: it makes none.
    static void refreshLook(const ui::UEPCanvas& canvas, const MountsInfo& record, int index);

    ui::UESurfaceNode* surface_ = nullptr;
    Layout* layout_ = nullptr;
    std::vector<engine::Ref<engine::Node>> rows_;
    std::vector<engine::Ref<engine::Node>> lines_;
    uint8_t clicked_ = 0;
    ui::UEPCanvas* chosenRow_ = nullptr;
    int frameTag_ = 0;
    ui::UEPCanvas* rideRow_ = nullptr;
    int rideIndex_ = 0;
};

/// Rich text in a text box of a mount row: its corner at the box's left edge, half its height up, as wide as
/// the box.
void putMountText(qv_uiedit::UEComponent& box, int tag, const std::string& words, Rgb color,
                  qv::TextAnchor anchor = qv::TextAnchor::Center);

} // namespace quivane
