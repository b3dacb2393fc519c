/*
 * Decodes the goods of a shop tab and writes the tab or item id into the requests.
 */
#include "Classes/instance/trial/ETDrugMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

_drugItem _drugItem::read(NetPackage& package) {
    _drugItem item;
    item.id = package.popU32();
    item.iconId = package.popU32();
    item.title = package.popString();
    item.active = package.popU32();
    item.subtitle = package.popString();
    item.detail = package.popString();
    item.detailNote = package.popString();
    item.upgradeCost = package.popU32();
    item.state = package.popU8();
    return item;
}

void ETDrugRequest::write(NetPackage& package) const {
    package.pushDataToBody(tab);
}

void ETDrugResponse::read(NetPackage& package) {
    // After a refusal no goods are read, and the stored ones stay as they were.
    if (!readRefusal(package))
        return;
    // Stones and rows are read into locals and stored together only if the packet was complete, so
    // a cut-off list cannot replace the previous goods.
    const uint32_t stones = package.popU32();
    std::vector<_drugItem> rows = readList<uint32_t>(package, _drugItem::read);
    if (package.truncated())
        return;
    material = stones;
    items = std::move(rows);
}

void ETDrugUpdateRequest::write(NetPackage& package) const {
    package.pushDataToBody(id);
}

} // namespace quivane
