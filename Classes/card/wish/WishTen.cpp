/*
 * Fills the numbered slots of the layout through a chain of callbacks: createAIcon starts a slot's
 * fade, and its end calls createAIconDone, which advances `revealed_` and starts the next slot.
 * `revealed_` is both the index of the prize in work and the lock on input, since touch ignores
 * taps until it reaches the size of `results_`.
 */
#include "Classes/card/wish/WishTen.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kRevealSound[] = "slc";

} // namespace

WishTen* WishTen::create(const std::vector<BlessItemInfo>& results) {
    return engine::create<WishTen>(results);
}

bool WishTen::init() {
    layout_.onOtherTap({this, &WishTen::touch});
    layout_.onTap("close", {this, &WishTen::touch});
    layout_.onTap("b1", {this, &WishTen::touch});
    CreateUI();
    return true;
}

void WishTen::CreateUI() {
    // Modal: the well's wish buttons beneath would otherwise take the touches beside the prizes.
    if (!openLayout(kLayout, Presentation::Modal))
        return;
    layout_.hide("bt");
    layout_.show("btxy");
    revealed_ = 0;
    // One chain reveals the prizes in turn, after a short wait for the panel to settle.
    layout_.surface()->runAction(engine::act::sequence(engine::act::delay(kFirstWait),
                                                       engine::act::call(this, &WishTen::CreateUIDone)));
}

void WishTen::CreateUIDone() {
    SoundController::getInstance(true)->playOggEffect(kRevealSound);
    createAIcon();
}

void WishTen::createAIcon() {
    // An empty result list counts as fully revealed, so no slot is filled and the panel takes taps
    // at once.
    if (allRevealed())
        return;
    const BlessItemInfo& prize = results_[size_t(revealed_)];
    // Slots are numbered from 1 and their labels by twice that: with `revealed_` at 3, slot "4" is
    // filled and label number 8 gets the name.
    const int number = revealed_ + 1;
    Layout::Component* canvas = layout_.find(std::to_string(number));
    // A prize without a slot is counted as shown; otherwise the chain would stop here and touch
    // would stay locked.
    if (!canvas)
        return createAIconDone();
    // The new name and the tag set below are the pair that touch checks before it opens the item
    // detail.
    canvas->changeName(kFilledName);
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
    cell->updateItem(int16_t(prize.iconId), int16_t(prize.count), int8_t(prize.quality), 0);
    canvas->addChild(cell);
    canvas->setTag(kItemTag);
    canvas->setUserValue(intptr_t(prize.detailId));
    engine::Node* icon = cell->getChildByTag(ItemShow::kIcon);
    // The whole cell fades when it has no icon child, because the end of this fade is what carries
    // the chain on.
    engine::Node* fading = icon ? icon : cell;
    fading->runAction(engine::act::sequence(engine::act::fadeIn(kFadeIn),
                                            engine::act::call(this, &WishTen::createAIconDone)));

    const std::string labelName = numbered("tx", 2 * number);
    if (Layout::Component* label = layout_.find(labelName)) {
        layout_.clear(labelName);
        TextShow* name = TextShow::node(int(label->getContentSize().width), 0, qv::COLOR_BLACK);
        name->setText(prize.name, qualityColor(prize.quality), qv::TextAnchor::Center);
        place(label, name, align::kTop);
    }
}

void WishTen::createAIconDone() {
    ++revealed_;
    if (allRevealed())
        return;
    SoundController::getInstance(true)->playOggEffect(kRevealSound);
    createAIcon();
}

void WishTen::setClosedEvent() {
    setClosed();
}

void WishTen::touch(Layout::Component& component) {
    if (!allRevealed())
        return;
    const std::string& name = component.getName();
    if (name == "close" || name == "b1") {
        // The surface stops taking touches before the removal is requested, so a second tap does
        // not act on a closing panel.
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
        safeRemoveFromParent(true);
        return;
    }
    if (name == kFilledName && component.getTag() == kItemTag) {
        openScreen(ItemDetail::wishItemNode(uint32_t(component.getUserValue())));
        showNetWait();
    }
}

} // namespace quivane
