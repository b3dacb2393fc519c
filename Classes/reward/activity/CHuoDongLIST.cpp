/*
 * Fills the hall's layout from the hall's own list: createList copies a template row for each
 * activity, picks the selected one and hands that entry to addIntroduce, which rebuilds the
 * description pane. The hall holds the list and the chosen index; this panel keeps the selected
 * toggle and its row number. The description is stacked by a running y that the helpers move past
 * what they add, so call order is screen order. createList only adds rows, so a panel that already
 * has some needs clearList first. Taps on reward items come back through itemAction, which asks
 * the hall for the chosen activity.
 */
#include "Classes/reward/activity/CHuoDongLIST.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/activity/HuoDongRecords.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

// Names looked up in the layout, apart from the last, which is the action name that addAward gives
// to a reward cell and itemAction checks. They have to match the layout's own names.
constexpr char kList[] = "huadong";
constexpr char kRowTemplate[] = "mingcheng";
constexpr char kRowToggle[] = "huodong";
constexpr char kDescription[] = "neirong";
constexpr char kItemAction[] = "item";

constexpr char kRowIcon[] = "ui_edit/res/big_picture/icon/hd{0%d}.png";
constexpr char kPrizeMark[] = "ui_edit/res/big_picture/icon/icon18.png";
constexpr char kActivityMark[] = "ui_edit/res/big_picture/icon/icon19.png";
constexpr char kIntroTitle[] = "ui_edit/res/big_picture/icon/hd_tx1.png";
constexpr char kRewardTitle[] = "ui_edit/res/big_picture/icon/hd_tx2.png";
constexpr char kTipsTitle[] = "ui_edit/res/big_picture/icon/hd_tx3.png";
constexpr char kTimesTitle[] = "ui_edit/res/big_picture/kfhd/hdsj.png";
constexpr char kCountTitle[] = "ui_edit/res/big_picture/kfhd/csxz.png";
constexpr char kButtonCaption[] = "ui_edit/res/big_picture/icon/hdan_tx{0%d}.png";

constexpr TextId kNoLimit{TextFile::TaskList, 68};

constexpr float kRowGap = 10;
constexpr float kTitleGap = 3;
constexpr float kBlockGap = 10;
constexpr int kTextMargin = 10;
constexpr int kTextBorder = 4;
constexpr uint32_t kIntroColor = 0x0fffffff;
constexpr uint32_t kTextColor = 0xffffff;
constexpr engine::Point kMarkAt{5, 8};
constexpr int kMarkZ = 100;

// The amounts of a reward, each on an icon of the game atlas.
constexpr char kGameAtlas[] = "atlas_game/output/game1.xml";
constexpr char kAmountIcons[] = "fuben";
constexpr uint16_t kAmountIconClip = 1;
constexpr int kFirstAmountFrame = 14;
constexpr int kSecondAmountFrame = 13;
constexpr float kFirstAmountNumberX = 125;
constexpr float kSecondAmountNumberX = 130;
constexpr float kFirstAmountRowX = 5;
// With the gap below, an amount row moves y by 20 + 6 = 26, so a reward with both amounts takes
// 52.
constexpr engine::Size kAmountRow{200, 20};
constexpr float kAmountGap = 6;

std::string rewardSlot(int number) {
    return numbered("reward", number);
}

/// A title picture with its top left at (0, y); y moves past it. Nothing when there is no picture.
void addTitle(qv::UIScrollView& pane, engine::Sprite* title, float& y) {
    // The caller may pass a picture that failed to load; y then stays put, so the next block
    // closes the gap.
    if (!title)
        return;
    title->setAnchorPoint({0, 1});
    title->setPosition(0, y);
    pane.addComponent(title);
    // A picture 40 high at y 0 leaves y at 43.
    y += title->getContentSize().height + kTitleGap;
}

/// A block of rich text at (0, y); y moves past it and the gap.
void addText(qv::UIScrollView& pane, const std::string& text, uint32_t color, float& y, float gap) {
    // The wrap width comes from the pane, less the margin, so the height read below is that of the
    // text as wrapped for this pane.
    TextShowParse* view =
        TextShowParse::node(int(pane.getContentSize().width) - kTextMargin, kTextBorder, qv::COLOR_BLACK);
    view->parseTxt(text, color);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, y);
    pane.addComponent(view);
    y += view->getContentSize().height + gap;
}

} // namespace

