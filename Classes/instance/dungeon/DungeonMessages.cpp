/*
 * Turns the bodies of the dungeon screen's replies into records, popping each field in the order
 * in which it was sent. Record readers such as UnderCityInfo::read take one element and serve as
 * callbacks for readList, while each reply's own read collects a whole body. A reply first fills
 * locals and asks once, after the last pop, whether the package ran short; only then does it
 * overwrite its members, so old and new values never mix.
 */
#include "Classes/instance/dungeon/DungeonMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/dungeon.h"

namespace quivane {

namespace {

// Only the byte 1 counts as set; 0, 2 or 255 all read as false.
bool popFlag(NetPackage& package) {
    return package.popU8() == 1;
}

// No count is on the wire, so the item's count keeps its default.
SimpleItem readDropItem(NetPackage& package) {
    SimpleItem item;
    item.tempId = package.popU32();
    item.name = package.popString();
    item.quality = package.popU8();
    item.iconId = package.popU32();
    return item;
}

} // namespace

// Each pop moves the package on, so these lines must keep the wire order and widths: reading the
// id as 32 bits instead of 16 would shift every later field by two bytes.
UnderCityInfo UnderCityInfo::read(NetPackage& package) {
    UnderCityInfo info;
    info.id = package.popU16();
    info.name = package.popString();
    info.pictureId = package.popU32();
    info.requiredLevel = package.popU32();
    info.requiredGs = package.popU32();
    info.openHourStart = package.popU32();
    info.openHourEnd = package.popU32();
    info.entriesUsed = package.popU32();
    info.entriesAllowed = package.popU32();
    info.extraEntries = package.popU32();
    info.shownNumber = package.popU32();
    info.stars = package.popU32();
    info.rangeLow = package.popU32();
    info.rangeHigh = package.popU32();
    info.highlighted = popFlag(package);
    info.cleared = popFlag(package);
    info.packageId = package.popU32();
    info.extraReward = package.popString();
    return info;
}

UnderCitiesResponse::UnderCitiesResponse() : Response(msg::RequestUnderCityListReply) {}

void UnderCitiesResponse::read(NetPackage& package) {
    List read;
    read.cities = readList<uint32_t>(package, UnderCityInfo::read);
    read.waitingId = package.popU32();
    read.currPower = package.popU32();
    read.maxPower = package.popU32();
    read.gs = package.popU32();
    read.powerPurchase = popFlag(package);
    read.fastClear = popFlag(package);
    read.waitingName = package.popString();
    read.listKind = package.popU32();
    // Replaces the default of 255 for the other list kinds, so 255 remains only while no list has
    // been taken over.
    read.globalUsed = 0;
    if (read.listKind == kMarkedListKind) {
        package.skip(1);
        read.globalUsed = package.popU8();
        read.globalAllowed = package.popU8();
        read.globalExtra = package.popU8();
        package.skip(1);
        // One pair for each row; the skipped byte before them is not their count.
        for (auto& city : read.cities) {
            // The pairs carry no id and match the rows by position: with two rows, the first two
            // bytes belong to row 0 and the next two to row 1.
            city.markPanel = popFlag(package);
            city.markCount = package.popU8();
        }
        read.share = popFlag(package);
    }
    if (package.truncated())
        return;
    // Frees the former rows, so pointers to elements of the old list.cities must not be used after
    // this.
    list = std::move(read);
}

SimpleSoulSkillItem SimpleSoulSkillItem::read(NetPackage& package) {
    SimpleSoulSkillItem skill;
    skill.id = package.popU32();
    skill.iconId = package.popU16();
    skill.level = package.popU16();
    skill.number = package.popU32();
    skill.firstText = package.popString();
    skill.secondText = package.popString();
    return skill;
}

UnderCitiesQueryResponse::UnderCitiesQueryResponse() : Response(msg::GetUnderCityQueryListReply) {}

void UnderCitiesQueryResponse::read(NetPackage& package) {
    auto readItems = readList<uint32_t>(package, readDropItem);
    auto readSkills = readList<uint32_t>(package, SimpleSoulSkillItem::read);
    if (package.truncated())
        return;
    // Both lists are replaced together, after the check, so the drops and the soul skills always
    // come from the same reply.
    items = std::move(readItems);
    soulSkills = std::move(readSkills);
}

void UnderCitiesRecoverPowerResponse::read(NetPackage& package) {
    const uint32_t power = package.popU32();
    const uint32_t maximum = package.popU32();
    const uint32_t seconds = package.popU32();
    const uint32_t amount = package.popU32();
    if (package.truncated())
        return;
    currPower = power;
    maxPower = maximum;
    secondsToRecovery = float(seconds);
    recoveryAmount = amount;
}

} // namespace quivane
