#include "Classes/item/notice/EquipChangeUi.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/look/EquipChangeNotify.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"

namespace quivane {
namespace {

const EquipChangeNotify* offer() {
    return MainController::userData ? MainController::userData->getEquipChangeNotifyData() : nullptr;
}

} // namespace

EquipChangeUi* EquipChangeUi::create() {
    return engine::create<EquipChangeUi>();
}

void EquipChangeUi::setClosedEvent() {
    setClosed();
}

bool EquipChangeUi::init() {
    if (!offer() || !openLayout("paimai/paimai_yindao.gui.xml", Presentation::Modal))
        return false;
    showSlots();
    layout_.onTap("but1", {this, &EquipChangeUi::askTheWay});
    layout_.onOtherTap({this, &EquipChangeUi::openDetail});
    replies_.onSuccess(msg::BetterEquipmentWayReply, {this, &EquipChangeUi::onTheWay});
    return true;
}

void EquipChangeUi::showSlots() {
    const std::vector<EquipChangeNotify::EquipInfo>& equips = offer()->equips;
    for (const EquipChangeNotify::EquipInfo& equip : equips)
        shown_.push_back(equip.templateId);
    for (size_t index = 0; index < equips.size() && index < kSlots; ++index) {
        auto* canvas = layout_.find(numbered("", static_cast<int>(index + 1)));
        if (!canvas)
            continue;
        auto* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
        slot->updateItem(static_cast<int16_t>(equips[index].iconId), 0,
                         static_cast<int8_t>(equips[index].quality), 0);
        canvas->addChild(slot);
    }
}

void EquipChangeUi::askTheWay() {
    SendHandler::sendMessage(Request(msg::BetterEquipmentWay));
    showNetWait();
}

void EquipChangeUi::onTheWay(NetPackage& package) {
    const uint32_t mapId = package.popU32();
    const uint8_t x = package.popU8();
    const uint8_t y = package.popU8();
    package.popU32(); // Not used.
    if (package.truncated())
        return;
    if (GameWorld* world = GameWorld::current()) {
        // A walk left unfinished, as to a smith, would otherwise speak to its NPC at the end of this one.
        world->setAutoRunLiser(nullptr);
        world->setAutoRun(static_cast<uint16_t>(mapId), x, y);
    }
    setClosed();
}

void EquipChangeUi::openDetail(Layout::Component& slot) {
    // A later offer replaces the one held in the player's data, but not the slots drawn: a tap opens the item
    // that its slot shows, not whatever now stands at that place of the new offer.
    int32_t number = 0;
    if (!qv::stringToInt(slot.getName(), &number) || number < 1 ||
        static_cast<size_t>(number) > shown_.size())
        return;
    openScreenAbove(*this, ItemDetail::vipNode(shown_[static_cast<size_t>(number) - 1]));
}

} // namespace quivane
