#include "Classes/app/screen/DropDown.h"

#include "Classes/app/screen/Upright.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

/// Covers the window beneath the frame, and takes the taps beside it.
constexpr char kOutside[] = "totalcontainers";
constexpr char kFrame[] = "kuang";
constexpr char kPane[] = "gun";
constexpr char kEntry[] = "kuang1";
constexpr char kEntryButton[] = "pindao";
constexpr char kSeparator[] = "xian";

/// The frame is this much taller than its pane, half of it above.
constexpr float kFrameMargin = 10;

engine::Point cornerIn(const engine::Node& container, const Layout::Component& component, float y) {
    return container.convertToNodeSpace(component.convertToWorldSpace({0, y}));
}

} // namespace

bool DropDown::open(engine::Node& owner, const std::vector<std::string>& entries, engine::Point topLeft) {
    if (entries.empty() || !layout_.open(owner, kLayout))
        return false;
    layout_.onTap(kOutside, {this, &DropDown::close});
    const Layout::Component* outside = layout_.get(kOutside);
    fillEntries(entries);
    fitFrame();
    if (outside)
        place(outside->convertToNodeSpace(topLeft));
    return true;
}

bool DropDown::openBelow(engine::Node& owner, const std::vector<std::string>& entries,
                         const Layout::Component& anchor) {
    if (!open(owner, entries, {}))
        return false;
    const Layout::Component* outside = layout_.get(kOutside);
    if (!outside)
        return true;
    // The anchor may stand upright or flipped; its bottom is the edge further down the container.
    const engine::Point first = cornerIn(*outside, anchor, 0);
    const engine::Point second = cornerIn(*outside, anchor, float(anchor.getHeigh()));
    place({first.x, std::max(first.y, second.y)});
    return true;
}

bool DropDown::openInside(Layout::Component& container, const std::vector<std::string>& entries,
                          engine::Point origin, Earlier earlier) {
    if (entries.empty())
        return false;
    if (earlier == Earlier::StaysHidden)
        layout_.release();
    if (!layout_.open(container, kLayout))
        return false;
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled(kOutside, false);
    layout_.onOtherTap([this] { onOtherTap_(); });
    layout_.surface()->setPosition(origin);
    fillEntries(entries);
    fitFrame();
    return true;
}

bool DropDown::openUnder(Layout::Component& container, int tag, const std::vector<std::string>& entries,
                         const Layout::Component& anchor) {
    container.removeChildByTag(tag);
    if (!layout_.open(container, kLayout))
        return false;
    layout_.surface()->setTag(tag);
    layout_.onOtherTap([this] { onOtherTap_(); });
    layout_.onTapBeside([this] { onOtherTap_(); });
    entries_ = entries.size();
    // Without entries the list stands as its layout has it; its own entry names nothing to choose, so a tap
    // on it is one beside the entries.
    if (entries.empty()) {
        rows_.attach(layout_, kPane, kEntry);
        layout_.onTap(kEntryButton, [this] { onOtherTap_(); });
        return true;
    }
    if (Layout::Component* box = frame())
        box->setPosition(0, 0);
    // The anchor may stand upright or flipped; its foot is the edge further down the container.
    const engine::Point top = cornerIn(container, anchor, 0);
    const engine::Point foot = cornerIn(container, anchor, float(anchor.getHeigh()));
    layout_.surface()->setPosition(top.x, std::max(top.y, foot.y));
    fillEntries(entries);
    fitFrame();
    return true;
}

void DropDown::close() {
    if (!isOpen())
        return;
    layout_.surface()->setVisible(false);
    onClose_();
}

bool DropDown::isOpen() const {
    return layout_.surface() && layout_.surface()->isVisible();
}

Layout::Component* DropDown::frame() const {
    return layout_.surface() ? layout_.get(kFrame) : nullptr;
}

Layout::Component* DropDown::pane() const {
    return layout_.surface() ? layout_.get(kPane) : nullptr;
}

void DropDown::fillEntries(const std::vector<std::string>& entries) {
    entries_ = entries.size();
    const Layout::Component* entry = layout_.get(kEntry);
    rows_.attach(layout_, kPane, kEntry);
    // The layout's own entry is the first, and the copies follow it down.
    rows_.firstRowIsTemplate();
    if (entry)
        rows_.setSpacing({std::trunc(entry->getPositionX()), std::trunc(entry->getPositionY())});
    rows_.onTap(kEntryButton, {this, &DropDown::choose});
    rows_.show(entries, [&](LayoutView row, const std::string& words) {
        if (Layout::Component* button = row.get(kEntryButton))
            button->setTag(int(rows_.size() - 1));
        if (rows_.size() == entries.size())
            row.hide(kSeparator);
        quivane::place(row.root(), uprightLabel(words, kEntryTextSize), align::kCenter);
    });
}

void DropDown::fitFrame() {
    Layout::Component* box = frame();
    Layout::Component* scroller = pane();
    if (!box || !scroller)
        return;
    const float entries = std::trunc(float(entries_) * layout_.sizeOf(kEntry).height);
    const bool fits = kFrameHeight >= entries;
    if (fits)
        box->setClipBounds(true);
    box->setSize(box->getWidth(), uint16_t(fits ? entries + kFrameMargin : kScrollingHeight));
    scroller->setClipBounds(true);
    scroller->setSize(box->getWidth(), uint16_t(box->getHeigh() - kFrameMargin));
    scroller->setPosition(0, kFrameMargin / 2);
    rows_.finish();
}

void DropDown::place(engine::Point topLeft) {
    Layout::Component* box = frame();
    const Layout::Component* outside = layout_.get(kOutside);
    if (!box || !outside)
        return;
    // Wholly inside the window.
    const float right = std::max(0.0f, float(outside->getWidth()) - box->getWidth());
    const float bottom = std::max(0.0f, float(outside->getHeigh()) - box->getHeigh());
    box->setAnchorPoint({0, 0});
    box->setPosition(std::clamp(topLeft.x, 0.0f, right), std::clamp(topLeft.y, 0.0f, bottom));
}

void DropDown::choose(size_t index) {
    // Closing first lets the choice's handler open another list.
    close();
    onChoice_(index);
}

} // namespace quivane
