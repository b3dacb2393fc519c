/*
 * Turns one bag message into a chat line and, when the HUD allows it, a notice of the item.
 * onItemLink reads the body into an ItemLink, gives up if it was cut short, sends chatLineOf's
 * markup to the chat and then builds the notice from the same fields. The package's type plays no
 * part in the reading; it just decides the notice's fashion mark.
 */
#include "Classes/world/routes/ItemLink.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/bag.h"
#include "Classes/unit/UnitId.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "quivanelab/core/StringFormat.h"

#include <array>

namespace quivane {

namespace {

constexpr TextId kObtained{TextFile::Warning, 58};

constexpr uint8_t kEquipmentKind = 1;
/// The notice of an obtained item keeps this as its node's user data.
constexpr intptr_t kItemNotice = 1;

struct ItemLink {
    UnitId itemId;
    std::string name;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint16_t iconId = 0;
    uint16_t bagSlot = 0;
    bool isEquipment = false;

    // The pops must keep this order, since each starts where the one before it stopped. Truncation
    // is not tested here: the caller asks the package once everything is read.
    void read(NetPackage& package) {
        itemId = package.popUnitId();
        name = package.popString();
        quality = package.popU8();
        count = package.popU16();
        iconId = package.popU16();
        bagSlot = package.popU16();
        isEquipment = package.popU8() == kEquipmentKind;
    }
};

std::string chatLineOf(const ItemLink& link) {
    // The item's name is the item table's, and goes into the line's markup as it stands.
    const std::string plain = link.name;
    // A count above 1 is joined to the name: Ore with a count of 3 becomes Ore*3, while counts of
    // 0 and 1 leave the bare name.
    const std::string name = link.count > 1 ? qv::stringFormat("{0%s}*{1%d}", plain, link.count) : plain;
    const std::string color = route::colorAttribute(qualityColor(link.quality));
    if (route::putsNumberFirst())
        return qv::stringFormat("<f {0%s}>{1%s}</f><f>{2%s}</f>", color, name, text(kObtained));
    return qv::stringFormat("{0%s}<f {1%s}>{2%s}</f>", text(kObtained), color, name);
}

} // namespace

void onItemLink(GameWorld& world, NetPackage& package) {
    // In these two cases the chat line is left out as well as the notice.
    if (UnderCityReward::instance() || userData().mapKind == MapKind::SnowBattle)
        return;
    ItemLink link;
    link.read(package);
    if (package.truncated())
        return;
    route::chatLine(chatLineOf(link));
    // The chat line is already out by now, so a busy HUD costs the player just the notice.
    if (!route::obtainedNoticesMayShow())
        return;
    const std::string picture = qv::stringFormat("item/{0%d}.png", link.iconId);
    const bool fashion = package.getType() == msg::FashionItemLink;
    auto* notice = ItemObtain::itemObtainWith(picture.c_str(), 1, ItemObtain::kItemGain, link.name,
                                              link.quality, {&world, &GameWorld::touchGetItem});
    if (!notice)
        return;
    notice->setItemId(new UnitId(link.itemId));
    notice->bagSlot = link.bagSlot;
    notice->isEquipment = link.isEquipment;
    notice->isFashion = fashion;
    route::showObtained(notice, kItemNotice);
}

} // namespace quivane