CHuoDongLIST* CHuoDongLIST::node(ui::UESurfaceNode* surface) {
    return engine::create<CHuoDongLIST>(surface);
}

CHuoDongLIST::CHuoDongLIST(ui::UESurfaceNode* surface) : surface_(surface) {}

LayoutView CHuoDongLIST::layout() const {
    // Fetched from the weak reference on each call, so no view of the surface is kept between
    // calls and a hall that has closed leaves an empty layout.
    return surface_.get();
}

void CHuoDongLIST::createList(bool scroll) {
    CHuoDong* hall = CHuoDong::getInstance();
    qv::UIScrollView* view = layout().scrollView(kList);
    Layout::Component* row = layout().get(kRowTemplate);
    if (!hall || !view || !row)
        return;
    // Without a target the first row gets chosen, so the list goes back to its top.
    if (hall->GetIsScrollPanPoint() == 1)
        view->lookAt(0, 0, false);
    selected_ = nullptr;
    const float step = row->getContentSize().height + kRowGap;
    engine::Node* chosen = nullptr;
    float y = 0;
    const std::vector<LIST_INFO> list = hall->getListInfo();
    // The hall's list was copied above, so the loop and addIntroduce below read the same entries
    // even if the hall is changed meanwhile.
    const size_t count = std::min(size_t(std::max(hall->getHuoDongMax(), 0)), list.size());
    for (size_t index = 0; index < count; ++index) {
        engine::Node* added = createRow(index, list[index], y);
        // Only a row the hall was asked for is remembered for scrolling; without a target this
        // stays null and the view keeps the top position set above.
        if (added && hall->GetIsScrollPanPoint() == 0 && int(index) == hall->GetChooseHD())
            chosen = added;
        if (added)
            view->addComponent(added);
        // Row i stands at i times the step. A row that could not be copied still uses up its
        // place, so the later ones do not shift.
        y += step;
    }
    view->resetBounds();
    // createRow set selectedRow_ during the loop, so this has to follow it. An empty list has
    // count 0 and fails the test, which leaves the description alone.
    if (selectedRow_ < count)
        addIntroduce(list[selectedRow_]);
    // Comes after addIntroduce, which has just decided through modiButtonName which button is
    // visible.
    hall->setShowButton();
    // Last, since the target can be scrolled to only once the rows are in and the bounds have been
    // reset.
    if (scroll && chosen)
        view->lookAt(chosen, qv::ScrollAxis::Vertical);
}

// Relies on createList having checked that the hall is open; the hall is used here without another
// test.
engine::Node* CHuoDongLIST::createRow(size_t index, const LIST_INFO& entry, float y) {
    CHuoDong* hall = CHuoDong::getInstance();
    const Layout::Component* rowTemplate = layout().get(kRowTemplate);
    ui::UESurfaceNode* surface = surface_.get();
    auto* row = surface ? dynamic_cast<Layout::Component*>(ui::UEEditDecode::getInstance()->copyWithSurface(
                              surface, kRowTemplate, int(index)))
                        : nullptr;
    if (!row || !rowTemplate)
        return nullptr;
    // The copy keeps its own place inside a holder that stands where the row goes.
    auto* holder = engine::create<engine::Node>();
    holder->setContentSize(rowTemplate->getContentSize());
    holder->setPosition(rowTemplate->getPositionX(), y);
    const LayoutView copy(row);
    auto* toggle = copy.get<ui::UEPToggleButton>(kRowToggle);
    if (toggle) {
        // The row is recoverable from the touched toggle: tag 103 is row 3.
        toggle->setTag(kFirstRowTag + int(index));
        toggle->setSelectedTouchInvalid(true);
    }
    const bool noTarget = hall->GetIsScrollPanPoint() == 1;
    // With a target, the hall's index decides; without one, row 0 wins whatever index the hall
    // still holds.
    const bool chosen = noTarget ? index == 0 : int(index) == hall->GetChooseHD();
    if (chosen) {
        // Brings the hall into line with row 0, so that its getList returns the same activity that
        // the description shows.
        if (noTarget)
            hall->SetChooseHD(0);
        copy.setChecked(kRowToggle, true);
        selected_ = toggle;
        selectedRow_ = uint8_t(index);
    }
    copy.setText("huodongming", entry.name);
    place(copy.get("icons"), uprightSprite(qv::stringFormat(kRowIcon, int(entry.icon))));
    holder->addChild(row);
    // The bare names are this file's picture paths, the qualified ones the values sent by the
    // server. Any other value gives no mark.
    const char* mark = entry.mark == LIST_INFO::kPrizeMark      ? kPrizeMark
                       : entry.mark == LIST_INFO::kActivityMark ? kActivityMark
                                                                : nullptr;
    if (engine::Sprite* picture = mark ? uprightSprite(mark) : nullptr) {
        picture->setAnchorPoint({0, 1});
        picture->setPosition(kMarkAt);
        holder->addChild(picture, kMarkZ);
    }
    return holder;
}

