#include "Classes/avatar/mount/MountsList.h"

#include "Classes/app/Text.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr TextId kRiding{TextFile::UtilExt, 172};

} // namespace

void MountsList::attach(Layout& layout, Callback<size_t> onRow) {
    layout_ = &layout;
    rows_.attach(layout, kPane, kRow);
    rows_.tagFrom(kFirstRowTag);
    rows_.onTap(kRowTarget, std::move(onRow));
}

void MountsList::createMountsList(const std::vector<MountsInfo>& records, bool defaultSelect) {
    drawLine(records.size());
    if (qv::UIScrollView* view = rows_.scrollView(); view && records.size() <= kRowsInView)
        view->setEnableElasticity(false);
    size_t defaultIndex = 0;
    rows_.clear();
    for (size_t index = 0; index < records.size(); ++index) {
        createListItem(rows_.add(), records[index]);
        if (records[index].rides())
            defaultIndex = index;
    }
    rows_.finish();
    chosenRow_.reset();
    if (defaultSelect && !records.empty())
        setDefaultSelect(defaultIndex);
}

void MountsList::createListItem(LayoutView row, const MountsInfo& record) const {
    fillLook(row, record);
    row.setText(kState, record.rides() ? text(kRiding) : std::string(), rgb::kWhite);
    row.setVisible(kNewMark, record.seen == 0);
    row.hide(kFrame);
}

void MountsList::fillLook(LayoutView row, const MountsInfo& record) const {
    if (auto* icon = row.get("touxiang")) {
        auto* cell = ItemShow::node(icon->getContentSize());
        cell->updateItem(static_cast<int16_t>(record.iconId), 0, static_cast<int8_t>(record.quality), 0);
        row.fill("touxiang", cell);
    }
    row.setText("mingzi", record.name, qualityColor(record.quality));
    row.setText("dengji", qv::stringFormat("Lv.{0%d}", int(record.level)), rgb::kWhite);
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
        if (LayoutView row = rows_.row(index))
            fillLook(row, record);
        return;
    }
}

void MountsList::setRidingText(size_t index, bool riding) {
    if (LayoutView row = rows_.row(index))
        row.setText(kState, riding ? text(kRiding) : std::string(), rgb::kWhite);
}

} // namespace quivane
