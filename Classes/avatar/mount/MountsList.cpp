#include "Classes/avatar/mount/MountsList.h"

#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr TextId kRiding{TextFile::UtilExt, 172};
constexpr char kIcon[] = "touxiang";
constexpr char kName[] = "mingzi";
constexpr char kLevel[] = "dengji";
constexpr int kTextBorder = 8;

} // namespace

void MountsList::attach(Layout& layout, Callback<size_t> onRow) {
    layout_ = &layout;
    rows_.attach(layout, kPane, kRow);
    rows_.tagFrom(kRowTag);
    for (const auto& [component, tag] : {std::pair{kRowTarget, kTargetTag},
                                         {kState, kStateTag},
                                         {kFrame, kFrameTag},
                                         {kNewMark, kNewMarkTag},
                                         {kLevel, kLevelTag},
                                         {kName, kNameTag},
                                         {kIcon, kIconTag}})
        rows_.tagComponent(component, tag);
    // The template's canvas takes touches and its parts none, as the rows copied from it start.
    const LayoutView row = layout.inside(kRow);
    row.setEnabled(kRowTarget, true);
    for (const char* part : {kIcon, kName, kLevel, kState, kNewMark, kFrame})
        row.setEnabled(part, false);
    rows_.onTap(kRowTarget, std::move(onRow));
}

void MountsList::createMountsList(const std::vector<MountsInfo>& records, bool defaultSelect) {
    drawLine(records.size());
    if (qv::UIScrollView* view = rows_.scrollView(); view && records.size() <= kRowsInView)
        view->setEnableElasticity(false);
    putPaneInWindow();
    size_t defaultIndex = 0;
    rows_.clear();
    for (size_t index = 0; index < records.size(); ++index) {
        rows_.add();
        createListItem(index, records[index]);
        if (records[index].rides())
            defaultIndex = index;
    }
    rows_.finish();
    chosenRow_.reset();
    if (defaultSelect && !records.empty())
        setDefaultSelect(defaultIndex);
}

void MountsList::putPaneInWindow() const {
    auto* window = layout_->get(kWindow);
    auto* pane = layout_->get(kPane);
    if (!window || !pane)
        return;
    if (pane->getParent() == window)
        return window->reorderChild(pane, kPaneOrder);
    const engine::Ref kept(pane);
    const engine::Point where = window->convertToNodeSpace(pane->convertToWorldSpace({}));
    pane->removeFromParent();
    pane->setPosition(where);
    window->addChild(pane, kPaneOrder);
}

void MountsList::createListItem(size_t index, const MountsInfo& record) const {
    const LayoutView row = rows_.row(index);
    // The row's canvas alone takes its touches, whatever the layout gives it and the parts over it. Its parts
    // lie over it, the name above the others.
    row.setEnabled(kRowTarget, true);
    for (const char* part : {kIcon, kName, kLevel, kState, kNewMark, kFrame}) {
        row.setEnabled(part, false);
        if (auto* component = row.get(part))
            component->setZOrder(part == kName ? kNameOrder : kPartOrder);
    }
    fillLook(index, record);
    putText(index, kState, kStateTextTag, record.rides() ? text(kRiding) : std::string(), rgb::kWhite);
    row.setVisible(kNewMark, record.seen == 0);
    if (auto* frame = row.get(kFrame))
        frame->setPosition(0, 0);
    row.hide(kFrame);
}

void MountsList::fillLook(size_t index, const MountsInfo& record) const {
    const LayoutView row = rows_.row(index);
    if (auto* icon = row.get(kIcon)) {
        // A framed cell of its own picture's size, from the icon's corner.
        auto* cell = ItemShow::node(ItemShow::kInLayout, true, {}, true);
        cell->updateItem(static_cast<int16_t>(record.iconId), 0, static_cast<int8_t>(record.quality), 0);
        cell->setAnchorPoint({0, 0});
        cell->setTag(kIconTag + int(index));
        row.clear(kIcon);
        icon->addChild(cell, kPartOrder);
    }
    putText(index, kName, kNameTag, record.name, qualityColor(record.quality));
    putText(index, kLevel, kLevelTextTag, qv::stringFormat("Lv.{0%d}", int(record.level)), rgb::kWhite);
}

void MountsList::putText(size_t index, const char* box, Tag textTag, const std::string& words, Rgb color,
                         qv::TextAnchor anchor) const {
    const LayoutView row = rows_.row(index);
    const auto* component = row.get(box);
    if (!component)
        return;
    const engine::Size size = component->getContentSize();
    TextShow* view = TextShow::node(int(size.width), kTextBorder, qv::COLOR_BLACK);
    view->setText(words, color, anchor);
    view->setAnchorPoint({0, 0.5f});
    view->setPosition(0, size.height / 2);
    view->setTag(textTag + int(index));
    row.fill(box, view);
}

void MountsList::drawLine(size_t count) {
    for (const auto& line : std::exchange(lines_, {}))
        line->removeFromParent();
    auto* line = layout_->get(kLine);
    auto* window = layout_->get(kWindow);
    if (!line || !window)
        return;
    line->setVisible(count > 0);
    const float rowHeight = layout_->sizeOf(kRow).height;
    float y = line->getPositionY();
    for (size_t number = 1; number < count && number < kMostLines; ++number) {
        y += rowHeight;
        engine::Node* copy = layout_->copy(kLine);
        if (!copy)
            return;
        copy->setPosition(line->getPositionX(), y);
        window->addChild(copy, 1);
        lines_.emplace_back(copy);
    }
}

void MountsList::setDefaultSelect(size_t index) {
    clicked_ = static_cast<uint8_t>(index);
    chosenRow_ = index;
    frameTag_ = kFrameTag + int(index);
    hasRideRow_ = true;
    rideIndex_ = index;
    setChooseBox(index);
}

void MountsList::setChooseBox(size_t index) {
    if (chosenRow_)
        rows_.row(*chosenRow_).hide(kFrame);
    if (!rows_.row(index))
        return;
    chosenRow_ = index;
    frameTag_ = kFrameTag + int(index);
    rows_.row(index).show(kFrame);
}

void MountsList::setNewIcon(size_t index, bool show) {
    if (LayoutView row = rows_.row(index))
        row.setVisible(kNewMark, show);
}

void MountsList::reorderLeveFont(const std::vector<MountsInfo>& records, const MountsInfo& record) {
    for (size_t index = 0; index < records.size(); ++index) {
        if (records[index].id != record.id)
            continue;
        if (rows_.row(index))
            fillLook(index, record);
        return;
    }
}

void MountsList::setRidingText(size_t index, bool riding) {
    // The mark that riding writes stands at the left, unlike the one that the list starts with.
    if (rows_.row(index))
        putText(index, kState, kStateTextTag, riding ? text(kRiding) : std::string(), rgb::kWhite,
                qv::TextAnchor::Left);
}

} // namespace quivane
