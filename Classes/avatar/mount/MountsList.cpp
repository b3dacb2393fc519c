/*
 * Builds the rows of a scrolling mount list from template parts of a layout and later finds them
 * again by tag. `attach` has to come first, as it stores the layout that `createMountsList` works
 * from. That call drops the old rows, redraws the parting lines, moves the pane into its window
 * and adds a node for each record. A record's index, its place in `rows_` and the offset in its
 * tags are one number, which the choosing and redrawing of rows rely on. The framed and riding
 * rows are plain pointers into the current rows.
 */
#include "Classes/avatar/mount/MountsList.h"

#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/controls/UEPTextBox.h"

namespace quivane {
namespace {

constexpr TextId kRiding{TextFile::UtilExt, 172};
constexpr int kTextBorder = 8;
/// The touch priority of a row's canvas.
constexpr int kRowPriority = -128;

/// A new component of the template's kind, made as a copy of it; null without the template.
template <typename T> T* copyOf(Layout::Component* model) {
    // The cast is tried before anything is made, so a null template and one of another kind both
    // end here with nothing created. Callers can therefore pass a part that the layout lacks and
    // go without it.
    if (!dynamic_cast<T*>(model))
        return nullptr;
    auto* copy = engine::create<T>();
    model->copyTo(copy);
    return copy;
}

// Level 12 reads "Lv.12". The first drawing and the redrawing both take their words from here, so
// they cannot differ.
std::string levelText(const MountsInfo& record) {
    return qv::stringFormat("Lv.{0%d}", int(record.level));
}

/// The rich text of tag `textTag` in the box of tag `boxTag` on the canvas, cleared and written anew.
void rewrite(const engine::Node& canvas, int boxTag, int textTag, const std::string& words, Rgb color) {
    // A missing box or text ends the call quietly, so a row whose template lacked a part can still
    // be refreshed.
    engine::Node* box = canvas.getChildByTag(boxTag);
    auto* text = box ? dynamic_cast<TextShow*>(box->getChildByTag(textTag)) : nullptr;
    if (!text)
        return;
    text->clearText();
    text->setText(words, color, qv::TextAnchor::Center);
}

} // namespace

void putMountText(qv_uiedit::UEComponent& box, int tag, const std::string& words, Rgb color,
                  qv::TextAnchor anchor) {
    const engine::Size size = box.getContentSize();
    TextShow* view = TextShow::node(int(size.width), kTextBorder, qv::COLOR_BLACK);
    // Even without words the view is added under its tag, so the state box of a mount that is not
    // ridden still holds an empty text that can be found there.
    if (!words.empty())
        view->setText(words, color, anchor);
    view->setPosition(0, size.height / 2);
    box.addChild(view, 0, tag);
}

MountsList* MountsList::node(ui::UESurfaceNode* surface) {
    auto* list = engine::create<MountsList>();
    // A plain pointer, handed to each canvas that `createListItem` makes: the surface must exist
    // for as long as rows are built.
    if (list)
        list->surface_ = surface;
    return list;
}

void MountsList::attach(Layout& layout, Callback<size_t, Layout::Component&> onRow) {
    // Kept as a plain pointer, so the layout must live as long as the list uses it. Until it is
    // set, `createMountsList` returns at once and `scrollView` gives null.
    layout_ = &layout;
    // The handler goes by name, and the tag then gives the row: 103 is row 3, while 100 is row 0
    // or the template. A tag below 100 is dropped, since the subtraction would go negative and
    // become a huge `size_t`.
    layout.onTap(kRowTarget, [onRow = std::move(onRow)](Layout::Component& row) {
        if (row.getTag() >= kTargetTag)
            onRow(size_t(row.getTag() - kTargetTag), row);
    });
}

engine::Node* MountsList::rowNode(size_t index) const {
    return index < rows_.size() ? rows_[index].get() : nullptr;
}

ui::UEPCanvas* MountsList::rowCanvas(size_t index) const {
    engine::Node* node = rowNode(index);
    // The canvas tag repeats the row's index, so row 3 looks for 103 under its own node. An index
    // past the last row is already null here.
    return node ? dynamic_cast<ui::UEPCanvas*>(node->getChildByTag(kTargetTag + int(index))) : nullptr;
}

LayoutView MountsList::row(size_t index) const {
    return LayoutView(rowCanvas(index));
}

qv::UIScrollView* MountsList::scrollView() const {
    auto* pane = layout_ ? layout_->find<ui::UEPScrollPan>(kPane) : nullptr;
    return pane ? pane->getUIScrollView() : nullptr;
}

void MountsList::removeRows() {
    qv::UIScrollView* view = scrollView();
    // `rows_` is emptied first, while the exchanged vector holds its references until the loop
    // ends, so no node dies in the middle of being detached.
    for (const auto& row : std::exchange(rows_, {})) {
        if (view && row->getParent())
            view->removeComponent(row.get());
        else
            row->removeFromParent();
    }
    // Both point at canvases inside the rows just dropped and would dangle. The stored indexes and
    // the frame's tag are not reset here, so they mean nothing until a row is chosen again.
    chosenRow_ = nullptr;
    rideRow_ = nullptr;
}

void MountsList::createMountsList(const std::vector<MountsInfo>& records, bool defaultSelect) {
    if (!layout_)
        return;
    removeRows();
    const int count = static_cast<int>(records.size());
    drawLine(count);
    auto* pane = layout_->get<ui::UEPScrollPan>(kPane);
    if (pane && count <= int(kRowsInView))
        pane->enableElasticity(false);
    putPaneInWindow();
    auto* model = layout_->get(kRowTarget);
    // The template gets the tag of row 0, so a tap on it passes the test in `attach` as index 0.
    if (model)
        model->setTag(kTargetTag);
    // Touches belong to the row's canvas, so the parts are switched off in the templates, before
    // the loop below copies them.
    for (const char* part : {kIcon, kName, kLevel, kState, kNewMark, kFrame}) {
        if (auto* component = layout_->get(part))
            component->setEnable(false, kRowPriority, true);
    }
    auto* line = layout_->get(kLine);
    // With no mount there is no row to build: the templates go, whatever the pane.
    if (records.empty())
        layout_->hide(kRowTarget, kIcon, kName, kLevel, kState, kNewMark, kLine);
    qv::UIScrollView* view = pane ? pane->getUIScrollView() : nullptr;
    if (!model || !view)
        return;
    const float rowHeight = model->getContentSize().height;
    // Grows by the row height with the fraction cut at each step: a height of 90.6 gives 0, 90,
    // 180, 270.
    int y = 0;
    int defaultIndex = 0;
    for (int index = 0; index < count; ++index) {
        const MountsInfo& record = records[size_t(index)];
        engine::Node* row = createListItem(y, *model, layout_->get(kIcon), layout_->get(kName),
                                           layout_->get(kLevel), layout_->get(kState), layout_->get(kNewMark),
                                           line, layout_->get(kFrame), record, index);
        view->addComponent(row);
        // One node is stored per record, in order, which keeps the position in `rows_` equal to
        // the index in the tags. Skipping a record in this loop would break `rowCanvas`.
        rows_.emplace_back(row);
        // Rows stand on whole points.
        y = static_cast<int>(float(y) + rowHeight);
        // The last ridden mount is the default, else the first.
        if (record.rides() || index == 0)
            defaultIndex = index;
    }
    if (defaultSelect && count > 0) {
        if (auto* canvas = dynamic_cast<ui::UEPCanvas*>(
                rows_[size_t(defaultIndex)]->getChildByTag(kTargetTag + defaultIndex)))
            setDefaultSelect(defaultIndex, canvas);
    }
}

void MountsList::putPaneInWindow() const {
    auto* window = layout_->get(kWindow);
    auto* pane = layout_->get(kPane);
    if (!window || !pane)
        return;
    // A second build of the list finds the pane already moved and has just its order to set.
    if (pane->getParent() == window)
        return window->reorderChild(pane, kPaneOrder);
    // Leaving the parent may drop the last reference to the pane, so this one keeps it alive until
    // the window has it.
    const engine::Ref kept(pane);
    // Worked out while the pane still hangs in its old parent, because its place on the screen
    // depends on that parent. Afterwards it stands where it stood before.
    const engine::Point where = window->convertToNodeSpace(pane->convertToWorldSpace({}));
    pane->removeFromParent();
    pane->setPosition(where);
    window->addChild(pane, kPaneOrder);
}

// Nests three levels: the row's node, its canvas, and the parts on the canvas. For index 3 the
// tags are 4 for the node, 103 for the canvas, and 4003 and 5003 for the name and icon.
engine::Node* MountsList::createListItem(int y, Layout::Component& target, Layout::Component* icon,
                                         Layout::Component* name, Layout::Component* level,
                                         Layout::Component* state, Layout::Component* newMark,
                                         Layout::Component* /*line*/, Layout::Component* frame,
                                         const MountsInfo& record, int index) const {
    const int i = index;
    const engine::Size rowSize = target.getContentSize();
    auto* row = engine::create<engine::Node>();
    row->setContentSize(rowSize);
    row->setPosition(target.getPositionX(), target.getPositionY() + float(y));
    row->setTag(kRowTag + i);

    auto* canvas = engine::create<ui::UEPCanvas>();
    canvas->setContentSize(rowSize);
    canvas->setEnable(true, kRowPriority, true);
    canvas->setMySurface(surface_);
    canvas->setTag(kTargetTag + i);
    // This name is what brings the canvas's taps to the handler set in `attach`.
    canvas->changeName(kRowTarget);
    row->addChild(canvas, kCanvasOrder);

    if (auto* copy = copyOf<ui::UEPCanvas>(icon))
        canvas->addChild(copy, kPartOrder, kIconTag + i);
    for (const auto& [model, boxTag, order] :
         {std::tuple{name, kNameTag, kNameOrder}, std::tuple{level, kLevelTag, kPartOrder},
          std::tuple{state, kStateTag, kPartOrder}}) {
        if (auto* box = copyOf<ui::UEPTextBox>(model))
            canvas->addChild(box, order, boxTag + i);
    }
    // Comes after the boxes are added, because `fillLook` finds them on the canvas by tag and
    // skips those it does not find.
    fillLook(*canvas, record, index);
    if (auto* state = dynamic_cast<Layout::Component*>(canvas->getChildByTag(kStateTag + i)))
        putMountText(*state, kStateTextTag + i, record.rides() ? text(kRiding) : std::string(), rgb::kWhite);
    // The mark and the frame start as their templates are, which the layout keeps hidden.
    if (auto* mark = copyOf<ui::UEPImageBox>(newMark)) {
        if (record.seen == 0)
            mark->setVisible(true);
        canvas->addChild(mark, kPartOrder, kNewMarkTag + i);
    }
    if (auto* copy = copyOf<ui::UEPImageBox>(frame)) {
        copy->setPosition(0, 0);
        canvas->addChild(copy, kPartOrder, kFrameTag + i);
    }
    return row;
}

void MountsList::fillLook(ui::UEPCanvas& canvas, const MountsInfo& record, int index) {
    const int i = index;
    if (engine::Node* icon = canvas.getChildByTag(kIconTag + i)) {
        // A framed cell of its own picture's size, from the icon's corner.
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, true, {}, true);
        cell->updateItem(static_cast<int16_t>(record.iconId), 0, static_cast<int8_t>(record.quality), 0);
        cell->setAnchorPoint({0, 0});
        // The cell repeats the tag of the canvas it sits in, one level deeper; `refreshLook` looks
        // it up by the same pair, so the two must change together.
        icon->addChild(cell, kPartOrder, kIconTag + i);
    }
    if (auto* name = dynamic_cast<Layout::Component*>(canvas.getChildByTag(kNameTag + i)))
        putMountText(*name, kNameTag + i, record.name, qualityColor(record.quality));
    if (auto* level = dynamic_cast<Layout::Component*>(canvas.getChildByTag(kLevelTag + i)))
        putMountText(*level, kLevelTextTag + i, levelText(record), rgb::kWhite);
}

