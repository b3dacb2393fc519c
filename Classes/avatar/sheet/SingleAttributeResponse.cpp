/*
 * Decodes two message bodies into the same attribute record, one pop per field in wire order, so
 * the order and width of the pops are the format itself: moving one shifts each value read after
 * it. Either reader leaves the fields that it does not read as they were.
 */
#include "Classes/avatar/sheet/SingleAttributeResponse.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

constexpr size_t kMonsterAttributes = 8;

} // namespace

void SingleAttributeResponse::readPlayer(NetPackage& package) {
    // All ten slots are filled here, before the two figures that follow.
    for (uint32_t& value : attribute.attributes)
        value = package.popU32();
    attribute.p1 = package.popU32();
    attribute.p2 = package.popU32();
}

void SingleAttributeResponse::readMonster(NetPackage& package) {
    attribute.templateId = package.popU32();
    attribute.level = package.popU8();
    attribute.hp = package.popU32();
    attribute.mp = package.popU32();
    attribute.valueB = package.popU8();
    attribute.valueC = package.popU16();
    attribute.kind = package.popU8();
    attribute.name = package.popString();
    attribute.valueE = package.popU16();
    attribute.actorNumber = package.popU16();
    attribute.spriteScale = package.popU16();
    attribute.title = package.popString();
    // Fills slots 0 to 7; slots 8 and 9 keep their zeros in a fresh record.
    for (uint32_t& value : std::span(attribute.attributes).first(kMonsterAttributes))
        value = package.popU32();
    attribute.aggressive = package.popU8();
    attribute.wanderRange = package.popU16();
    attribute.aggroRange = package.popU16();
    attribute.chaseRange = package.popU16();
    attribute.actionValue = package.popU16();
    attribute.mobility = package.popU8();
    attribute.attackKind = package.popU8();
}

} // namespace quivane
