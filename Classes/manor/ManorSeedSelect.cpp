/*
 * Shows the player's seeds as a row of slots and sends the planting request for the one chosen.
 * Opening the screen asks for the seed pack; the reply replaces the seed list and rebuilds the
 * slots from it. Each slot carries its index in that list, by which a tap finds the seed,
 * remembers its id and opens its description. The two grant methods rely on that remembered id, so
 * they belong after a tap; both send the request and close the screen.
 */
#include "Classes/manor/ManorSeedSelect.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/manor.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNoSeed{TextFile::Manor, 4};
constexpr char kLayoutFile[] = "zhuanyuan/ui_zhuangyuan2.gui.xml";
constexpr char kStrip[] = "zz";
constexpr char kSlotAction[] = "TagAction";
constexpr float kSlotSize = 58;
constexpr float kSlotGap = 4;
constexpr int16_t kMostShown = 30000;

} // namespace

ManorSeedSelect* ManorSeedSelect::node() {
    if (ManorSeedSelect* open = openInstance())
        return open;
    return engine::create<ManorSeedSelect>();
}

bool ManorSeedSelect::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    if (auto* strip = layout_.get<qv::UICompoment>(kStrip))
        strip->setEnableChildren(true);
    layout_.onTap("total", {this, &ManorSeedSelect::closeToManor});
    // Only "total" puts the strip away, and with it the manor shows its finger hint again.
    layout_.onTap("close", [] {});
    // The handler is in place before the request goes out, so the reply finds it.
    replies_.on(msg::ReqManorSeedPackReply, {this, &ManorSeedSelect::onSeedPack});
    SendHandler::reqManorSeedPack();
    return true;
}

void ManorSeedSelect::closeToManor() {
    if (auto* manor = ManorUI::getInstance())
        manor->showFingerAnim(true);
    setClosedEvent();
}

void ManorSeedSelect::onSeedPack(NetPackage& package) {
    if (package.getResult() != 0)
        return;
    // Read into a local list first: a truncated package leaves the former seeds and their slots as
    // they were.
    auto seeds = readList<uint8_t>(package, PropItemDisplay::readWithoutSlot);
    if (package.truncated())
        return;
    for (auto& seed : seeds)
        if (seed->count > kMostShown)
            seed->count = kMostShown;
    seeds_ = std::move(seeds);
    // Runs for an empty list too, so that the slots of the former pack go before the notice
    // appears.
    updateSeedsUI();
    if (seeds_.empty())
        showError(kNoSeed);
}

void ManorSeedSelect::updateSeedsUI() {
    qv::UIScrollView* strip = layout_.scrollView(kStrip);
    if (!strip)
        return;
    // Only the slots of the last pack: what the layout itself holds in the strip stays.
    for (const auto& slot : slots_)
        strip->removeComponent(slot.get());
    slots_.clear();
    float x = 0;
    for (size_t index = 0; index < seeds_.size(); ++index) {
        auto* slot = ItemShow::node(ItemShow::kInLayout, true, {kSlotSize, kSlotSize}, true);
        slot->updateItem(seeds_[index]);
        // The index travels as the action's tag, and itemAction() looks the seed up by it. Slots
        // and seeds therefore have to be rebuilt together.
        slot->setItemAction(intptr_t(index), this, kSlotAction);
        slot->setPositionX(x);
        // A slot 58 wide puts the next one at 62, then at 124.
        x += slot->getContentSize().width + kSlotGap;
        // The node tag repeats the index; getSeedByTag() searches by this one, not by the action's
        // tag.
        slot->setTag(int(index));
        strip->addComponent(slot);
        slots_.emplace_back(slot);
    }
    strip->resetBounds();
}

engine::Node* ManorSeedSelect::getSeedByTag(int tag) const {
    // Only the seed slots are looked at: whatever the layout itself puts in the strip carries a tag too, the
    // first seed's 0, and the guide would point at that in place of the seed.
    const auto found =
        std::ranges::find(slots_, tag, [](const engine::Ref<ItemShow>& slot) { return slot->getTag(); });
    return found == slots_.end() ? nullptr : found->get();
}

void ManorSeedSelect::itemAction(ui::UIComponent* source, ui::ActionEvent*) {
    auto* slot = dynamic_cast<ItemShow*>(source);
    if (!slot)
        return;
    const intptr_t index = slot->getEventActionTag();
    // The tag comes back signed, so negative values are turned away before the cast to size_t
    // would make them huge.
    if (index < 0 || size_t(index) >= seeds_.size())
        return;
    seedId_ = seeds_[size_t(index)]->templateId;
    auto* detail = engine::create<ItemDetail>(ItemContext::SeedChoice);
    SendHandler::reqManorSeedInfo(seedId_);
    openScreenAbove(*this, detail);
    chosenIndex_ = size_t(index);
}

void ManorSeedSelect::onPlantGranted() {
    SendHandler::plantCropRq(fieldId_, seedId_);
    showNetWait();
    setClosedEvent();
}

void ManorSeedSelect::onPlantAllGranted() {
    // Field id 0 stands for all fields here, where onPlantGranted() names the touched one.
    SendHandler::plantCropRq(0, seedId_);
    showNetWait();
    setClosedEvent();
}

} // namespace quivane