void MountsList::refreshLook(const ui::UEPCanvas& canvas, const MountsInfo& record, int index) {
    const int i = index;
    rewrite(canvas, kLevelTag + i, kLevelTextTag + i, levelText(record), rgb::kWhite);
    rewrite(canvas, kNameTag + i, kNameTag + i, record.name, qualityColor(record.quality));
    engine::Node* icon = canvas.getChildByTag(kIconTag + i);
    if (auto* cell = icon ? dynamic_cast<ItemShow*>(icon->getChildByTag(kIconTag + i)) : nullptr)
        cell->updateItem(static_cast<int16_t>(record.iconId), 0, static_cast<int8_t>(record.quality), 0);
}

void MountsList::drawLine(int count) {
    for (const auto& line : std::exchange(lines_, {}))
        line->removeFromParent();
    auto* line = layout_->get(kLine);
    // Without rows the template line is hidden as well, after the copies of the last build have
    // gone.
    if (line && count <= 0)
        return line->setVisible(false);
    auto* window = layout_->get(kWindow);
    if (!line || !window)
        return;
    const float rowHeight = layout_->sizeOf(kRowTarget).height;
    float y = line->getPositionY();
    // The template is itself the first line, so counting starts at 1: three rows make two copies,
    // and eight rows make three, which with the template is `kMostLines`.
    for (int number = 1; number < count && number < int(kMostLines); ++number) {
        y += rowHeight;
        auto* copy = copyOf<ui::UEPImageBox>(line);
        if (!copy)
            return;
        // With the template at 40 and rows 90 high, the copies stand at 130, 220 and 310.
        copy->setPosition(line->getPositionX(), y);
        copy->setAnchorPoint(line->getAnchorPoint());
        window->addChild(copy, 1);
        lines_.emplace_back(copy);
    }
}

