#include "Classes/item/forge/ItemMenuUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/item/ItemFlags.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kCannotAwaken{TextFile::Wakeup, 19};
constexpr TextId kAwakeningNotOpen{TextFile::Wakeup, 20};

/// The tab buttons, and the screen that each opens.
constexpr struct {
    const char* button;
    _INTENSIFY_INDEX index;
} kTabs[] = {
    {"refiningbutton", kRefining},
    {"punchedbutton", kPunching},
    {"setbutton", kGemSetting},
    {"enchantbutton", kAwakening},
};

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
    : item_(forgeCopy(item)), packOrEqu_(packOrEqu) {
    pages_.onPageClosed({this, &ItemMenuUI::returnTo}, {this, &ItemMenuUI::setClosedEvent});
}

bool ItemMenuUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    std::vector<std::string> buttons;
    for (const auto& tab : kTabs)
        buttons.emplace_back(tab.button);
    tabs_.attach(layout_, std::move(buttons), {this, &ItemMenuUI::onTab});
    tabs_.mark(0);
    scheduleUpdate();
    return true;
}

void ItemMenuUI::update(float seconds) {
    pages_.update(seconds);
}

MenuController* ItemMenuUI::currentTab() const {
    return pages_.stack().getController();
}

// `setTogglButtonState`, the putting down of the touched tab and up of the one before, is the shared tabs'
// part: `tabs_` does it on every tap before it calls here, and `mark` puts a refused tab back.
void ItemMenuUI::onTab(int position) {
    const _INTENSIFY_INDEX index = kTabs[position].index;
    if (index == kAwakening) {
        const uint32_t flags = item_ ? item_->functionFlags : 0;
        const bool refused = !ItemFlags::canGold(flags) || !ItemFlags::canOpenWakeUp(flags);
        if (refused) {
            // The tab on show stays, and so does its button.
            tabs_.mark(tabs_.previous());
            return showError(ItemFlags::canGold(flags) ? kAwakeningNotOpen : kCannotAwaken);
        }
    }
    createMenu(index);
}

void ItemMenuUI::returnTo(int index) {
    const auto tab =
        std::ranges::find(kTabs, _INTENSIFY_INDEX(index), [](const auto& each) { return each.index; });
    tabs_.mark(tab != std::end(kTabs) ? int(tab - std::begin(kTabs)) : Tabs::kNone);
    createMenu(_INTENSIFY_INDEX(index));
}

void ItemMenuUI::createMenu(_INTENSIFY_INDEX index) {
    if (currentTab())
        pages_.stack().closeMenu();
    labelIndex_ = index;
    pages_.shown(index);
    pages_.stack().setMenuController(factory_.createItemMenu(index));
}

void ItemMenuUI::setClosedEvent() {
    refreshOpener();
    setClosed();
}

void ItemMenuUI::refreshOpener() {
    // The detail pop-up shows the record that holds the forge item now, wherever it has moved; an item
    // that has gone leaves the pop-up as it was.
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