void CHuoDongLIST::clearList() {
    selected_ = nullptr;
    // The template stays in the view, hidden, because createRow copies it for each new row.
    layout().hide(kRowTemplate);
    qv::UIScrollView* view = layout().scrollView(kList);
    if (!view)
        return;
    // The first component is the template.
    const engine::ChildList components = view->getComponents();
    // Walks a copy of the component list, since removing from the view while stepping through its
    // own list would skip entries.
    for (size_t index = 1; index < components.size(); ++index)
        view->removeComponent(components[index]);
    view->resetBounds();
}

void CHuoDongLIST::addIntroduce(const LIST_INFO& entry) {
    qv::UIScrollView* pane = layout().scrollView(kDescription);
    if (!pane)
        return;
    // addAward shows just the slots it fills. Without this, going from an activity with four items
    // to one with two would leave the third and fourth cells of the old one visible.
    for (int slot = 1; slot <= kRewardSlots; ++slot)
        layout().hide(rewardSlot(slot));
    pane->lookAt(0, 0, false);
    pane->removeAllComponent();
    // The introduction, the reward text and the tips show only under their title pictures.
    const engine::Ref<engine::Sprite> introTitle(uprightSprite(kIntroTitle));
    const engine::Ref<engine::Sprite> rewardTitle(uprightSprite(kRewardTitle));
    const engine::Ref<engine::Sprite> tipsTitle(uprightSprite(kTipsTitle));
    float y = 0;
    if (!entry.intro.empty() && introTitle) {
        addTitle(*pane, introTitle.get(), y);
        addText(*pane, entry.intro, kIntroColor, y, kTitleGap);
    }
    const _ACTIVITY_AWARD& award = entry.award;
    // Items alone do not bring up the reward title: they go into the layout's own slots, not into
    // this pane.
    if (!entry.rewardText.empty() || award.firstAmount != 0 || award.secondAmount != 0)
        addTitle(*pane, rewardTitle.get(), y);
    if (!entry.rewardText.empty() && rewardTitle)
        addText(*pane, entry.rewardText, kTextColor, y, kBlockGap);
    if (award.firstAmount != 0 || award.secondAmount != 0 || !award.items.empty())
        y = addAward(*pane, y, award);
    // Items decide which of the two buttons is used, so this follows the award and not the
    // amounts.
    modiButtonName(entry.buttonPicture, !award.items.empty());
    if (!entry.timeText.empty()) {
        addTitle(*pane, uprightSprite(kTimesTitle), y);
        addText(*pane, entry.timeText, kTextColor, y, kBlockGap);
    }
    // Two joins out of five read "2/5". Only the no-limit text could be empty, as the other form
    // has at least its slash.
    const std::string count = entry.maxCount == 0
                                  ? text(kNoLimit)
                                  : std::to_string(entry.count) + "/" + std::to_string(entry.maxCount);
    if (!count.empty()) {
        addTitle(*pane, uprightSprite(kCountTitle), y);
        addText(*pane, count, kTextColor, y, kBlockGap);
    }
    if (!entry.tips.empty() && tipsTitle) {
        addTitle(*pane, tipsTitle.get(), y);
        addText(*pane, entry.tips, kTextColor, y, 0);
    }
    pane->resetBounds();
}

