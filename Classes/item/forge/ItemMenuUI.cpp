#include "Classes/item/forge/ItemMenuUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr TextId kCannotAwaken{TextFile::Wakeup, 19};
constexpr TextId kAwakeningNotOpen{TextFile::Wakeup, 20};

/// The frame's copy holds what the tabs show and send of the item, and nothing that could go stale.
engine::Ref<PropItemDisplay> forgeCopy(const PropItemDisplay* item) {
    if (!item)
        return nullptr;
    auto copy = engine::makeRef<PropItemDisplay>(false);
    copy->unitId = item->unitId;
    copy->iconId = item->iconId;
    copy->name = item->name;
    copy->slot = item->slot;
    copy->quality = item->quality;
    copy->functionFlags = item->functionFlags;
    copy->kind = item->kind;
    copy->subtype = item->subtype;
    return copy;
}

} // namespace

ItemMenuUI* ItemMenuUI::node(const PropItemDisplay* item, uint8_t packOrEqu) {
    auto* frame = engine::create<ItemMenuUI>(item, packOrEqu);
    if (frame)
        frame->becomeOpen();
    return frame;
}

ItemMenuUI::ItemMenuUI(const PropItemDisplay* item, uint8_t packOrEqu)
    : item_(forgeCopy(item)), packOrEqu_(packOrEqu) {}

bool ItemMenuUI::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.forwardTo(this);
    currentToggle_ = layout_.get<ui::UEPToggleButton>("refiningbutton");
    if (currentToggle_)
        currentToggle_->setChecked(true);
    // The tab stack's owner steps it every frame.
    scheduleUpdate();
    return true;
}

void ItemMenuUI::update(float seconds) {
    tabStack_.update(seconds);
}

MenuController* ItemMenuUI::currentTab() const {
    return tabStack_.getController();
}

void ItemMenuUI::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (name == "close")
        return setClosedEvent();
    if (name == "refiningbutton")
        createMenu(kRefining);
    else if (name == "punchedbutton")
        createMenu(kPunching);
    else if (name == "setbutton")
        createMenu(kGemSetting);
    else if (name == "enchantbutton")
        return openAwakening(component);
    setTogglButtonState(component);
}

void ItemMenuUI::openAwakening(qv::UICompoment* component) {
    const uint32_t flags = item_ ? item_->functionFlags : 0;
    if (UtilExt::canGold(flags) && UtilExt::canOpenWakeUp(flags)) {
        createMenu(kAwakening);
        return setTogglButtonState(component);
    }
    // The tab on show stays, and so does its button.
    layout_.setChecked("enchantbutton", false);
    showError(UtilExt::canGold(flags) ? kAwakeningNotOpen : kCannotAwaken);
}

void ItemMenuUI::setTogglButtonState(qv::UICompoment* component) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (!toggle)
        return;
    if (currentToggle_ && currentToggle_ != toggle)
        currentToggle_->setChecked(false);
    toggle->setChecked(true);
    currentToggle_ = toggle;
}

void ItemMenuUI::createMenu(_INTENSIFY_INDEX index) {
    if (currentTab())
        tabStack_.closeMenu();
    labelIndex_ = index;
    tabStack_.setMenuController(factory_.createItemMenu(index));
}

void ItemMenuUI::setClosedEvent() {
    refreshOpener();
    setClosed();
}

void ItemMenuUI::refreshOpener() {
    // The detail pop-up shows the record that holds the forge item now, found by its unit id: the slot that
    // the frame was opened with may by now hold another item, which the pop-up would then show, and whose
    // buttons it would act on, in this one's place. An item that has gone leaves the pop-up as it was.
    auto* opener = dynamic_cast<ItemDetail*>(getFather());
    if (!opener)
        return;
    if (PropItemDisplay* found = findHeld())
        opener->reset(found);
}

PropItemDisplay* ItemMenuUI::findHeld() const {
    if (!item_ || !MainController::userData)
        return nullptr;
    Pack* pack = isWorn() ? userData().getEquipPack() : userData().getPacksack();
    return pack ? pack->getItemByUnitId(item_->unitId) : nullptr;
}

int16_t ItemMenuUI::currentSlot() const {
    if (const PropItemDisplay* found = findHeld())
        return found->slot;
    return item_ ? item_->slot : 0;
}

void ItemMenuUI::showDisplayInfo() {
    if (item_)
        openScreen(ItemDetail::ReiningNode(item_.get(), !isWorn()));
}

void ItemMenuUI::showDisplayInfo(uint32_t templateId) {
    openScreen(ItemDetail::vipNode(templateId));
}

} // namespace quivane
