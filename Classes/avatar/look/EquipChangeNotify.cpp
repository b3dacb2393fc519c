/*
 * Fills the list from the message body entry by entry, and stores it only once the whole body has
 * been read.
 */
#include "Classes/avatar/look/EquipChangeNotify.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/equipment.h"

namespace quivane {
namespace {

EquipChangeNotify::EquipInfo readEquip(NetPackage& package) {
    // Braced initialisers run from left to right, so the pops keep to the wire order.
    return {.templateId = package.popU32(),
            .iconId = package.popU16(),
            .name = package.popString(),
            .quality = package.popU8()};
}

} // namespace

EquipChangeNotify::EquipChangeNotify() : Response(msg::BetterEquipment) {}

void EquipChangeNotify::read(NetPackage& package) {
    auto received = readList<uint32_t>(package, readEquip);
    if (!package.truncated())
        equips = std::move(received);
}

} // namespace quivane