// Takes y by value and returns the new one. The amounts move it; the items do not, as they lie in
// slots outside the pane.
float CHuoDongLIST::addAward(qv::UIScrollView& pane, float y, const _ACTIVITY_AWARD& award) {
    if (award.firstAmount != 0) {
        if (engine::Node* row =
                getAtlasIcon(pane, y, kFirstAmountFrame, award.firstAmount, kFirstAmountNumberX))
            row->setPositionX(kFirstAmountRowX);
    }
    if (award.secondAmount != 0)
        getAtlasIcon(pane, y, kSecondAmountFrame, award.secondAmount, kSecondAmountNumberX);
    // The layout has five reward slots; further items are not shown.
    for (size_t each = 0; each < award.items.size() && each < size_t(kRewardSlots); ++each) {
        const _AWARD_ITEM& item = award.items[each];
        const std::string slot = rewardSlot(int(each + 1));
        // A framed cell at the frame's own size, whatever the size of its canvas.
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, true, {}, true);
        cell->updateItem(int16_t(item.iconId), int16_t(item.count), int8_t(item.quality), 0);
        // The action id travels as the cell's tag and is read back in itemAction when the cell is
        // tapped.
        cell->setItemAction(intptr_t(item.actionId), this, kItemAction);
        if (Layout::Component* canvas = layout().get(slot)) {
            // Drops the cell left by the activity shown before, which hiding the slot did not
            // remove.
            canvas->removeAllChildren();
            canvas->setVisible(true);
            canvas->addComponent(cell);
        }
    }
    return y;
}

engine::Node* CHuoDongLIST::getAtlasIcon(qv::UIScrollView& pane, float& y, int frame, int32_t amount,
                                         float numberX) {
    auto picture = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kGameAtlas, kAmountIcons, frame, qv::UILayerStyle::Back4Center, kAmountIconClip);
    if (!picture)
        return nullptr;
    auto* row = ui::UIComponent::create(uint16_t(kAmountRow.width), uint16_t(kAmountRow.height));
    row->setLayerRect(std::move(picture));
    row->setAnchorPoint({0, 0.5f});
    row->setPosition(0, y);
    TextShowParse* number =
        TextShowParse::node(int(kAmountRow.width) - kTextMargin, kTextBorder, qv::COLOR_BLACK);
    number->parseTxt(qv::stringFormat("{0%d}", amount), kIntroColor);
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(numberX, kAmountRow.height / 2);
    row->addChild(number);
    pane.addComponent(row);
    y += kAmountRow.height + kAmountGap;
    return row;
}

void CHuoDongLIST::modiButtonName(uint16_t picture, bool hasItems) {
    const char* used = hasItems ? "but2" : "but1";
    // The unused button is hidden even when there is no picture, so picture 0 leaves neither
    // visible.
    layout().hide(hasItems ? "but1" : "but2");
    layout().setVisible(used, picture != 0);
    auto* button = picture != 0 ? layout().get<ui::UEPButton>(used) : nullptr;
    if (!button)
        return;
    const std::string path = qv::stringFormat(kButtonCaption, int(picture));
    // The captions do not own their pictures.
    const auto caption = [&path] {
        auto image = qv::UILayerImage::createFromPath(path);
        if (image)
            image->releaseData = false;
        return image;
    };
    // Each state is handed an image of its own, hence two calls.
    button->setImgTextUp(caption());
    button->setImgTextDown(caption());
}

void CHuoDongLIST::clearIntroduce() {
    for (int slot = 1; slot <= kRewardSlots; ++slot)
        layout().hide(rewardSlot(slot));
    layout().hide("but1", "but2");
    if (qv::UIScrollView* pane = layout().scrollView(kDescription))
        pane->removeAllComponent();
}

// Moves the selection without marking the new toggle, so passing the one already selected would
// leave it unselected. A component of another type, or null, clears the selection. selectedRow_ is
// not touched and still names the row picked when the list was built.
void CHuoDongLIST::setChooseButton(engine::Node* component) {
    if (selected_)
        selected_->setSelected(false);
    selected_ = dynamic_cast<ui::UEPToggleButton*>(component);
}

void CHuoDongLIST::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    auto* cell = dynamic_cast<ItemShow*>(source);
    CHuoDong* hall = CHuoDong::getInstance();
    if (!cell || !event || event->name() != kItemAction || !hall)
        return;
    // The detail needs both ids, the activity's from the hall and the item's from the cell, so the
    // hall's chosen index has to follow the selected row.
    const LIST_INFO chosen = hall->getList();
    if (chosen.id != -1)
        openScreen(ItemDetail::HuoDongItemInfoNode(uint32_t(chosen.id), uint32_t(cell->getEventActionTag())));
}

} // namespace quivane