// Runs on freshly built rows when `createMountsList` calls it. The chosen and the riding row both
// start as this one, even if no mount is ridden.
void MountsList::setDefaultSelect(int index, ui::UEPCanvas* rowCanvas) {
    clicked_ = static_cast<uint8_t>(index);
    chosenRow_ = rowCanvas;
    frameTag_ = kFrameTag + index;
    rideRow_ = rowCanvas;
    rideIndex_ = index;
    setChooseBox(rowCanvas, index);
}

void MountsList::setChooseBox(qv::UICompoment* component, int index) {
    auto* canvas = dynamic_cast<ui::UEPCanvas*>(component);
    // The old frame is hidden before the new one is shown, so choosing the row that is already
    // framed leaves its frame visible.
    if (chosenRow_) {
        if (engine::Node* frame = chosenRow_->getChildByTag(frameTag_))
            frame->setVisible(false);
    }
    engine::Node* frame = canvas ? canvas->getChildByTag(kFrameTag + index) : nullptr;
    if (!frame)
        return;
    chosenRow_ = canvas;
    frameTag_ = kFrameTag + index;
    frame->setVisible(true);
}

void MountsList::setNewIcon(ui::UEPCanvas* rowCanvas, int index, bool show) {
    engine::Node* mark = rowCanvas ? rowCanvas->getChildByTag(kNewMarkTag + index) : nullptr;
    if (dynamic_cast<ui::UEPImageBox*>(mark))
        mark->setVisible(show);
}

// The id picks the index in `records`, which must be in the order the rows were built from. What
// is drawn comes from `record`, so the list may still hold the older values.
void MountsList::reorderLeveFont(const std::vector<MountsInfo>& records, const MountsInfo& record) {
    for (size_t index = 0; index < records.size(); ++index) {
        if (records[index].id != record.id)
            continue;
        qv::UIScrollView* view = scrollView();
        engine::Node* row = view ? view->getComponentByTag(kRowTag + int(index)) : nullptr;
        auto* canvas =
            row ? dynamic_cast<ui::UEPCanvas*>(row->getChildByTag(kTargetTag + int(index))) : nullptr;
        if (canvas)
            refreshLook(*canvas, record, int(index));
        return;
    }
}

} // namespace quivane
