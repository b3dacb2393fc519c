/*
 * Decodes the refining replies by popping fields in wire order, so the order and width of the pops
 * are the format itself. A materials reply is decoded in two parts from one package:
 * RefiningMaterialsResponse::read takes the opening block and must run before RefiningInfo::read.
 * A value popped but not stored still has to be consumed to reach the next field.
 */
#include "Classes/item/forge/refine/RefiningMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/item.h"

namespace quivane {
namespace {

// Compared for equality, so a byte of 2 reads as off, just as 0 does.
constexpr uint8_t kMonthCardOn = 1;

} // namespace

RefiningMaterial RefiningMaterial::read(NetPackage& package) {
    RefiningMaterial material;
    material.itemId = package.popU32();
    material.icon = package.popU16();
    material.quality = package.popU8();
    material.name = package.popString();
    material.need = package.popU16();
    material.have = package.popU16();
    return material;
}

RefiningMaterialsResponse::RefiningMaterialsResponse() : Response(msg::RefiningMaterialsReply) {}

void RefiningMaterialsResponse::read(NetPackage& package) {
    plusLevel = package.popU8();
    aux8 = package.popU8();
    materials = readList<uint8_t>(package, &RefiningMaterial::read);
    cost = package.popU32();
}

void CRefining::read(NetPackage& package) {
    entries = readList<uint8_t>(package, [](NetPackage& body) {
        Entry entry;
        entry.name = body.popString();
        body.popU32();
        entry.value = body.popI32();
        return entry;
    });
}

void RefiningInfo::read(NetPackage& package) {
    // This order is the wire order. Each list opens with its own count, so an empty one still
    // takes a byte.
    for (CRefining* list : {&currBase, &currRate, &nextBase, &nextRate})
        list->read(package);
    luckyValue = package.popU32();
    luckyMax = package.popU32();
    stoneItemId = package.popU32();
    stoneIcon = package.popU32();
    stoneQuality = package.popU8();
    stoneCount = package.popI16();
    stoneMax = package.popU32();
    monthCard = package.popU8() == kMonthCardOn;
    times = package.popU32();
}

void RefiningResult::read(NetPackage& package) {
    icon = package.popU16();
    quality = package.popU8();
    name = package.popString();
    functionFlags = package.popU32();
    plusLevel = package.popU8();
    package.popString();
    outcome = package.popU8();
    stoneMax = package.popU32();
    monthCard = package.popU8() == kMonthCardOn;
    times = package.popU32();
}

std::string readRefiningRefusal(NetPackage& package) {
    package.popU16();
    package.popU8();
    package.popString();
    package.popU32();
    package.popU8();
    // Held in a local because one more byte follows the text and is popped before returning.
    std::string text = package.popString();
    package.popU8();
    return text;
}

} // namespace quivane
