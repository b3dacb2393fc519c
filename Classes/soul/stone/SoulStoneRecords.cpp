/*
 * Decodes the soul stone replies field by field in the order of the wire, since each pop moves the
 * package on. The record readers return what they popped without checking it. The two body readers
 * look at `truncated()` once, after the last field, and take over only a whole reply, so a short
 * one leaves the earlier contents standing.
 */
#include "Classes/soul/stone/SoulStoneRecords.h"

#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"

namespace quivane {

SoulStoneShow SoulStoneShow::read(NetPackage& package) {
    SoulStoneShow stone;
    stone.id = package.popU16();
    stone.icon = package.popU16();
    stone.state = package.popU16();
    package.popString(); // its name, which the list does not show
    stone.hint = package.popString();
    return stone;
}

void SoulStoneListResponse::read(NetPackage& package) {
    // Two numbers and two flags that the list does not use.
    package.skip(4 + 4 + 1 + 1);
    std::string notice = package.popString();
    auto read = readList<uint32_t>(package, SoulStoneShow::read);
    if (package.truncated())
        return;
    unsafeAreaNotice = std::move(notice);
    stones = std::move(read);
}

SoulStoneAttr SoulStoneAttr::read(NetPackage& package) {
    SoulStoneAttr attr;
    attr.slot = package.popU16();
    attr.name = package.popString();
    attr.nameColor = package.popU32();
    attr.valueText = package.popString();
    attr.lockState = package.popU16();
    attr.valueQuality = package.popU16();
    return attr;
}

Rgb SoulStoneAttr::valueColor() const {
    // The table is entered one above the grade: grade 0 asks for colour 1, grade 4 for colour 5.
    return qualityColor(int(valueQuality) + 1);
}

SoulStoneMaterial SoulStoneMaterial::read(NetPackage& package) {
    SoulStoneMaterial material;
    material.need = package.popU16();
    material.have = package.popU16();
    material.item = PropItemDisplay::readWithoutSlot(package);
    return material;
}

void SoulStoneDetail::read(NetPackage& package) {
    SoulStoneDetail read;
    read.stoneId = package.popU16();
    read.lockCost = package.popU32();
    read.extraHint = package.popString();
    read.extraCost = package.popU32();
    // Both lists have the same layout and are told apart by their order alone: saved lines first,
    // refreshed ones after.
    read.attrs = readList<uint32_t>(package, SoulStoneAttr::read);
    read.unsavedAttrs = readList<uint32_t>(package, SoulStoneAttr::read);
    read.materials = readList<uint32_t>(package, SoulStoneMaterial::read);
    if (!package.truncated())
        *this = std::move(read);
}

} // namespace quivane
