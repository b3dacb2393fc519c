/*
 * Turns a map id into a request and the reply into one list of elements, popping untagged fields
 * whose order and widths must match what the sender wrote.
 */
#include "Classes/world/worldmap/MapinfoMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/mapinfo.h"

namespace quivane {

MapinfoElement MapinfoElement::read(NetPackage& package) {
    MapinfoElement element;
    element.id = package.popU32();
    element.kind = package.popU8();
    element.functions = package.popU32();
    element.level = package.popU16();
    element.name = package.popString();
    element.x = package.popU8();
    element.y = package.popU8();
    return element;
}

// A transfer point starts with its tile and carries no id, functions or level, so those stay 0.
MapinfoElement MapinfoElement::readTransfer(NetPackage& package) {
    // The kind is set here because the one-byte kind popped in read could not hold 1000.
    MapinfoElement element{.kind = kTransfer};
    element.x = package.popU8();
    element.y = package.popU8();
    element.name = package.popString();
    return element;
}

MapinfoRequest::MapinfoRequest(uint32_t mapId) : Request(msg::Mapinfo), mapId(mapId) {}

void MapinfoRequest::write(NetPackage& package) const {
    package.pushDataToBody(mapId);
}

MapinfoResponse::MapinfoResponse(bool success) : RefusableResponse(msg::MapinfoReply, success) {}

void MapinfoResponse::read(NetPackage& package) {
    elementCount = transferCount = 0;
    elements.clear();
    if (!readRefusal(package))
        return;
    // The smallest element is 16 bytes, the smallest transfer point 5.
    constexpr uint32_t kLeastElement = 16;
    // The fixed fields take 13 and 2 bytes, which leaves 3 for the shortest string in both cases.
    constexpr uint32_t kLeastTransfer = 5;
    elementCount = package.popU16();
    auto read = readElements(package, package.checkCount(elementCount, kLeastElement), MapinfoElement::read);
    transferCount = package.popU16();
    auto transfers = readElements(package, package.checkCount(transferCount, kLeastTransfer),
                                  MapinfoElement::readTransfer);
    width = package.popU16();
    height = package.popU16();
    noPk = package.popU8();
    returnTripCost = package.popU16();
    if (package.truncated())
        return;
    // Both blocks wait in locals until the package proves complete, so a reply cut short leaves
    // elements empty. With 3 elements and 2 transfer points, the latter take indices 3 and 4.
    elements = std::move(read);
    elements.insert(elements.end(), transfers.begin(), transfers.end());
}

} // namespace quivane
