/*
 * Appends items to packets; the slotted and the whole-map forms both end in the plain `writeItem`,
 * so its field order and widths bind all three.
 */
#include "sample/server/modules/Items.h"

#include "sample/server/modules/ItemTemplates.h"

namespace sample {

Packet& writeItem(Packet& packet, const Item& item) {
    notePlaceholder(item);
    packet.u32(item.templateId).id(item.id).u16(item.count).string(item.name);
    packet.u8(item.kind).u8(item.subtype).u8(item.quality).u16(item.icon);
    packet.u16(0).u16(item.look).u32(0).u32(item.flags);
    return packet.u16(item.soldSingly).u32(item.price).u16(item.refineLevel).u8(item.discardable);
}

Packet& writeItem(Packet& packet, int16_t slot, const Item& item) {
    // The slot goes ahead of the record, and a negative one keeps its bits: -1 is written as
    // 65535.
    return writeItem(packet.u16(uint16_t(slot)), item);
}

Packet& writeItems(Packet& packet, const ItemsBySlot& items) {
    // An empty map writes just this count, 0.
    packet.u16(items.size());
    for (const auto& [slot, item] : items)
        writeItem(packet, slot, item);
    return packet;
}

} // namespace sample
